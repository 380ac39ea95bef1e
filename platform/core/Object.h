#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Ref.h"

namespace plat {

class Object;

// What a component is to the per-frame walk of its object. An object keeps a
// direct handle to its first live component of each role, so the walk reads
// them without a cast or a search. Only the base class of a role passes it to
// Component (RectTransform: Transform; Graphic: Drawable; Mask and
// ScrollRect: Clip).
enum class ComponentRole : uint8_t { None, Transform, Drawable, Clip };
inline constexpr size_t kComponentRoles = 3;  // the roles after None

// Behaviour or data attached to an object. Components live and die with
// their object; destroying one alone detaches it at once.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* object() const { return object_; }
    bool IsAlive() const { return alive_; }
    ComponentRole role() const { return role_; }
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
    // Called on an object's transform when the object gets another parent
    // (or none) or its parent's transform comes or goes.
    virtual void OnHierarchyChanged() {}

protected:
    explicit Component(ComponentRole role) : role_(role) {}

private:
    friend class Object;
    void MarkDead() {
        alive_ = false;
        token_->alive = false;
    }
    Object* object_ = nullptr;
    ComponentRole role_ = ComponentRole::None;
    bool alive_ = true;  // the same as token_->alive, without the indirection
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// The base class of a role: `using RoleBase = T;` and `static constexpr
// ComponentRole kRole`. Derived classes inherit RoleBase, so only the base
// itself matches.
template <class T>
concept RoleBaseType = requires {
    typename T::RoleBase;
    T::kRole;
}
&&std::is_same_v<T, typename T::RoleBase>;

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
    // Objects made together lie together (see BlockPool).
    static void* operator new(size_t size) { return PoolNew<Object>(size); }
    static void operator delete(void* p, size_t size) { PoolDelete<Object>(p, size); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag only ("shown" in the tree = own flag of this and every ancestor).
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsActiveInTree() const;
    bool IsAlive() const { return alive_; }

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
    template <class Visit>
    void Walk(Visit&& visit, bool shownOnly) const {
        if (!alive_ || (shownOnly && !active_)) return;
        if (!visit(const_cast<Object&>(*this))) return;
        // Along the sibling links while the tree stays as it is; once a
        // visitor adds, removes or moves a node, by index (so children added
        // while walking are visited too).
        size_t i = 0;
        for (const Object* c = firstChild_; c; ++i) {
            if (c->nextSibling_) __builtin_prefetch(c->nextSibling_);
            uint64_t edits = treeEdits_.load(std::memory_order_relaxed);
            c->Walk(visit, shownOnly);
            if (edits != treeEdits_.load(std::memory_order_relaxed)) {
                for (++i; i < children_.size(); ++i) children_[i]->Walk(visit, shownOnly);
                return;
            }
            c = c->nextSibling_;
        }
    }

    // The first child and the next sibling: the children in order, without
    // reading the children list (which lies elsewhere on the heap).
    const Object* firstChild() const { return firstChild_; }
    const Object* nextSibling() const { return nextSibling_; }

    // The first live component of that role (not None), or null.
    Component* RoleComponent(ComponentRole role) const { return roles_[static_cast<size_t>(role) - 1]; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    // A type that names itself the base of a role (`using RoleBase = T;` and
    // `static constexpr ComponentRole kRole`) is read from the role handle.
    template <class T>
    T* GetComponent() const {
        if constexpr (RoleBaseType<T>) {
            return static_cast<T*>(RoleComponent(T::kRole));
        } else {
            for (const auto& c : components_)
                if (c->IsAlive())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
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
    // Re-reads the role handles from the live components after one left.
    void RefreshRoles();
    // Tells the children's transforms that this object's transform changed.
    void TransformReplaced();
    // Re-links the children in the order of children_.
    void LinkChildren();
    // Counts changes to any child list, so a walk sees a visitor's edits.
    static inline std::atomic<uint64_t> treeEdits_{0};
    Component*& RoleSlot(ComponentRole role) { return roles_[static_cast<size_t>(role) - 1]; }
    // What the frame walk reads of every node comes first, together.
    bool alive_ = true;  // the same as token_->alive, without the indirection
    bool active_ = true;
    std::array<Component*, kComponentRoles> roles_{};  // never a dead one
    Object* firstChild_ = nullptr;
    Object* nextSibling_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    Object* parent_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat
