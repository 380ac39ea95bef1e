#include "platform/device/DesktopActivityBridge.h"

#include "platform/core/Log.h"

namespace plat {

DesktopActivityBridge::DesktopActivityBridge() = default;

DesktopActivityBridge::~DesktopActivityBridge() { token_->alive = false; }

void DesktopActivityBridge::Call(std::string_view method, const std::vector<std::string>& args) {
    Log("activity call: " + std::string(method));
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(method), args});
    if (auto it = automatic_.find(method); it != automatic_.end()) pending_.push_back(it->second);
}

void DesktopActivityBridge::Answer(std::string callback, std::string arg) {
    std::lock_guard lock(mutex_);
    pending_.emplace_back(std::move(callback), std::move(arg));
}

void DesktopActivityBridge::AnswerCallsWith(std::string method, std::string callback, std::string arg) {
    std::lock_guard lock(mutex_);
    automatic_[std::move(method)] = {std::move(callback), std::move(arg)};
}

void DesktopActivityBridge::Step() {
    std::vector<std::pair<std::string, std::string>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(pending_);
    }
    // Callbacks answered during delivery wait for the next step.
    for (const auto& [callback, arg] : due) Deliver(callback, arg);
}

void DesktopActivityBridge::AttachTo(FrameLoop& loop) {
    loop.AddTicker(token_, [this](float) { Step(); });
}

std::vector<DesktopActivityBridge::CallRecord> DesktopActivityBridge::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void DesktopActivityBridge::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace plat
