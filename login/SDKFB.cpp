#include "login/SDKFB.h"

#include "login/SDKMgr.h"
#include "platform/core/Log.h"
#include "platform/device/ActivityBridge.h"
#include "shell/DataLoginDef.h"

void SDKFB::Login() {
    if (currentActivity) currentActivity->Call("FBLogin");
}

void SDKFB::LoginCallBack(const std::string& text) {
    // The text is the player's login identity: it stays out of the log.
    plat::Log("FB LoginCallBack : ");
    if (SDKMgr* mgr = mgr_.get()) mgr->SendSDKLogin(DataLoginDef::PLATFORM_TYPE_FB, text, "");
}

void SDKFB::LoginWithFB() { plat::Log("FBunionid :: public_profile"); }
