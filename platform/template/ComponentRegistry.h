#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/template/AssetResolver.h"
#include "platform/template/CloneMap.h"
#include "platform/template/FieldValue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace plat {

// What binding one component field sees: the component's object, the root of
// the tree being built, and the assets.
struct BindContext {
    Object* node = nullptr;
    Object* root = nullptr;
    const AssetResolver* assets = nullptr;
    const class ComponentRegistry* registry = nullptr;

    // "a/b" is a path of children from the node ("." is the node itself); a
    // single name not found as a child is the first descendant of that name;
    // "/a/b" is a path from the root of the tree ("/" is the root).
    Object* Resolve(std::string_view path) const;
};

// The component kinds a template may create, by name, each with its table of
// bindable fields. Only kinds registered here can be created from content.
//
//   registry.Register<SceneLogin>("SceneLogin")
//       .Field("loginBtn", &SceneLogin::loginBtn)     // Ref<Button>
//       .Field("cardList", &SceneLogin::cardList)     // std::vector<Ref<Object>>
//       .Field("bgSprite", &SceneLogin::bgSprite)     // TexturePtr, by name
//       .Field("speed", &SceneLogin::speed)           // a number
//       .Field("title", &SceneLogin::title);          // a text
//
// Field types: Ref<Object> or Ref<C> for a component C (a path to a node; the
// component is that node's C), std::vector of those (an ordered list),
// TexturePtr and AudioClipPtr (by name from the AssetResolver), TemplatePtr
// (a template by name), numbers, enums (by their number) and bool,
// std::string, Vec2 and Vec3 ([x, y] or [x, y, z]; a Vec3 given two numbers
// gets z 0), Color ("#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with
// 0..1 channels), and std::vector of any of these.
//
// A reference field left unset binds to the descendant named like the field;
// a list left unset binds to the children, in order, of the descendant named
// like the field. Other unset fields keep their defaults.
//
// References, lists of references and templates are required: instantiation
// fails, naming the template, node and field, when a required one finds no
// node (or no template is named). `.Optional()` after a field lets it stay
// empty. Pictures, clips and plain values are never required.
class ComponentRegistry {
public:
    // What a field holds: a node (or its component), a list of them, an
    // asset by name, or a plain value.
    enum class Shape { Node, NodeList, Asset, Value };
    struct Field {
        std::string name;
        Shape shape = Shape::Value;
        // For Node and NodeList: the widget or component type (Object for a bare node).
        std::type_index target = typeid(void);
        // References, lists of references and templates; false once marked optional.
        bool required = false;
        // Whether a template value has the right shape (checked at parse).
        std::function<bool(const FieldValue&)> accepts;
        const char* expected = "";
        // Binds the value (null: unset) into the component; false with *error
        // set, also when a required field is left empty.
        std::function<bool(Component&, const BindContext&, const FieldValue*, bool required, std::string*)> bind;
        // Copies the field from a live component into its duplicate.
        std::function<void(Component&, const Component&, const CloneMap&)> copy;
    };
    struct Kind {
        std::string name;
        std::type_index type = typeid(void);
        bool builtIn = false;
        std::function<std::unique_ptr<Component>()> create;
        std::vector<Field> fields;
        // Built-in widgets copy their whole state here (never their handlers).
        std::function<void(Component&, const Component&, const CloneMap&)> copyState;
        const Field* FindField(std::string_view name) const;
    };

    template <class C>
    class Builder {
    public:
        explicit Builder(Kind* kind) : kind_(kind) {}
        // A member of C or of one of its bases.
        template <class M, class B>
        Builder& Field(std::string name, M B::*member);
        // The field just added may be left empty by a template.
        Builder& Optional() {
            kind_->fields.back().required = false;
            return *this;
        }

    private:
        Kind* kind_;
    };

    ComponentRegistry();
    // The registry of this process, with the built-in widgets.
    static ComponentRegistry& Default();

    template <class C>
    Builder<C> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, C>);
        Kind* k = AddKind(std::move(name), typeid(C), [] { return std::unique_ptr<Component>(std::make_unique<C>()); });
        return Builder<C>(k);
    }
    const Kind* Find(std::string_view name) const;
    // Every kind, in registration order (a kind registered again appears once, as its latest).
    std::vector<const Kind*> Kinds() const;
    const Kind* FindType(std::type_index type) const;
    // The registered name of a component type, for messages.
    std::string NameOf(std::type_index type) const;

    // Built-in widget kinds: state copy only, no fields; templates create
    // them from their own node sections.
    template <class C>
    void RegisterBuiltIn(std::string name, std::function<void(C&, const C&, const CloneMap&)> copy) {
        Kind* k = AddKind(std::move(name), typeid(C), [] { return std::unique_ptr<Component>(std::make_unique<C>()); });
        k->builtIn = true;
        k->copyState = [copy](Component& dst, const Component& src, const CloneMap& map) {
            copy(static_cast<C&>(dst), static_cast<const C&>(src), map);
        };
    }

private:
    Kind* AddKind(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::string, Kind*> byName_;
    std::unordered_map<std::type_index, Kind*> byType_;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

bool ResolveNode(const BindContext& ctx, const std::string& path, const std::string& field, Object** out,
                 std::string* error);
std::string MissingComponent(const BindContext& ctx, const Object* node, std::type_index type);

template <class T>
bool TargetOf(const BindContext& ctx, Object* node, Ref<T>* out, std::string* error) {
    if constexpr (std::is_same_v<T, Object>) {
        *out = RefOf(node);
        return true;
    } else {
        T* c = node->GetComponent<T>();
        if (!c) {
            *error = MissingComponent(ctx, node, typeid(T));
            return false;
        }
        *out = RefOf(c);
        return true;
    }
}

// One element of a field: how it binds from a value and copies.
template <class E>
struct Element;

template <class T>
struct Element<Ref<T>> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "a node path";
    static bool Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, Ref<T>* out,
                     std::string* error) {
        Object* node = nullptr;
        if (!ResolveNode(ctx, v.text, field, &node, error)) return false;
        return TargetOf(ctx, node, out, error);
    }
    static Ref<T> Copy(const Ref<T>& src, const CloneMap& map) { return map.MapRef(src); }
};

template <>
struct Element<TexturePtr> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "a texture name";
    static bool Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, TexturePtr* out,
                     std::string* error);
    static TexturePtr Copy(const TexturePtr& src, const CloneMap&) { return src; }
};
template <>
struct Element<AudioClipPtr> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "a clip name";
    static bool Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, AudioClipPtr* out,
                     std::string* error);
    static AudioClipPtr Copy(const AudioClipPtr& src, const CloneMap&) { return src; }
};
template <>
struct Element<TemplatePtr> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "a template name";
    static bool Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, TemplatePtr* out,
                     std::string* error);
    static TemplatePtr Copy(const TemplatePtr& src, const CloneMap&) { return src; }
};
template <>
struct Element<std::string> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "a text";
    static bool Bind(const BindContext&, const std::string&, const FieldValue& v, std::string* out, std::string*) {
        *out = v.text;
        return true;
    }
    static std::string Copy(const std::string& src, const CloneMap&) { return src; }
};
template <>
struct Element<bool> {
    static constexpr FieldValue::Type type = FieldValue::Type::Bool;
    static constexpr const char* expected = "true or false";
    static bool Bind(const BindContext&, const std::string&, const FieldValue& v, bool* out, std::string*) {
        *out = v.boolean;
        return true;
    }
    static bool Copy(bool src, const CloneMap&) { return src; }
};

template <class N>
requires std::is_arithmetic_v<N>
struct Element<N> {
    static constexpr FieldValue::Type type = FieldValue::Type::Number;
    static constexpr const char* expected = "a number";
    static bool Bind(const BindContext&, const std::string& field, const FieldValue& v, N* out, std::string* error) {
        if constexpr (std::is_integral_v<N>) {
            // Range first: casting an out-of-range double is undefined.
            if (!(v.number >= static_cast<double>(std::numeric_limits<N>::lowest()) &&
                  v.number <= static_cast<double>(std::numeric_limits<N>::max())) ||
                std::trunc(v.number) != v.number) {
                *error = "field \"" + field + "\": expected a whole number in range";
                return false;
            }
        }
        *out = static_cast<N>(v.number);
        return true;
    }
    static N Copy(N src, const CloneMap&) { return src; }
};

