#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/device/ActivityBridge.h"

namespace plat {

// The bridge on a desktop, where there is no activity: a call is logged by
// name only (arguments may carry order ids and prices) and recorded; tests
// and the automation script answer with callbacks, which are delivered on
// the main thread at the next Step.
//
// A channel login call ("FBLogin", "sdk_login", "_WXLogin") that nothing
// answers within the login timeout gets the channel's failure answer, so
// its road ends instead of leaving the wait mask up: LoginCallBack with
// "-1" for WeChat (refused), with an empty identity for Facebook and Tolv
// (which the login server refuses). Any answer queued first cancels it.
class DesktopActivityBridge : public ActivityBridge {
public:
    static constexpr double kLoginTimeoutSeconds = 3;

    struct CallRecord {
        std::string method;
        std::vector<std::string> args;
    };

    DesktopActivityBridge();
    ~DesktopActivityBridge() override;

    using ActivityBridge::Call;
    void Call(std::string_view method, const std::vector<std::string>& args) override;

    // Queues a callback; any thread.
    void Answer(std::string callback, std::string arg);
    // From now on, each call of `method` is answered with this callback.
    void AnswerCallsWith(std::string method, std::string callback, std::string arg);
    // Delivers the queued callbacks in order (main thread), and the failure
    // answers of login calls left unanswered until `now` (frame time).
    void Step(double now = 0);
    void AttachTo(FrameLoop& loop);
    // Seconds a login call waits for an answer (0 or less: forever).
    void SetLoginTimeout(double seconds);

    // The bridge of this process, for the automation script (the last one
    // created that still lives), or null.
    static DesktopActivityBridge* Current();

    std::vector<CallRecord> Calls() const;
    void ClearCalls();

private:
    mutable std::mutex mutex_;
    std::vector<CallRecord> calls_;
    std::vector<std::pair<std::string, std::string>> pending_;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> automatic_;
    struct WaitingLogin {
        std::string method;
        double since = -1;  // frame time of the first step after the call
    };
    std::vector<WaitingLogin> logins_;
    double loginTimeout_ = kLoginTimeoutSeconds;
    DesktopActivityBridge* previous_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat
