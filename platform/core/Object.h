#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {

class Object;

// Behaviour or data attached to an object. Components live and die with
// their object; destroying one alone detaches it at once.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* object() const { return object_; }
    bool IsAlive() const { return token_->alive; }
    // Alive and its object shown in the tree.
    bool IsActiveInTree() const;
    void Destroy();

    Ref<Component> SelfRef() { return Ref<Component>(this, token_); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    // Called once after the component is attached (object() is set).
    virtual void OnAttach() {}
    // Called once when the component or its object is destroyed, before it
    // reads as none. Must not touch other objects' memory ownership.
    virtual void OnDestroy() {}

private:
    friend class Object;
    Object* object_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// Weak handle to a component or object (anything with lifeToken()).
template <class T>
Ref<T> RefOf(T* target) {
    return target ? Ref<T>(target, target->lifeToken()) : Ref<T>();
}

// A named node of the scene tree: own active flag, parent, ordered children
// (later siblings draw on top) and components.
class Object {
public:
    explicit Object(std::string name = {});
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag only ("shown" in the tree = own flag of this and every ancestor).
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsActiveInTree() const;
    bool IsAlive() const { return token_->alive; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int SiblingIndex() const;

    // New child at the end (drawn on top).
    Object* AddChild(std::string name);
    Object* AddChild(std::unique_ptr<Object> child);
    // Moves this object under a new parent, appended last; null detaches it
    // into the caller's hands (returned).
    std::unique_ptr<Object> Detach();
    void SetParent(Object* newParent);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(size_t index);

    // First direct child of that name, or a path "a/b/c" of direct children.
    Object* Find(std::string_view nameOrPath) const;
    // First descendant of that name, depth first (self excluded).
    Object* FindDeep(std::string_view name, bool shownOnly = false) const;
    // Path from the root of the tree, "a/b/c".
    std::string Path() const;

    // Depth-first walk of this node and its descendants; shownOnly skips
    // hidden subtrees. Return false from the visitor to stop descending below
    // that node.
    void Walk(const std::function<bool(Object&)>& visit, bool shownOnly) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeHidden = true) const {
        T* found = nullptr;
        Walk(
            [&](Object& o) {
                if (found) return false;
                found = o.GetComponent<T>();
                return !found;
            },
            !includeHidden);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = true) const {
        std::vector<T*> out;
        Walk(
            [&](Object& o) {
                for (const auto& c : o.components_)
                    if (c->IsAlive())
                        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
                return true;
            },
            !includeHidden);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Detaches at once and marks this subtree dead: every handle reads none
    // from now on; the memory is freed by FreeDestroyed() after the frame.
    void Destroy();
    void DestroyComponent(Component* component);

    Ref<Object> SelfRef() const { return Ref<Object>(const_cast<Object*>(this), token_); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    // Frees everything destroyed so far. The frame loop calls it once per frame.
    static void FreeDestroyed();
    static size_t PendingDestroyed();

private:
    void MarkDead();
    std::string name_;
    bool active_ = true;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat
