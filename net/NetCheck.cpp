/*
 * Times the periodic connection check and holds the way back to login after a network failure. An
 * unanswered ping ends in NetError, which tears the session down and opens a tip whose button
 * calls BackToLogin.
 */
#include "net/NetCheck.h"

#include "net/NetMgr.h"
#include "platform/core/FrameLoop.h"

void NetCheck::Start() { Start(mgr_ ? mgr_->Now() : 0.0f); }

void NetCheck::Run(float time) {
    if (!isStart || time - startTime < kPeriod) return;
    startTime = time;
    CheckConnect();
}

void NetCheck::CheckConnect() {
    if (!isCheck) return;
    plat::FrameLoop::Current().StartTask(lifeToken(), PingConnect());
}

plat::Task NetCheck::PingConnect() {
    std::function<bool()> answered = startPing ? startPing(checkHost) : nullptr;
    pingWaits = 0;
    for (;;) {
        if (answered && answered()) co_return;
        double until = plat::FrameLoop::Current().NowPrecise() + 1.0;
        co_await plat::WaitUntil([until] { return plat::FrameLoop::Current().NowPrecise() >= until; });
        // The count is 0 after the first second and 11 after the twelfth, which is when this gives
        // up.
        if (pingWaits > 10) {
            NetError("超时");
            co_return;
        }
        ++pingWaits;
    }
}

void NetCheck::NetError(const std::string& reason) {
    isStart = false;
    if (!mgr_) return;
    NetMgr::Hooks& hooks = mgr_->hooks;
    hooks.clearWaitMask();
    mgr_->heart.End();
    // With the phase back at NULL_, the next successful connect counts as the login one.
    mgr_->SetNetPhase(NetDef::NULL_);
    mgr_->Close();
    hooks.clearLoginSessionID();
    mgr_->dataNet->SetIsConnect(false);
    // The tip may outlive this object, so the token is tested before this is used.
    auto token = lifeToken();
    hooks.openTip("網絡異常：" + reason + ",請檢查妳的網絡並點擊確定重新連接", [this, token] {
        if (token->alive) BackToLogin();
    });
}

void NetCheck::BackToLogin() {
    if (!mgr_) return;
    NetMgr::Hooks& hooks = mgr_->hooks;
    hooks.clearWaitMask();
    if (mgr_->heart.isSuvex && mgr_->heart.isSuvex()) hooks.endSuvexGuide();
    hooks.openLoginScene();
}
