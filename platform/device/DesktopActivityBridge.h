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
class DesktopActivityBridge : public ActivityBridge {
public:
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
    // Delivers the queued callbacks in order (main thread).
    void Step();
    void AttachTo(FrameLoop& loop);

    std::vector<CallRecord> Calls() const;
    void ClearCalls();

private:
    mutable std::mutex mutex_;
    std::vector<CallRecord> calls_;
    std::vector<std::pair<std::string, std::string>> pending_;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> automatic_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat
