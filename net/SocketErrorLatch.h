#pragma once

#include <mutex>
#include <string>

// The socket-error text shared by the main and listener threads. The last
// writer wins; ClearIf clears only the text that was read, so a failure
// latched meanwhile is not lost.
class SocketErrorLatch {
public:
    void Set(std::string text) {
        std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }
    std::string Get() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void ClearIf(const std::string& seen) {
        std::lock_guard lock(mutex_);
        if (text_ == seen) text_.clear();
    }
    void Reset() { Set({}); }

private:
    mutable std::mutex mutex_;
    std::string text_;
};
