#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/template/AssetResolver.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/FieldValue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace plat {

// A screen template: a tree of nodes with their rect, widgets and
// components, read from JSON (docs/templates.md has the format). A template
// is immutable data; instantiating it builds a new object tree each time.
//
// Errors name the template and the node ("template \"login\", node
// \"SceneLogin/panel\": unknown component kind \"Foo\""). Parsing checks the
// JSON, every key, every value's type and that each component kind is
// registered; instantiating checks node references and asset names. A
// failed instantiation leaves nothing in the tree.
class Template {
public:
    struct ImageSpec {
        std::string sprite;
        Color color;
        float fill = 1;
        bool nativeSize = false;
        bool raycast = false;
    };
    struct RawImageSpec {
        std::string texture;
        Color color;
        bool nativeSize = false;
        bool raycast = false;
    };
    struct TextSpec {
        std::string text;
        Color color;
        int fontSize = 14;
        TextAlign align = TextAlign::UpperLeft;
        bool outline = false;
        Color outlineColor = Color::Black();
        bool rich = true;
        bool raycast = false;
    };
    struct ButtonSpec {
        bool interactable = true;
    };
    struct InputSpec {
        std::string text;
        size_t limit = 0;
        InputField::ContentType contentType = InputField::ContentType::Standard;
        std::string textComponent;  // node paths; empty: the child "Text" / "Placeholder"
        std::string placeholder;
        bool interactable = true;
    };
    struct SliderSpec {
        float min = 0, max = 1, value = 0;
        bool wholeNumbers = false;
        bool interactable = true;
        std::string fillRect;  // node paths; empty: the descendants "Fill" / "Handle", when there
        std::string handleRect;
    };
    struct ScrollSpec {
        std::string content;  // node path; empty: the descendant "Content"
        std::string viewport;
        bool horizontal = true;
        bool vertical = true;
        float scrollSensitivity = 40;
    };
    struct MaskSpec {};
    struct BlockerSpec {
        bool fullScreen = false;
    };
    struct ScalerSpec {
        Vec2 reference{1280, 720};
        float match = 0;
    };
    struct ComponentSpec {
        const ComponentRegistry::Kind* kind = nullptr;
        std::vector<std::pair<const ComponentRegistry::Field*, FieldValue>> values;
    };
    struct Node {
        std::string name;
        bool active = true;
        Vec3 position{0, 0, 0};
        Vec3 scale{1, 1, 1};
        Vec3 rotation{0, 0, 0};
        Vec2 size{100, 100};
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        std::optional<ImageSpec> image;
        std::optional<RawImageSpec> rawImage;
        std::optional<TextSpec> text;
        std::optional<ButtonSpec> button;
        std::optional<InputSpec> input;
        std::optional<SliderSpec> slider;
        std::optional<ScrollSpec> scroll;
        std::optional<MaskSpec> mask;
        std::optional<BlockerSpec> blocker;
        std::optional<ScalerSpec> scaler;
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
    };

    // Reads a template; null with *error set when it is not valid. The name
    // is used in messages (and can be given in the JSON as "name").
    static std::shared_ptr<const Template> Parse(std::string_view json, std::string name, std::string* error,
                                                 const ComponentRegistry& registry = ComponentRegistry::Default());
    static std::shared_ptr<const Template> Load(const std::string& path, std::string* error,
                                                const ComponentRegistry& registry = ComponentRegistry::Default());

    // Builds the tree under parent, last among its children (drawn on top),
    // with local scale 1 and the given local position. Null with *error set
    // (and logged) on failure, with nothing added.
    Object* Instantiate(Object* parent, Vec3 localPosition, const AssetResolver* assets,
                        std::string* error = nullptr) const;
    // Builds the tree detached, with the root's own rect from the template.
    std::unique_ptr<Object> Build(const AssetResolver* assets, std::string* error) const;

    const std::string& name() const { return name_; }
    const Node& root() const { return root_; }
    size_t NodeCount() const;

private:
    Template(std::string name, const ComponentRegistry& registry) : name_(std::move(name)), registry_(&registry) {}
    std::string name_;
    const ComponentRegistry* registry_;
    Node root_;
};

// Deep copy of a live subtree under a new parent (last child), keeping the
// source's names, flags, local rect and the state of its widgets and
// registered components as it is now. References inside the subtree point to
// the copy; click, change and other handlers are not copied. Components of
// unregistered kinds are left out.
Object* Duplicate(const Object& source, Object* parent,
                  const ComponentRegistry& registry = ComponentRegistry::Default());

}  // namespace plat