template <class E>
requires std::is_enum_v<E>
struct Element<E> {
    using U = std::underlying_type_t<E>;
    static constexpr FieldValue::Type type = FieldValue::Type::Number;
    static constexpr const char* expected = "a whole number";
    static bool Bind(const BindContext& ctx, const std::string& field, const FieldValue& v, E* out,
                     std::string* error) {
        U u{};
        if (!Element<U>::Bind(ctx, field, v, &u, error)) return false;
        *out = static_cast<E>(u);
        return true;
    }
    static E Copy(E src, const CloneMap&) { return src; }
};

// Numbers of a list, when it holds only numbers and from `min` to `max` of them.
bool NumberList(const FieldValue& v, size_t min, size_t max, float* out);

template <>
struct Element<Vec2> {
    static constexpr FieldValue::Type type = FieldValue::Type::List;
    static constexpr const char* expected = "[x, y]";
    static bool Accepts(const FieldValue& v) { return NumberList(v, 2, 2, nullptr); }
    static bool Bind(const BindContext&, const std::string&, const FieldValue& v, Vec2* out, std::string*) {
        float f[2] = {};
        NumberList(v, 2, 2, f);
        *out = {f[0], f[1]};
        return true;
    }
    static Vec2 Copy(Vec2 src, const CloneMap&) { return src; }
};
template <>
struct Element<Vec3> {
    static constexpr FieldValue::Type type = FieldValue::Type::List;
    static constexpr const char* expected = "[x, y] or [x, y, z]";
    static bool Accepts(const FieldValue& v) { return NumberList(v, 2, 3, nullptr); }
    static bool Bind(const BindContext&, const std::string&, const FieldValue& v, Vec3* out, std::string*) {
        float f[3] = {};
        NumberList(v, 2, 3, f);
        *out = {f[0], f[1], f[2]};
        return true;
    }
    static Vec3 Copy(Vec3 src, const CloneMap&) { return src; }
};
template <>
struct Element<Color> {
    static constexpr FieldValue::Type type = FieldValue::Type::Text;
    static constexpr const char* expected = "\"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]";
    static bool Accepts(const FieldValue& v) {
        Color c;
        return (v.type == FieldValue::Type::Text && ParseColorCode(v.text, &c)) || NumberList(v, 3, 4, nullptr);
    }
    static bool Bind(const BindContext&, const std::string&, const FieldValue& v, Color* out, std::string*) {
        if (v.type == FieldValue::Type::Text) return ParseColorCode(v.text, out);
        float f[4] = {1, 1, 1, 1};
        NumberList(v, 3, 4, f);
        *out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static Color Copy(Color src, const CloneMap&) { return src; }
};

template <class E>
bool ElementAccepts(const FieldValue& v) {
    if constexpr (requires { Element<E>::Accepts(v); }) {
        return Element<E>::Accepts(v);
    } else {
        return v.type == Element<E>::type;
    }
}

template <class M>
bool AcceptsValue(const FieldValue& v) {
    if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        if (v.type == FieldValue::Type::Null) return true;
        if (v.type != FieldValue::Type::List) return false;
        for (const auto& item : v.list)
            if (!ElementAccepts<E>(item)) return false;
        return true;
    } else {
        using E = M;
        // null clears references, texts, assets, vectors and colours.
        if (v.type == FieldValue::Type::Null)
            return IsRef<M>::value || Element<E>::type == FieldValue::Type::Text ||
                   Element<E>::type == FieldValue::Type::List;
        return ElementAccepts<E>(v);
    }
}

template <class M>
const char* ExpectedOf() {
    if constexpr (IsVector<M>::value) {
        return "a list";
    } else {
        return Element<M>::expected;
    }
}

std::string MissingRequired(const std::string& field, const char* what);

