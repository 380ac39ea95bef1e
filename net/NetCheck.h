#pragma once

#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Task.h"

class NetMgr;

// The connection check: a 180-second timer (and focus changes) that would
// ping a host and report a network error after about 12 s without answer.
// The ping is off (isCheck false), so only the timer runs. Also holds the
// network-error path and its return to the LOGIN scene.
class NetCheck : public plat::Component {
public:
    static constexpr float kPeriod = 180.0f;

    explicit NetCheck(NetMgr* mgr) : mgr_(mgr) {}

    void Init() {
        isCheck = false;
        isStart = false;
        startTime = 0;
    }
    // The arming step: the timer runs from the current frame time.
    void Start();
    void Start(float now) {
        startTime = now;
        isStart = true;
    }
    void End() { isStart = false; }
    // The 180-second tick; NetMgr::Run performs the same steps itself.
    void Run(float time);
    // Starts the ping task when the ping is enabled.
    void CheckConnect();
    // The backend reports focus gained or lost.
    void OnApplicationFocus(bool focused) {
        (void)focused;
        CheckConnect();
    }
    plat::Task PingConnect();

    // Shows "網絡異常：" + reason + ",請檢查妳的網絡並點擊確定重新連接" and
    // returns to LOGIN on OK.
    void NetError(const std::string& reason);
    void BackToLogin();

    // Runs once, in the first frame the manager runs.
    void FirstFrame(float now) {
        if (firstFrameDone_) return;
        firstFrameDone_ = true;
        Start(now);
    }

    bool isCheck = false;
    bool isStart = false;
    float startTime = 0;
    int pingWaits = 0;
    // The host the ping would use (a setting).
    std::string checkHost = "8.8.8.8";
    // Hook: starts a ping of a host and returns its "answered?" test.
    std::function<std::function<bool()>(const std::string& host)> startPing;

private:
    NetMgr* mgr_;
    bool firstFrameDone_ = false;
};
