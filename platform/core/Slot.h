#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Ref.h"

namespace plat {

// A single-slot callback. Setting replaces the previous one. The function is
// copied before it is called, so it may clear or replace the slot itself.
// Bound to a target, it is skipped once the target is destroyed.
template <class... Args>
class Slot {
public:
    using Fn = std::function<void(Args...)>;

    Slot() = default;
    Slot(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F, Args...> Slot(F fn) : fn_(std::move(fn)) {}

    Slot& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }
    template <class F>
    requires std::is_invocable_v<F, Args...> Slot& operator=(F fn) {
        fn_ = Fn(std::move(fn));
        guard_.reset();
        guarded_ = false;
        return *this;
    }

    // Calls fn only while the target is alive.
    template <class T, class F>
    void Set(const Ref<T>& target, F fn) {
        fn_ = Fn(std::move(fn));
        guard_ = target.token();
        guarded_ = true;
    }

    void Clear() {
        fn_ = nullptr;
        guard_.reset();
        guarded_ = false;
    }
    bool IsSet() const { return fn_ && Live(); }
    explicit operator bool() const { return IsSet(); }

    // Returns whether a live callback was called.
    bool operator()(Args... args) const {
        if (!IsSet()) return false;
        Fn copy = fn_;
        copy(std::forward<Args>(args)...);
        return true;
    }

private:
    bool Live() const {
        if (!guarded_) return true;
        auto token = guard_.lock();
        return token && token->alive;
    }
    Fn fn_;
    std::weak_ptr<LifeToken> guard_;
    bool guarded_ = false;
};

}  // namespace plat
