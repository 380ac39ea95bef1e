/*
 * Writes the JSON text of a starting template for one registered component kind. MakeSkeleton
 * looks the kind up and hands it to a Writer, whose Column turns the kind's node fields into rows
 * through Widget and List; Widget calls Column again for a field that holds another registered
 * component. Heights travel upwards through out-parameters, so a column is placed only after its
 * rows are measured. The depth argument and open_ together end the recursion. The section keys
 * written here are ones that Template::Parse accepts.
 */
#include "platform/template/Skeleton.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kRowWidth = 320;
constexpr float kRowHeight = 56;
constexpr float kRowGap = 12;
constexpr int kListItems = 3;
// The root's fields are written at depth 1 and Widget expands a nested kind only below this limit,
// so component columns appear at most two levels under the root's own.
constexpr int kMaxDepth = 3;

Json Rect(float y, float w, float h) { return {{"position", {0, y}}, {"size", {w, h}}}; }
// Anchors on opposite corners with a zero size make the node cover its parent, because
// Template::Build sets the size as a delta on top of the anchors.
Json Fill() { return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}; }
Json Label(const std::string& text) {
    return {{"name", "label"},
            {"rect", Fill()},
            {"text", {{"text", text}, {"fontSize", 20}, {"alignment", "MiddleCenter"}}}};
}

class Writer {
public:
    explicit Writer(const ComponentRegistry& r) : registry_(r) {}

    // The children of a component's node: one per node field, in a column.
    Json Column(const ComponentRegistry::Kind& kind, int depth, float* height) {
        std::vector<Json> rows;
        std::vector<float> heights;
        for (const auto& f : kind.fields) {
            if (f.shape != ComponentRegistry::Shape::Node && f.shape != ComponentRegistry::Shape::NodeList) continue;
            float h = kRowHeight;
            Json node = f.shape == ComponentRegistry::Shape::Node ? Widget(f.name, f.target, depth, &h)
                                                                  : List(f.name, f.target, depth, &h);
            rows.push_back(std::move(node));
            heights.push_back(h);
        }
        float total = 0;
        for (float h : heights) total += h;
        // Gaps lie only between rows. The check matters for a kind without node fields: size() - 1
        // is unsigned and would wrap round to a huge number.
        if (!heights.empty()) total += kRowGap * static_cast<float>(heights.size() - 1);
        // From the top of the column down, centred on the parent's pivot.
        float top = total * 0.5f;
        Json out = Json::array();
        for (size_t i = 0; i < rows.size(); ++i) {
            // Two rows of 56 with a gap of 12 give a total of 124: top starts at 62, the first
            // centre lands at 34, top drops to -6 and the second centre is -34. This replaces the
            // position Widget or List wrote.
            float y = top - heights[i] * 0.5f;
            rows[i]["rect"]["position"] = {0, y};
            top -= heights[i] + kRowGap;
            out.push_back(std::move(rows[i]));
        }
        *height = total;
        return out;
    }

    Json Widget(const std::string& name, std::type_index type, int depth, float* height) {
        Json n = {{"name", name}, {"rect", Rect(0, kRowWidth, kRowHeight)}};
        *height = kRowHeight;
        if (type == typeid(Button)) {
            n["image"] = {{"color", "#3A6EA5"}, {"raycastTarget", true}};
            n["button"] = Json::object();
            n["children"] = Json::array({Label(name)});
        } else if (type == typeid(Text)) {
            n["text"] = {{"text", name}, {"fontSize", 20}, {"alignment", "MiddleLeft"}};
        } else if (type == typeid(Image) || type == typeid(Graphic)) {
            n["image"] = {{"color", "#808080"}};
        } else if (type == typeid(RawImage)) {
            n["rawImage"] = {{"color", "#808080"}};
        } else if (type == typeid(InputField)) {
            n["image"] = {{"color", "#FFFFFF"}, {"raycastTarget", true}};
            n["input"] = Json::object();
            n["children"] =
                Json::array({{{"name", "Text"}, {"rect", Fill()}, {"text", {{"color", "#000000"}, {"fontSize", 20}}}},
                             {{"name", "Placeholder"},
                              {"rect", Fill()},
                              {"text", {{"text", name}, {"color", "#80808080"}, {"fontSize", 20}}}}});
        } else if (type == typeid(Slider)) {
            n["rect"]["size"] = {kRowWidth, 24};
            *height = 24;
            n["image"] = {{"color", "#404040"}};
            // An empty section is enough, since Template::Build looks for children named Fill and
            // Handle when no fillRect or handleRect is given. Renaming them below would leave the
            // slider without its parts.
            n["slider"] = Json::object();
            n["children"] = Json::array(
                {{{"name", "Fill"}, {"rect", {{"size", {kRowWidth, 24}}}}, {"image", {{"color", "#3A6EA5"}}}},
                 {{"name", "Handle"},
                  {"rect", {{"size", {24, 32}}}},
                  {"image", {{"color", "#FFFFFF"}, {"raycastTarget", true}}}}});
        } else if (type == typeid(ScrollRect)) {
            float h = kRowHeight * 3;
            n["rect"]["size"] = {kRowWidth, h};
            *height = h;
            n["image"] = {{"color", "#202020"}, {"raycastTarget", true}};
            n["scroll"] = {{"horizontal", false}};
            n["mask"] = Json::object();
            n["children"] = Json::array({{{"name", "Content"}, {"rect", {{"size", {kRowWidth, h}}}}}});
        } else if (const ComponentRegistry::Kind* kind = registry_.FindType(type); kind && !kind->builtIn) {
            n["components"] = Json::array({{{"kind", kind->name}}});
            if (depth < kMaxDepth && !open_.count(kind->name)) {
                // open_ holds the kinds being expanded by enclosing Widget calls, not those met
                // earlier elsewhere. It is erased after the recursion so that two sibling fields
                // of one kind both get children, while a kind met again inside itself gets only
                // its component.
                open_.insert(kind->name);
                float inner = 0;
                Json children = Column(*kind, depth + 1, &inner);
                open_.erase(kind->name);
                if (!children.empty()) {
                    float h = inner + 2 * kRowGap;
                    // Outer frames are wider than the ones they hold: depth 1 gives 320 + 2 * 12 *
                    // 2 = 368 and depth 2 gives 344. The height adds one gap above and one below
                    // the inner column.
                    n["rect"]["size"] = {kRowWidth + 2 * kRowGap * static_cast<float>(kMaxDepth - depth), h};
                    *height = h;
                    n["children"] = std::move(children);
                }
            }
        }
        // A bare node (Object or an unregistered type) stays empty.
        return n;
    }

    Json List(const std::string& name, std::type_index type, int depth, float* height) {
        Json items = Json::array();
        float h = 0;
        for (int i = 0; i < kListItems; ++i) {
            float ih = kRowHeight;
            std::string itemName = name;
            itemName.append("_").append(std::to_string(i));
            Json item = Widget(itemName, type, depth, &ih);
            item["rect"]["position"] = {0, 0};
            h = std::max(h, ih);
            items.push_back(std::move(item));
        }
        // Items side by side.
        float w = kRowWidth / kListItems;
        // With 320 / 3 = 106.67 per slot, the items are 94.67 wide and centred at -106.67, 0 and
        // 106.67. Only the width is replaced, so an item keeps the height Widget gave it.
        for (int i = 0; i < kListItems; ++i) {
            items[i]["rect"]["size"][0] = w - kRowGap;
            items[i]["rect"]["position"] = {(static_cast<float>(i) - (kListItems - 1) * 0.5f) * w, 0};
        }
        *height = h;
        return {{"name", name}, {"rect", Rect(0, kRowWidth, h)}, {"children", std::move(items)}};
    }

private:
    const ComponentRegistry& registry_;
    std::set<std::string> open_;
};

}  // namespace

std::string MakeSkeleton(const ComponentRegistry& registry, std::string_view kindName, std::string* error) {
    const ComponentRegistry::Kind* kind = registry.Find(kindName);
    if (!kind || kind->builtIn) {
        if (error) {
            std::string name(kindName);
            error->assign(kind ? "\"" : "no registered component kind \"");
            error->append(name);
            error->append(kind ? "\" is a widget, not a screen component" : "\"");
        }
        return {};
    }
    Writer w(registry);
    float height = 0;
    Json root = {{"name", kind->name},
                 {"rect", Fill()},
                 {"components", Json::array({{{"kind", kind->name}}})},
                 {"children", w.Column(*kind, 1, &height)}};
    Json doc = {{"name", kind->name}, {"root", std::move(root)}};
    return doc.dump(2) + "\n";
}

}  // namespace plat
