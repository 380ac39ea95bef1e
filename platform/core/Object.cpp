/*
 * Implements the scene tree, in which a parent owns its children and an object owns its
 * components. Each edit of a child list also keeps the sibling links and the edit counter in step,
 * since Walk relies on both. Destruction has two stages: hooks run and handles go dead at once,
 * while the memory waits in the dead lists until FreeDestroyed. Role slots are updated along the
 * way so that they point only to live components.
 */
#include "platform/core/Object.h"

#include <algorithm>

namespace plat {

namespace {
// Destroyed objects and components wait here until the end of the frame.
std::vector<std::unique_ptr<Object>>& DeadObjects() {
    static std::vector<std::unique_ptr<Object>> dead;
    return dead;
}
std::vector<std::unique_ptr<Component>>& DeadComponents() {
    static std::vector<std::unique_ptr<Component>> dead;
    return dead;
}
}  // namespace

bool Component::IsActiveInTree() const { return IsAlive() && object_ && object_->IsActiveInTree(); }

// Does nothing before the component is attached or once it is dead.
void Component::Destroy() {
    if (object_ && IsAlive()) object_->DestroyComponent(this);
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // A live object being freed directly (its owner went away) still tells
    // its components and handles first.
    if (alive_) MarkDead();
    // Components first, then children, while the rest of this object is whole.
    components_.clear();
    firstChild_ = nullptr;
    children_.clear();
}

bool Object::IsActiveInTree() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_ || !o->alive_) return false;
    return true;
}

// A root gives 0; -1 means the parent's list does not hold this object.
int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

Object* Object::AddChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }

// The child must not be null or still belong to another parent; it is linked in before its
// transform is told, so the hook sees the new parent.
Object* Object::AddChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->parent_ = this;
    raw->nextSibling_ = nullptr;
    if (children_.empty())
        firstChild_ = raw;
    else
        children_.back()->nextSibling_ = raw;
    children_.push_back(std::move(child));
    treeEdits_.fetch_add(1, std::memory_order_relaxed);
    if (Component* t = raw->RoleComponent(ComponentRole::Transform)) t->OnHierarchyChanged();
    return raw;
}

std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Ownership is taken out before the erase, which would otherwise free this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_->LinkChildren();
    parent_ = nullptr;
    nextSibling_ = nullptr;
    if (Component* t = RoleComponent(ComponentRole::Transform)) t->OnHierarchyChanged();
    return self;
}

void Object::SetParent(Object* newParent) {
    // A root is refused because its parent does not own it: Detach would return null, and AddChild
    // needs an object.
    if (newParent == parent_ || !newParent || !parent_) return;
    for (Object* o = newParent; o; o = o->parent_)
        if (o == this) return;  // would make a cycle
    // The transform is told twice, first with no parent and then with the new one.
    newParent->AddChild(Detach());
}

// The index is the place in the final order, with larger values cut to the last. Moving B to 2 in
// A B C D leaves A C D after the erase and A C B D after the insert.
void Object::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int current = SiblingIndex();
    if (current < 0) return;
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + static_cast<long>(index), std::move(self));
    parent_->LinkChildren();
}

void Object::LinkChildren() {
    firstChild_ = children_.empty() ? nullptr : children_.front().get();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->nextSibling_ = i + 1 < children_.size() ? children_[i + 1].get() : nullptr;
    // A walk in progress compares this counter to notice that its sibling links may be out of
    // date.
    treeEdits_.fetch_add(1, std::memory_order_relaxed);
}

void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

// For "a/b" the first pass looks for "a" and leaves "b", and the second returns its match or null.
// Hidden children are found too. There is no backtracking: if the first live "a" lacks "b", a
// second "a" is not tried.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : node->children_)
            if (c->alive_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next || slash == std::string_view::npos) return const_cast<Object*>(next);
        node = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

Object* Object::FindDeep(std::string_view name, bool shownOnly) const {
    for (const auto& c : children_) {
        // A skipped child hides its whole subtree from the search; this object's own flags are not
        // tested.
        if (!c->alive_ || (shownOnly && !c->active_)) continue;
        if (c->name_ == name) return c.get();
        if (Object* found = c->FindDeep(name, shownOnly)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    if (raw->role_ != ComponentRole::None) {
        Component*& slot = RoleSlot(raw->role_);
        // The first component of a role keeps the slot; a later one takes over only when
        // RefreshRoles runs after the first is destroyed.
        if (!slot) {
            slot = raw;
            if (raw->role_ == ComponentRole::Transform) TransformReplaced();
        }
    }
    // Runs last, so the hook can already use object() and the role slots.
    raw->OnAttach();
    return raw;
}

void Object::RefreshRoles() {
    // The old handle is kept for comparison, so the children's transforms are told only when the
    // slot really changes. Destroying a second, unused transform tells nobody.
    Component* transform = RoleComponent(ComponentRole::Transform);
    roles_ = {};
    for (const auto& c : components_)
        if (c->alive_ && c->role_ != ComponentRole::None) {
            Component*& slot = RoleSlot(c->role_);
            if (!slot) slot = c.get();
        }
    if (RoleComponent(ComponentRole::Transform) != transform) TransformReplaced();
}

void Object::TransformReplaced() {
    for (const auto& child : children_)
        if (Component* t = child->RoleComponent(ComponentRole::Transform)) t->OnHierarchyChanged();
}

void Object::DestroyComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    // Membership is tested by address first, so a pointer that is not in the list is never read.
    if (it == components_.end() || !component->IsAlive()) return;
    // The hook runs while the component still reads as alive; its handles go dead right after.
    component->OnDestroy();
    component->MarkDead();
    // Find again: OnDestroy may have added or removed components.
    it = std::find_if(components_.begin(), components_.end(),
                      [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        // Parking it keeps the memory valid for callers still inside the component and for the
        // role_ read below.
        DeadComponents().push_back(std::move(*it));
        components_.erase(it);
    }
    if (component->role_ != ComponentRole::None) RefreshRoles();
}

// Works from the top down: this object's components get their hooks while it is still alive, then
// it goes dead, then the children follow. A child's OnDestroy therefore finds its parent already
// dead.
void Object::MarkDead() {
    if (!alive_) return;
    // Goes by index and reads the size anew each time, because OnDestroy may add components, which
    // are then marked dead too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        c->OnDestroy();
        c->MarkDead();
        // A role handle never reads a dead component, even from the
        // OnDestroy of the ones after it.
        if (c->role_ != ComponentRole::None && RoleSlot(c->role_) == c) RoleSlot(c->role_) = nullptr;
    }
    alive_ = false;
    token_->alive = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDead();
}

void Object::Destroy() {
    if (!alive_) return;
    // Comes before Detach, so the hooks still see the parent. It also empties the Transform slot,
    // so Detach does not report a hierarchy change.
    MarkDead();
    std::unique_ptr<Object> self = Detach();
    // A root (no parent) is owned by someone else; it is only marked dead.
    if (self) DeadObjects().push_back(std::move(self));
}

void Object::FreeDestroyed() {
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!DeadObjects().empty() || !DeadComponents().empty()) {
        // The lists are moved out first, so destructors that destroy more add to the emptied lists
        // and not to the one being cleared; the next pass picks those up.
        auto objects = std::move(DeadObjects());
        DeadObjects().clear();
        auto components = std::move(DeadComponents());
        DeadComponents().clear();
        objects.clear();
        components.clear();
    }
}

// A destroyed subtree counts once, since its children stay inside the object that was destroyed.
size_t Object::PendingDestroyed() { return DeadObjects().size() + DeadComponents().size(); }

}  // namespace plat
