/*
 * Stands in for the host activity by recording calls and queuing callbacks to answer them. Call,
 * Answer and Step share the queues under one mutex; callbacks leave only through Step, which hands
 * them to the base class's Deliver. Login calls without an automatic answer are timed as well and
 * fail when their wait runs out. Living bridges are chained through previous_, so Current falls
 * back to the one before when the newest goes.
 */
#include "platform/device/DesktopActivityBridge.h"

#include "platform/core/Log.h"

namespace plat {

namespace {

DesktopActivityBridge* current = nullptr;
std::mutex currentMutex;

// The failure answer of a channel login call, or none for another call.
const char* LoginFailure(std::string_view method) {
    // A non-null result also marks the method as a login call, so an empty answer still counts as
    // one.
    if (method == "_WXLogin") return "-1";
    if (method == "FBLogin" || method == "sdk_login") return "";
    return nullptr;
}

}  // namespace

DesktopActivityBridge::DesktopActivityBridge() {
    std::lock_guard lock(currentMutex);
    previous_ = current;
    current = this;
}

DesktopActivityBridge::~DesktopActivityBridge() {
    // Ends the ticker added by AttachTo, whose lambda holds a plain this.
    token_->alive = false;
    std::lock_guard lock(currentMutex);
    if (current == this) current = previous_;
}

DesktopActivityBridge* DesktopActivityBridge::Current() {
    std::lock_guard lock(currentMutex);
    return current;
}

void DesktopActivityBridge::SetLoginTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    loginTimeout_ = seconds;
}

void DesktopActivityBridge::Call(std::string_view method, const std::vector<std::string>& args) {
    Log("activity call: " + std::string(method));
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(method), args});
    if (auto it = automatic_.find(method); it != automatic_.end()) {
        pending_.push_back(it->second);
    } else if (LoginFailure(method) && loginTimeout_ > 0) {
        // Call has no frame time at hand; -1 lets the next Step stamp the start.
        logins_.push_back({std::string(method), -1});
    }
}

void DesktopActivityBridge::Answer(std::string callback, std::string arg) {
    std::lock_guard lock(mutex_);
    // A login answer ends the wait of the login calls.
    if (callback == "LoginCallBack") logins_.clear();
    pending_.emplace_back(std::move(callback), std::move(arg));
}

void DesktopActivityBridge::AnswerCallsWith(std::string method, std::string callback, std::string arg) {
    std::lock_guard lock(mutex_);
    automatic_[std::move(method)] = {std::move(callback), std::move(arg)};
}

void DesktopActivityBridge::Step(double now) {
    std::vector<std::pair<std::string, std::string>> due;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but delivered after it is released, since a receiver may use
        // Call or Answer, which lock the same non-recursive mutex.
        due.swap(pending_);
        for (auto it = logins_.begin(); it != logins_.end();) {
            // With a timeout of 3, a call first seen at 10.0 fails in the first step at 13.0 or
            // later.
            if (it->since < 0) it->since = now;
            if (now - it->since >= loginTimeout_) {
                Log("activity call: " + it->method + " unanswered, failing it");
                due.emplace_back("LoginCallBack", LoginFailure(it->method));
                it = logins_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Callbacks answered during delivery wait for the next step.
    for (const auto& [callback, arg] : due) Deliver(callback, arg);
}

void DesktopActivityBridge::AttachTo(FrameLoop& loop) {
    loop.AddTicker(token_, [this](float now) { Step(now); });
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