// Unset reference and list fields bind by name; others keep their default.
// A required one with no node of its name fails, as does an unset required
// template.
template <class M>
bool BindUnset(const BindContext& ctx, const std::string& field, bool required, M* out, std::string* error) {
    if constexpr (IsRef<M>::value) {
        Object* node = ctx.node->FindDeep(field);
        if (!node) {
            if (!required) return true;
            *error = MissingRequired(field, nullptr);
            return false;
        }
        return TargetOf(ctx, node, out, error);
    } else if constexpr (std::is_same_v<M, TemplatePtr>) {
        if (required && !*out) {
            *error = MissingRequired(field, "template");
            return false;
        }
        return true;
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        if constexpr (IsRef<E>::value) {
            Object* node = ctx.node->FindDeep(field);
            if (!node) {
                if (!required) return true;
                *error = MissingRequired(field, nullptr);
                return false;
            }
            out->clear();
            for (const auto& child : node->children()) {
                E ref;
                if (!TargetOf(ctx, child.get(), &ref, error)) return false;
                out->push_back(ref);
            }
        }
        return true;
    } else {
        (void)ctx;
        (void)field;
        (void)required;
        (void)out;
        (void)error;
        return true;
    }
}

}  // namespace detail

template <class C>
template <class M, class B>
ComponentRegistry::Builder<C>& ComponentRegistry::Builder<C>::Field(std::string name, M B::*member) {
    static_assert(std::is_base_of_v<B, C>, "a field of another class");
    ComponentRegistry::Field f;
    f.name = name;
    if constexpr (detail::IsRef<M>::value) {
        f.shape = Shape::Node;
        f.target = typeid(typename detail::IsRef<M>::Target);
        f.required = true;
    } else if constexpr (detail::IsVector<M>::value) {
        using E = typename detail::IsVector<M>::Element;
        if constexpr (detail::IsRef<E>::value) {
            f.shape = Shape::NodeList;
            f.target = typeid(typename detail::IsRef<E>::Target);
            f.required = true;
        } else if constexpr (std::is_same_v<E, TexturePtr> || std::is_same_v<E, AudioClipPtr> ||
                             std::is_same_v<E, TemplatePtr>) {
            f.shape = Shape::Asset;
        }
    } else if constexpr (std::is_same_v<M, TexturePtr> || std::is_same_v<M, AudioClipPtr> ||
                         std::is_same_v<M, TemplatePtr>) {
        f.shape = Shape::Asset;
        f.required = std::is_same_v<M, TemplatePtr>;
    }
    f.accepts = [](const FieldValue& v) { return detail::AcceptsValue<M>(v); };
    f.expected = detail::ExpectedOf<M>();
    f.bind = [member, name](Component& comp, const BindContext& ctx, const FieldValue* v, bool required,
                            std::string* error) {
        M& slot = static_cast<C&>(comp).*member;
        if (!v) return detail::BindUnset<M>(ctx, name, required, &slot, error);
        if (v->type == FieldValue::Type::Null) {
            if (required) {
                *error = "field \"" + name + "\" is required and cannot be null";
                return false;
            }
            slot = M{};
            return true;
        }
        if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Element;
            M values;
            for (const auto& item : v->list) {
                E e{};
                if (!detail::Element<E>::Bind(ctx, name, item, &e, error)) return false;
                // A missing picture or clip is left out of its list.
                if constexpr (std::is_same_v<E, TexturePtr> || std::is_same_v<E, AudioClipPtr>) {
                    if (!e) continue;
                }
                values.push_back(std::move(e));
            }
            slot = std::move(values);
            return true;
        } else {
            return detail::Element<M>::Bind(ctx, name, *v, &slot, error);
        }
    };
    f.copy = [member](Component& dst, const Component& src, const CloneMap& map) {
        const M& from = static_cast<const C&>(src).*member;
        M& to = static_cast<C&>(dst).*member;
        if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Element;
            M values;
            for (const auto& e : from) values.push_back(detail::Element<E>::Copy(e, map));
            to = std::move(values);
        } else {
            to = detail::Element<M>::Copy(from, map);
        }
    };
    kind_->fields.push_back(std::move(f));
    return *this;
}

}  // namespace plat
