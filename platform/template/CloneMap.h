#pragma once

#include <unordered_map>

#include "platform/core/Object.h"

namespace plat {

// Source to copy, for objects and components of a duplicated subtree.
// References into the subtree are redirected to the copy; references outside
// it stay as they are.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }

    Object* Map(Object* o) const {
        auto it = objects_.find(o);
        return it == objects_.end() ? o : it->second;
    }
    Component* Map(Component* c) const {
        auto it = components_.find(c);
        return it == components_.end() ? c : it->second;
    }
    template <class T>
    Ref<T> MapRef(const Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return {};
        if constexpr (std::is_same_v<T, Object>) {
            return RefOf(Map(target));
        } else {
            return RefOf(static_cast<T*>(Map(static_cast<Component*>(target))));
        }
    }

private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace plat
