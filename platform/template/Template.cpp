/*
 * Turns template JSON into a tree of node specs, builds live objects from that tree, and copies
 * live objects. Template::Parse runs a Parser over the document and gives back a const Template
 * that keeps no tie to the JSON text; errors on the way travel as ParseError and come out as one
 * message. Build walks the specs in three passes, objects with widgets, then components, then
 * references, so a reference may point forwards. Instantiate adds a built tree to a parent.
 * Duplicate needs no template and copies through the registry and a map from old to new.
 */
#include "platform/template/Template.h"

#include <simdjson.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchBlocker.h"

namespace plat {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Thrown through Fail by the readers below and caught in Template::Parse alone. That handler does
// not take simdjson's own exceptions, which is why a reader checks an element's type before
// converting it.
struct ParseError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw ParseError{std::move(message)}; }

const char* TypeName(element_type t) {
    switch (t) {
        case element_type::ARRAY:
            return "a list";
        case element_type::OBJECT:
            return "an object";
        case element_type::STRING:
            return "a text";
        case element_type::BOOL:
            return "true or false";
        case element_type::NULL_VALUE:
            return "null";
        default:
            return "a number";
    }
}

bool IsNumber(element e) {
    auto t = e.type();
    return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

double Number(element e, std::string_view key) {
    if (!IsNumber(e)) Fail("\"" + std::string(key) + "\" must be a number, not " + TypeName(e.type()));
    return double(e);
}

// A whole number within [min, max].
long long WholeNumber(element e, std::string_view key, long long min, long long max) {
    double d = Number(e, key);
    // The value goes through a double, so 3.0 passes like 3 and 2.5 fails the trunc test. The
    // range is tested before the cast below, which would be undefined for a number that long long
    // cannot hold.
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || std::trunc(d) != d)
        Fail("\"" + std::string(key) + "\" must be a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
    return static_cast<long long>(d);
}

bool Bool(element e, std::string_view key) {
    if (e.type() != element_type::BOOL) Fail("\"" + std::string(key) + "\" must be true or false");
    return bool(e);
}

// Returns a copy, because the view points into memory of the simdjson parser, which is a local of
// Template::Parse and gone once that returns.
std::string String(element e, std::string_view key) {
    if (e.type() != element_type::STRING) Fail("\"" + std::string(key) + "\" must be a text");
    return std::string(std::string_view(e));
}

simdjson::dom::object Object_(element e, std::string_view key) {
    if (e.type() != element_type::OBJECT) Fail("\"" + std::string(key) + "\" must be an object");
    return simdjson::dom::object(e);
}

// Both counts are inclusive, so callers may index up to minCount - 1 without a check and must test
// size() beyond that.
std::vector<float> Floats(element e, std::string_view key, size_t minCount, size_t maxCount) {
    if (e.type() != element_type::ARRAY) Fail("\"" + std::string(key) + "\" must be a list of numbers");
    std::vector<float> out;
    for (element v : simdjson::dom::array(e)) {
        if (!IsNumber(v)) Fail("\"" + std::string(key) + "\" must be a list of numbers");
        out.push_back(static_cast<float>(double(v)));
    }
    if (out.size() < minCount || out.size() > maxCount)
        Fail("\"" + std::string(key) + "\" must have " + std::to_string(minCount) +
             (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    return out;
}

Vec2 ReadVec2(element e, std::string_view key) {
    auto f = Floats(e, key, 2, 2);
    return {f[0], f[1]};
}

// A two-number list is completed with defaultZ: a scale of [2, 2] becomes (2, 2, 1), as ReadRect
// passes 1 for it, while position and rotation get 0.
Vec3 ReadVec3(element e, std::string_view key, float defaultZ) {
    auto f = Floats(e, key, 2, 3);
    return {f[0], f[1], f.size() > 2 ? f[2] : defaultZ};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadColor(element e, std::string_view key) {
    if (e.type() == element_type::STRING) {
        std::string_view s(e);
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int ch[4] = {255, 255, 255, 255};
            bool ok = true;
            // Steps over the digit pairs after '#': "#3A6EA5" gives i = 0, 2, 4 and the channels
            // 58, 110 and 165, leaving alpha at the preset 255. A bad digit still produces a
            // number here, but ok keeps it from being used.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) ok = false;
                ch[i / 2] = hi * 16 + lo;
            }
            if (ok) return Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
        }
        Fail("\"" + std::string(key) + "\" must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    auto f = Floats(e, key, 3, 4);
    return {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}

// Runs fn(key, value) for each member, failing on keys not in `allowed`.
template <class F>
void Members(element e, std::string_view what, std::initializer_list<std::string_view> allowed, F&& fn) {
    // Members arrive in document order, and a duplicated key calls fn again: where fn assigns, the
    // later value wins, while "components" and "fields" append.
    for (auto [key, value] : Object_(e, what)) {
        bool known = false;
        for (auto a : allowed) known = known || a == key;
        if (!known) Fail("unknown key \"" + std::string(key) + "\" in " + std::string(what));
        fn(key, value);
    }
}

// Recurses into lists, so they may nest and mix types at this stage; whether a field takes the
// result is decided by its accepts check in ReadComponents. Null simply leaves the default type.
FieldValue ReadValue(element e) {
    FieldValue v;
    switch (e.type()) {
        case element_type::NULL_VALUE:
            break;
        case element_type::BOOL:
            v.type = FieldValue::Type::Bool;
            v.boolean = bool(e);
            break;
        case element_type::STRING:
            v.type = FieldValue::Type::Text;
            v.text = std::string(std::string_view(e));
            break;
        case element_type::ARRAY:
            v.type = FieldValue::Type::List;
            for (element item : simdjson::dom::array(e)) v.list.push_back(ReadValue(item));
            break;
        case element_type::OBJECT:
            Fail("field values cannot be objects");
        default:
            v.type = FieldValue::Type::Number;
            v.number = double(e);
    }
    return v;
}

// Fills a tree of Template::Node from parsed JSON. One instance serves one parse, since path is
// shared by the whole recursion and read by Template::Parse after a failure.
class Parser {
public:
    explicit Parser(const ComponentRegistry& r) : registry_(r) {}

    // On failure, path holds the node being read.
    std::string path;

    // Takes the name out before anything else, so that path is right when a section fails,
    // wherever "name" stands in the object. An error before the name is known is reported under
    // the parent's path, which is empty for the root.
    void ReadNode(element e, Template::Node* node, const std::string& parentPath) {
        if (e.type() != element_type::OBJECT) {
            path = parentPath;
            Fail("a node must be an object");
        }
        simdjson::dom::object obj(e);
        element nameValue;
        if (obj["name"].get(nameValue) != simdjson::SUCCESS) {
            path = parentPath;
            Fail("a node has no \"name\"");
        }
        path = parentPath;
        node->name = String(nameValue, "name");
        // '/' joins names into paths such as panel/row/title, so a name containing one could not
        // be told from two nested nodes.
        if (node->name.empty() || node->name.find('/') != std::string::npos)
            Fail("node names must be non-empty and without '/'");
        std::string myPath = parentPath.empty() ? node->name : parentPath + "/" + node->name;
        path = myPath;
        // "name" and "children" are handled outside the callback but must stay in this list, or
        // Members would refuse them as unknown.
        Members(e, "node",
                {"name", "active", "rect", "image", "rawImage", "text", "button", "input", "slider", "scroll", "mask",
                 "blocker", "canvasScaler", "components", "children"},
                [&](std::string_view key, element v) {
                    if (key == "active") node->active = Bool(v, key);
                    if (key == "rect") ReadRect(v, node);
                    if (key == "image") ReadImage(v, node);
                    if (key == "rawImage") ReadRawImage(v, node);
                    if (key == "text") ReadText(v, node);
                    // A section counts as soon as it is present: "button": {} gives a button with
                    // the spec's defaults, and no key gives no button, because Build only tests
                    // whether the member is set. The other widget sections work the same way.
                    if (key == "button") {
                        Template::ButtonSpec b;
                        Members(v, "button", {"interactable"},
                                [&](std::string_view k, element x) { b.interactable = Bool(x, k); });
                        node->button = b;
                    }
                    if (key == "input") ReadInput(v, node);
                    if (key == "slider") ReadSlider(v, node);
                    if (key == "scroll") ReadScroll(v, node);
                    if (key == "mask") {
                        // With no key allowed, only {} passes here; false is refused as not being
                        // an object, so a mask is left out by omitting the key.
                        Members(v, "mask", {}, [](std::string_view, element) {});
                        node->mask = Template::MaskSpec{};
                    }
                    if (key == "blocker") {
                        Template::BlockerSpec b;
                        Members(v, "blocker", {"fullScreen"},
                                [&](std::string_view k, element x) { b.fullScreen = Bool(x, k); });
                        node->blocker = b;
                    }
                    if (key == "canvasScaler") {
                        Template::ScalerSpec s;
                        Members(v, "canvasScaler", {"referenceResolution", "match"},
                                [&](std::string_view k, element x) {
                                    if (k == "referenceResolution") s.reference = ReadVec2(x, k);
                                    if (k == "match") s.match = static_cast<float>(Number(x, k));
                                });
                        node->scaler = s;
                    }
                    if (key == "components") ReadComponents(v, node);
                });
        // Children wait until the node's own sections are done. Descending changes path, so an
        // error in a section standing after "children" in the text would otherwise be reported
        // under the last child.
        element children;
        if (obj["children"].get(children) == simdjson::SUCCESS) {
            if (children.type() != element_type::ARRAY) Fail("\"children\" must be a list of nodes");
            for (element c : simdjson::dom::array(children)) {
                // The slot is added first and filled in place. The pointer to it is used only
                // until ReadNode returns, before the next emplace_back may move the siblings.
                node->children.emplace_back();
                ReadNode(c, &node->children.back(), myPath);
            }
        }
        path = myPath;
    }

private:
    void ReadRect(element v, Template::Node* n) {
        Members(v, "rect", {"position", "size", "scale", "rotation", "anchorMin", "anchorMax", "pivot"},
                [&](std::string_view k, element x) {
                    if (k == "position") n->position = ReadVec3(x, k, 0);
                    if (k == "size") n->size = ReadVec2(x, k);
                    if (k == "scale") n->scale = ReadVec3(x, k, 1);
                    if (k == "rotation") n->rotation = ReadVec3(x, k, 0);
                    if (k == "anchorMin") n->anchorMin = ReadVec2(x, k);
                    if (k == "anchorMax") n->anchorMax = ReadVec2(x, k);
                    if (k == "pivot") n->pivot = ReadVec2(x, k);
                });
    }
    // Stores the sprite only as a name. Nothing is looked up while parsing, so one Template can be
    // built again with a different AssetResolver.
    void ReadImage(element v, Template::Node* n) {
        Template::ImageSpec s;
        Members(v, "image", {"sprite", "color", "fillAmount", "nativeSize", "raycastTarget"},
                [&](std::string_view k, element x) {
                    if (k == "sprite") s.sprite = String(x, k);
                    if (k == "color") s.color = ReadColor(x, k);
                    if (k == "fillAmount") s.fill = static_cast<float>(Number(x, k));
                    if (k == "nativeSize") s.nativeSize = Bool(x, k);
                    if (k == "raycastTarget") s.raycast = Bool(x, k);
                });
        n->image = s;
    }
    void ReadRawImage(element v, Template::Node* n) {
        Template::RawImageSpec s;
        Members(v, "rawImage", {"texture", "color", "nativeSize", "raycastTarget"}, [&](std::string_view k, element x) {
            if (k == "texture") s.texture = String(x, k);
            if (k == "color") s.color = ReadColor(x, k);
            if (k == "nativeSize") s.nativeSize = Bool(x, k);
            if (k == "raycastTarget") s.raycast = Bool(x, k);
        });
        n->rawImage = s;
    }
    void ReadText(element v, Template::Node* n) {
        Template::TextSpec s;
        Members(v, "text",
                {"text", "color", "fontSize", "alignment", "outline", "outlineColor", "richText", "raycastTarget"},
                [&](std::string_view k, element x) {
                    if (k == "text") s.text = String(x, k);
                    if (k == "color") s.color = ReadColor(x, k);
                    if (k == "fontSize") s.fontSize = static_cast<int>(WholeNumber(x, k, 0, 10000));
                    if (k == "alignment" && !ParseTextAlign(String(x, k), &s.align))
                        Fail("unknown alignment \"" + String(x, k) + "\"");
                    if (k == "outline") s.outline = Bool(x, k);
                    if (k == "outlineColor") s.outlineColor = ReadColor(x, k);
                    if (k == "richText") s.rich = Bool(x, k);
                    if (k == "raycastTarget") s.raycast = Bool(x, k);
                });
        n->text = s;
    }
    void ReadInput(element v, Template::Node* n) {
        Template::InputSpec s;
        Members(v, "input", {"text", "characterLimit", "contentType", "textComponent", "placeholder", "interactable"},
                [&](std::string_view k, element x) {
                    if (k == "text") s.text = String(x, k);
                    // The lower bound keeps a negative number from turning into a huge size_t in
                    // the cast: -1 is reported as an error.
                    if (k == "characterLimit") s.limit = static_cast<size_t>(WholeNumber(x, k, 0, 1000000));
                    if (k == "contentType") {
                        std::string t = String(x, k);
                        if (t == "standard")
                            s.contentType = InputField::ContentType::Standard;
                        else if (t == "integer")
                            s.contentType = InputField::ContentType::IntegerNumber;
                        else if (t == "password")
                            s.contentType = InputField::ContentType::Password;
                        else
                            Fail("unknown content type \"" + t + "\" (standard, integer or password)");
                    }
                    if (k == "textComponent") s.textComponent = String(x, k);
                    if (k == "placeholder") s.placeholder = String(x, k);
                    if (k == "interactable") s.interactable = Bool(x, k);
                });
        n->input = s;
    }
    void ReadSlider(element v, Template::Node* n) {
        Template::SliderSpec s;
        Members(v, "slider", {"min", "max", "value", "wholeNumbers", "interactable", "fillRect", "handleRect"},
                [&](std::string_view k, element x) {
                    if (k == "fillRect") s.fillRect = String(x, k);
                    if (k == "handleRect") s.handleRect = String(x, k);
                    if (k == "min") s.min = static_cast<float>(Number(x, k));
                    if (k == "max") s.max = static_cast<float>(Number(x, k));
                    if (k == "value") s.value = static_cast<float>(Number(x, k));
                    if (k == "wholeNumbers") s.wholeNumbers = Bool(x, k);
                    if (k == "interactable") s.interactable = Bool(x, k);
                });
        n->slider = s;
    }
    void ReadScroll(element v, Template::Node* n) {
        Template::ScrollSpec s;
        Members(v, "scroll", {"content", "viewport", "horizontal", "vertical", "scrollSensitivity"},
                [&](std::string_view k, element x) {
                    if (k == "scrollSensitivity") s.scrollSensitivity = static_cast<float>(Number(x, k));
                    if (k == "content") s.content = String(x, k);
                    if (k == "viewport") s.viewport = String(x, k);
                    if (k == "horizontal") s.horizontal = Bool(x, k);
                    if (k == "vertical") s.vertical = Bool(x, k);
                });
        n->scroll = s;
    }
    // The kind is looked up before the members are walked, because "fields" may stand ahead of
    // "kind" in the text and needs the kind's field table. Specs keep pointers into the registry,
    // so the registry has to outlive the template and its kinds must not move.
    void ReadComponents(element v, Template::Node* n) {
        if (v.type() != element_type::ARRAY) Fail("\"components\" must be a list");
        for (element c : simdjson::dom::array(v)) {
            Template::ComponentSpec spec;
            std::string kindName;
            element kindValue;
            if (c.type() != element_type::OBJECT || c["kind"].get(kindValue) != simdjson::SUCCESS)
                Fail("a component needs a \"kind\"");
            kindName = String(kindValue, "kind");
            spec.kind = registry_.Find(kindName);
            if (!spec.kind) Fail("unknown component kind \"" + kindName + "\"");
            if (spec.kind->builtIn) Fail("\"" + kindName + "\" is a widget: give it as the node's own section");
            Members(c, "component", {"kind", "fields"}, [&](std::string_view k, element x) {
                if (k != "fields") return;
                for (auto [fieldName, fieldValue] : Object_(x, "fields")) {
                    const ComponentRegistry::Field* field = spec.kind->FindField(fieldName);
                    if (!field) Fail("component \"" + kindName + "\" has no field \"" + std::string(fieldName) + "\"");
                    FieldValue value = ReadValue(fieldValue);
                    if (!field->accepts(value))
                        Fail("field \"" + std::string(fieldName) + "\" of \"" + kindName + "\" must be " +
                             field->expected);
                    spec.values.emplace_back(field, std::move(value));
                }
            });
            n->components.push_back(std::move(spec));
        }
    }

    const ComponentRegistry& registry_;
};

size_t CountNodes(const Template::Node& n) {
    size_t count = 1;
    for (const auto& c : n.children) count += CountNodes(c);
    return count;
}

// Links a node's spec to the object made from it. Neither pointer owns: spec points into the
// Template, and object stays valid as the tree is assembled because only the unique_ptr to it
// moves.
struct Built {
    const Template::Node* spec;
    Object* object;
    std::string path;
    std::vector<Component*> components;  // made from spec->components, in order
};

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view json, std::string name, std::string* error,
                                                const ComponentRegistry& registry) {
    // The parser owns the memory behind doc and everything reached from it, so it has to live
    // until ReadNode is done. simdjson reads a little past the end of its input, hence the padded
    // copy.
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    simdjson::padded_string padded(json);
    auto fail = [&](const std::string& message) -> std::shared_ptr<const Template> {
        if (error) *error = message;
        return nullptr;
    };
    if (auto err = parser.parse(padded).get(doc))
        return fail("template \"" + name + "\": malformed JSON: " + simdjson::error_message(err));
    std::shared_ptr<Template> t(new Template(name, registry));
    Parser p(registry);
    try {
        element rootValue;
        if (doc.type() != element_type::OBJECT) Fail("a template must be an object with a \"root\" node");
        // The document's own "name" replaces the caller's in the template and in later messages.
        // "root" is accepted here but read afterwards, so the name is in force for node errors
        // even if it is written last.
        Members(doc, "template", {"name", "root"}, [&](std::string_view k, element v) {
            if (k == "name") t->name_ = name = String(v, k);
        });
        if (doc["root"].get(rootValue) != simdjson::SUCCESS) Fail("a template must have a \"root\" node");
        p.ReadNode(rootValue, &t->root_, "");
    } catch (const ParseError& e) {
        // An empty path means that no node name had been reached, and the node part is left out.
        // Otherwise the text reads like: template "menu", node "panel/title": "size" must have 2
        // numbers.
        std::string where = p.path.empty() ? "" : ", node \"" + p.path + "\"";
        return fail("template \"" + name + "\"" + where + ": " + e.message);
    }
    return t;
}

std::shared_ptr<const Template> Template::Load(const std::string& path, std::string* error,
                                               const ComponentRegistry& registry) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "template \"" + path + "\": cannot read the file";
        return nullptr;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    std::string name = path;
    // "ui/menu.json" becomes "menu", while "menu.json.bak" keeps its full name because the
    // extension must end the string. A "name" in the file still overrides the result in Parse.
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.rfind(".json"); dot != std::string::npos && dot + 5 == name.size()) name.resize(dot);
    return Parse(buf.str(), name, error, registry);
}

size_t Template::NodeCount() const { return CountNodes(root_); }

// Makes a new, unattached tree that belongs to the caller; the Template is not changed, so it can
// be built many times. When a reference fails to bind, the local unique_ptr takes the unfinished
// tree with it and the caller gets null.
std::unique_ptr<Object> Template::Build(const AssetResolver* assets, std::string* error) const {
    std::vector<Built> built;
    std::string failure;
    std::string failedAt;
    // A missing texture does not stop the build: it is logged and the image is left with a null
    // one. Building with no resolver takes the same way.
    auto texture = [&](const std::string& name, const std::string& path, TexturePtr* out) {
        *out = assets ? assets->FindTexture(name) : nullptr;
        if (!*out)
            LogMissingAssetOnce("template \"" + name_ + "\", node \"" + path + "\": no texture \"" + name +
                                "\", left empty");
        return true;
    };

    // Pass 1: nodes, rects and widgets.
    std::function<std::unique_ptr<Object>(const Node&, const std::string&)> make =
        [&](const Node& n, const std::string& parentPath) -> std::unique_ptr<Object> {
        std::string path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
        auto o = std::make_unique<Object>(n.name);
        o->SetActive(n.active);
        // The rect comes first, ahead of the widgets, so a later SetNativeSize is not overwritten
        // by the size from the template. Pass 3 also counts on it when it asks for a target's
        // RectTransform.
        auto* r = o->AddComponent<RectTransform>();
        r->SetAnchors(n.anchorMin, n.anchorMax);
        r->SetPivot(n.pivot);
        r->SetSizeDelta(n.size);
        r->SetLocalPosition(n.position);
        r->SetLocalScale(n.scale);
        r->SetLocalEulerAngles(n.rotation);
        if (n.image) {
            auto* img = o->AddComponent<Image>();
            img->SetColor(n.image->color);
            img->SetFillAmount(n.image->fill);
            img->SetRaycastTarget(n.image->raycast);
            if (!n.image->sprite.empty()) {
                TexturePtr t;
                if (!texture(n.image->sprite, path, &t)) return nullptr;
                img->SetSprite(t);
                if (n.image->nativeSize) img->SetNativeSize();
            }
        }
        if (n.rawImage) {
            auto* raw = o->AddComponent<RawImage>();
            raw->SetColor(n.rawImage->color);
            raw->SetRaycastTarget(n.rawImage->raycast);
            if (!n.rawImage->texture.empty()) {
                TexturePtr t;
                if (!texture(n.rawImage->texture, path, &t)) return nullptr;
                raw->SetTexture(t);
                if (n.rawImage->nativeSize) raw->SetNativeSize();
            }
        }
        if (n.text) {
            auto* t = o->AddComponent<Text>();
            t->SetText(n.text->text);
            t->SetColor(n.text->color);
            t->SetFontSize(n.text->fontSize);
            t->SetAlignment(n.text->align);
            t->SetOutline(n.text->outline);
            t->SetOutlineColor(n.text->outlineColor);
            t->SetRichText(n.text->rich);
            t->SetRaycastTarget(n.text->raycast);
        }
        if (n.button) o->AddComponent<Button>()->SetInteractable(n.button->interactable);
        // Only created here. Its settings wait for pass 3, because the text and placeholder nodes
        // may be children that do not exist yet.
        if (n.input) o->AddComponent<InputField>();
        if (n.slider) {
            auto* s = o->AddComponent<Slider>();
            // Range and whole-number mode go in before the value. The fill and handle are still
            // unset at this point, so pass 3 connects them and refreshes the visuals.
            s->SetRange(n.slider->min, n.slider->max);
            s->SetWholeNumbers(n.slider->wholeNumbers);
            s->SetInteractable(n.slider->interactable);
            s->SetValueWithoutNotify(n.slider->value);
        }
        if (n.scroll) {
            auto* s = o->AddComponent<ScrollRect>();
            s->horizontal = n.scroll->horizontal;
            s->vertical = n.scroll->vertical;
            s->scrollSensitivity = n.scroll->scrollSensitivity;
        }
        if (n.mask) o->AddComponent<Mask>();
        if (n.blocker) o->AddComponent<TouchBlocker>()->fullScreen = n.blocker->fullScreen;
        if (n.scaler) {
            auto* s = o->AddComponent<CanvasScaler>();
            s->SetReferenceResolution(n.scaler->reference);
            s->SetMatchWidthOrHeight(n.scaler->match);
        }
        built.push_back({&n, o.get(), path, {}});
        for (const auto& c : n.children) {
            auto child = make(c, path);
            if (!child) return nullptr;
            o->AddChild(std::move(child));
        }
        return o;
    };
    auto fail = [&](const std::string& at, const std::string& message) -> std::unique_ptr<Object> {
        std::string text = "template \"" + name_ + "\", node \"" + at + "\": " + message;
        Log(text);
        if (error) *error = text;
        return nullptr;
    };

    std::unique_ptr<Object> root = make(root_, "");
    if (!root) return fail(failedAt, failure);

    // Pass 2: components, so that every field can refer to any of them.
    for (Built& b : built)
        for (const ComponentSpec& c : b.spec->components)
            b.components.push_back(b.object->AttachComponent(c.kind->create()));

    // Pass 3: references.
    BindContext ctx;
    ctx.root = root.get();
    ctx.assets = assets;
    ctx.registry = registry_;
    for (const Built& b : built) {
        ctx.node = b.object;
        std::string message;
        auto resolveText = [&](const std::string& p, Ref<Text>* out) {
            // An empty path means not given: it succeeds and leaves the reference as it was. A
            // path that leads to a node without a Text fails like one that leads nowhere.
            if (p.empty()) return true;
            Object* target = ctx.Resolve(p);
            if (!target || !target->GetComponent<Text>()) {
                message = "no text node \"" + p + "\"";
                return false;
            }
            *out = RefOf(target->GetComponent<Text>());
            return true;
        };
        if (b.spec->input) {
            auto* field = b.object->GetComponent<InputField>();
            if (!resolveText(b.spec->input->textComponent, &field->textComponent) ||
                !resolveText(b.spec->input->placeholder, &field->placeholder))
                return fail(b.path, "input: " + message);
            field->SetContentType(b.spec->input->contentType);
            field->SetCharacterLimit(b.spec->input->limit);
            field->SetInteractable(b.spec->input->interactable);
            field->SetTextWithoutNotify(b.spec->input->text);
        }
        if (b.spec->scroll) {
            auto* scroll = b.object->GetComponent<ScrollRect>();
            for (auto [p, ref] : {std::pair{&b.spec->scroll->content, &scroll->content},
                                  std::pair{&b.spec->scroll->viewport, &scroll->viewport}}) {
                if (p->empty()) continue;
                Object* target = ctx.Resolve(*p);
                if (!target) return fail(b.path, "scroll: no node \"" + *p + "\"");
                *ref = RefOf(RectTransform::Of(target));
            }
        }
        if (b.spec->slider) {
            auto* slider = b.object->GetComponent<Slider>();
            for (auto [p, fallback, ref] : {std::tuple{&b.spec->slider->fillRect, "Fill", &slider->fillRect},
                                            std::tuple{&b.spec->slider->handleRect, "Handle", &slider->handleRect}}) {
                // Without a path, a node called Fill or Handle is looked for below this one, and
                // finding none is fine; with a path, a missing node is an error. This is why the
                // slider in Skeleton.cpp needs no paths.
                Object* target = p->empty() ? b.object->FindDeep(fallback) : ctx.Resolve(*p);
                if (!target && !p->empty()) return fail(b.path, "slider: no node \"" + *p + "\"");
                if (target) *ref = RefOf(RectTransform::Of(target));
            }
            // The value was set in pass 1, when there was no fill or handle to show it on.
            slider->UpdateVisuals();
        }
        for (size_t i = 0; i < b.spec->components.size(); ++i) {
            const ComponentSpec& spec = b.spec->components[i];
            Component& comp = *b.components[i];
            // Goes over all fields of the kind, not just the written ones, so bind also gets to
            // handle a missing value: it is passed null and told whether the field is required.
            for (const auto& field : spec.kind->fields) {
                const FieldValue* value = nullptr;
                // Fields are matched by address, which relies on FindField having returned
                // pointers into this same table. The loop runs to the end, so if a field was
                // written twice the last value is used.
                for (const auto& [f, v] : spec.values)
                    if (f == &field) value = &v;
                if (!field.bind(comp, ctx, value, field.required, &message))
                    return fail(b.path, spec.kind->name + ": " + message);
            }
        }
    }
    return root;
}

// Builds first and attaches only a finished tree, so a failed build leaves the parent untouched.
// From AddChild on, the parent owns the result and the returned pointer only refers to it.
Object* Template::Instantiate(Object* parent, Vec3 localPosition, const AssetResolver* assets,
                              std::string* error) const {
    if (!parent || !parent->IsAlive()) {
        if (error) *error = "template \"" + name_ + "\": no live parent to instantiate under";
        return nullptr;
    }
    std::unique_ptr<Object> root = Build(assets, error);
    if (!root) return nullptr;
    Object* raw = parent->AddChild(std::move(root));
    auto* r = RectTransform::Of(raw);
    // The root's scale and position from the template are replaced: a root written with scale [2,
    // 2] still arrives at 1. Its rotation, size, anchors and pivot stay as built.
    r->SetLocalScale({1, 1, 1});
    r->SetLocalPosition(localPosition);
    return raw;
}

// Copies a live tree in three steps: objects, components, then state, with map leading from an
// original to its copy. Dead children and components are passed over. Null comes back without a
// message when the parent is null or either side is dead.
Object* Duplicate(const Object& source, Object* parent, const ComponentRegistry& registry) {
    if (!parent || !parent->IsAlive() || !source.IsAlive()) return nullptr;
    CloneMap map;
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::function<std::unique_ptr<Object>(const Object&)> copyTree = [&](const Object& from) {
        auto to = std::make_unique<Object>(from.name());
        to->SetActive(from.activeSelf());
        map.Add(&from, to.get());
        pairs.emplace_back(&from, to.get());
        for (const auto& c : from.children())
            if (c->IsAlive()) to->AddChild(copyTree(*c));
        return to;
    };
    std::unique_ptr<Object> root = copyTree(source);

    // Components first (all of them), then their state, so references map.
    std::vector<std::tuple<const ComponentRegistry::Kind*, Component*, const Component*>> copies;
    for (auto [from, to] : pairs) {
        for (const auto& c : from->components()) {
            if (!c->IsAlive()) continue;
            const Component& live = *c;
            // typeid on a reference gives the component's actual class, which is what the registry
            // is searched by. A class that is not registered is left out of the copy without
            // notice.
            const ComponentRegistry::Kind* kind = registry.FindType(typeid(live));
            if (!kind) continue;
            Component* made = nullptr;
            if (kind->type == typeid(RectTransform)) {
                made = RectTransform::Of(to);
            } else {
                made = to->AttachComponent(kind->create());
            }
            map.Add(c.get(), made);
            copies.emplace_back(kind, made, c.get());
        }
    }
    // Runs only when the map is complete: a component on the first node may refer to one on the
    // last, and its copy has to find the matching copy in the map. copyState is optional, and the
    // fields are copied either way.
    for (auto [kind, to, from] : copies) {
        if (kind->copyState) kind->copyState(*to, *from, map);
        for (const auto& f : kind->fields) f.copy(*to, *from, map);
    }
    // Attaching last also allows parent to be the source itself or a node inside it, since the
    // copy was completed before the parent gained a child.
    return parent->AddChild(std::move(root));
}

}  // namespace plat
