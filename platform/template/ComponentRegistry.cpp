#include "platform/template/ComponentRegistry.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchBlocker.h"

namespace plat {

Object* BindContext::Resolve(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        path.remove_prefix(1);
        return path.empty() ? root : root->Find(path);
    }
    if (path == ".") return node;
    if (Object* found = node->Find(path)) return found;
    if (path.find('/') == std::string_view::npos) return node->FindDeep(path);
    return nullptr;
}

const ComponentRegistry::Field* ComponentRegistry::Kind::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

ComponentRegistry::Kind* ComponentRegistry::AddKind(std::string name, std::type_index type,
                                                    std::function<std::unique_ptr<Component>()> create) {
    auto kind = std::make_unique<Kind>();
    kind->name = name;
    kind->type = type;
    kind->create = std::move(create);
    Kind* raw = kind.get();
    // Registering a name again replaces the kind.
    byName_[name] = raw;
    byType_[type] = raw;
    kinds_.push_back(std::move(kind));
    return raw;
}

const ComponentRegistry::Kind* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const ComponentRegistry::Kind*> ComponentRegistry::Kinds() const {
    std::vector<const Kind*> out;
    for (const auto& k : kinds_)
        if (Find(k->name) == k.get()) out.push_back(k.get());
    return out;
}

const ComponentRegistry::Kind* ComponentRegistry::FindType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    const Kind* k = FindType(type);
    return k ? k->name : std::string(type.name());
}

ComponentRegistry::ComponentRegistry() {
    RegisterBuiltIn<RectTransform>("RectTransform", [](RectTransform& d, const RectTransform& s, const CloneMap&) {
        d.SetLocalPosition(s.localPosition());
        d.SetLocalScale(s.localScale());
        d.SetLocalEulerAngles(s.localEulerAngles());
        d.SetAnchors(s.anchorMin(), s.anchorMax());
        d.SetPivot(s.pivot());
        d.SetSizeDelta(s.sizeDelta());
    });
    RegisterBuiltIn<Image>("Image", [](Image& d, const Image& s, const CloneMap&) {
        d.SetColor(s.color());
        d.SetRaycastTarget(s.raycastTarget());
        d.SetSprite(s.sprite());
        d.SetFillAmount(s.fillAmount());
    });
    RegisterBuiltIn<RawImage>("RawImage", [](RawImage& d, const RawImage& s, const CloneMap&) {
        d.SetColor(s.color());
        d.SetRaycastTarget(s.raycastTarget());
        d.SetTexture(s.texture());
    });
    RegisterBuiltIn<Text>("Text", [](Text& d, const Text& s, const CloneMap&) {
        d.SetColor(s.color());
        d.SetRaycastTarget(s.raycastTarget());
        d.SetText(s.text());
        d.SetFontSize(s.fontSize());
        d.SetAlignment(s.alignment());
        d.SetOutline(s.outline());
        d.SetOutlineColor(s.outlineColor());
        d.SetRichText(s.richText());
    });
    RegisterBuiltIn<Button>("Button", [](Button& d, const Button& s, const CloneMap&) {
        // Handlers belong to the code that set them, never to the copy.
        d.SetInteractable(s.interactable());
    });
    RegisterBuiltIn<InputField>("InputField", [](InputField& d, const InputField& s, const CloneMap& map) {
        d.textComponent = map.MapRef(s.textComponent);
        d.placeholder = map.MapRef(s.placeholder);
        d.SetContentType(s.contentType());
        d.SetCharacterLimit(s.characterLimit());
        d.SetInteractable(s.interactable());
        d.SetTextWithoutNotify(s.text());
    });
    RegisterBuiltIn<Slider>("Slider", [](Slider& d, const Slider& s, const CloneMap& map) {
        d.SetRange(s.minValue(), s.maxValue());
        d.SetWholeNumbers(s.wholeNumbers());
        d.SetInteractable(s.interactable());
        d.fillRect = map.MapRef(s.fillRect);
        d.handleRect = map.MapRef(s.handleRect);
        d.SetValueWithoutNotify(s.value());
    });
    RegisterBuiltIn<ScrollRect>("ScrollRect", [](ScrollRect& d, const ScrollRect& s, const CloneMap& map) {
        d.content = map.MapRef(s.content);
        d.viewport = map.MapRef(s.viewport);
        d.horizontal = s.horizontal;
        d.vertical = s.vertical;
        d.scrollSensitivity = s.scrollSensitivity;
    });
    RegisterBuiltIn<Mask>("Mask", [](Mask&, const Mask&, const CloneMap&) {});
    RegisterBuiltIn<TouchBlocker>(
        "TouchBlocker", [](TouchBlocker& d, const TouchBlocker& s, const CloneMap&) { d.fullScreen = s.fullScreen; });
    RegisterBuiltIn<CanvasScaler>("CanvasScaler", [](CanvasScaler& d, const CanvasScaler& s, const CloneMap&) {
        d.SetReferenceResolution(s.referenceResolution());
        d.SetMatchWidthOrHeight(s.matchWidthOrHeight());
    });
    RegisterBuiltIn<Canvas>("Canvas", [](Canvas& d, const Canvas& s, const CloneMap&) {
        d.SetScreenSize(s.screenWidth(), s.screenHeight());
    });
}

ComponentRegistry& ComponentRegistry::Default() {
    static ComponentRegistry registry;
    return registry;
}

namespace detail {

bool ResolveNode(const BindContext& ctx, const std::string& path, const std::string& field, Object** out,
                 std::string* error) {
    *out = ctx.Resolve(path);
    if (*out) return true;
    *error = "field \"" + field + "\": no node \"" + path + "\"";
    return false;
}

std::string MissingRequired(const std::string& field, const char* what) {
    if (what) return "field \"" + field + "\": no " + what + " given (required)";
    return "field \"" + field + "\": no node \"" + field + "\" (required)";
}

bool NumberList(const FieldValue& v, size_t min, size_t max, float* out) {
    if (v.type != FieldValue::Type::List || v.list.size() < min || v.list.size() > max) return false;
    for (size_t i = 0; i < v.list.size(); ++i) {
        if (v.list[i].type != FieldValue::Type::Number || !std::isfinite(v.list[i].number)) return false;
        if (out) out[i] = static_cast<float>(v.list[i].number);
    }
    return true;
}

std::string MissingComponent(const BindContext& ctx, const Object* node, std::type_index type) {
    std::string name = ctx.registry ? ctx.registry->NameOf(type) : std::string(type.name());
    return "node \"" + node->name() + "\" has no " + name;
}

namespace {
template <class P, class F>
bool BindAsset(const BindContext& ctx, const std::string& field, const FieldValue& v, P* out, std::string* error,
               const char* what, F find) {
    *out = ctx.assets ? find(*ctx.assets, v.text) : nullptr;
    if (*out) return true;
    *error = "field \"" + field + "\": no " + what + " \"" + v.text + "\"";
    return false;
}

// A picture or clip the content lacks leaves the field empty (logged once).
template <class P, class F>
bool BindMedia(const BindContext& ctx, const std::string& field, const FieldValue& v, P* out, const char* what,
               F find) {
    *out = ctx.assets ? find(*ctx.assets, v.text) : nullptr;
    if (!*out) {
        std::string node = ctx.node ? ctx.node->name() : std::string();
        LogMissingAssetOnce("node \"" + node + "\": field \"" + field + "\": no " + what + " \"" + v.text +
                            "\", left empty");
    }
    return true;
}
}  // namespace

bool Element<TexturePtr>::Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, TexturePtr* out,
                               std::string* error) {
    (void)error;
    return BindMedia(ctx, field, v, out, "texture",
                     [](const AssetResolver& a, const std::string& n) { return a.FindTexture(n); });
}

bool Element<AudioClipPtr>::Bind(const BindContext& ctx, const std::string& field, const FieldValue& v,
                                 AudioClipPtr* out, std::string* error) {
    (void)error;
    return BindMedia(ctx, field, v, out, "clip",
                     [](const AssetResolver& a, const std::string& n) { return a.FindClip(n); });
}

bool Element<TemplatePtr>::Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, TemplatePtr* out,
                                std::string* error) {
    return BindAsset(ctx, field, v, out, error, "template",
                     [](const AssetResolver& a, const std::string& n) { return a.FindTemplate(n); });
}

}  // namespace detail

}  // namespace plat
