#pragma once

#include <memory>

namespace plat {

// Shared liveness flag of an object or component. The owner flips it on
// destroy; handles keep the flag itself alive, never the owner.
struct LifeToken {
    bool alive = true;
};

// Weak handle to an object or component that reads as none once the target
// is destroyed, even before its memory is freed at the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, std::shared_ptr<LifeToken> token) : target_(target), token_(std::move(token)) {
        if (!target_) token_.reset();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    T* get() const { return (token_ && token_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        target_ = nullptr;
        token_.reset();
    }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Handle to the same target viewed as a derived type, or none.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>(cast, token_) : Ref<U>();
    }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace plat
