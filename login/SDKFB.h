#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class SDKMgr;

namespace plat {
class ActivityBridge;
}

// The Facebook channel: the login through the activity, then the SDK login
// on the login server with the Facebook user id.
class SDKFB : public plat::Component {
public:
    explicit SDKFB(plat::Ref<SDKMgr> mgr) : mgr_(std::move(mgr)) {}

    plat::ActivityBridge* currentActivity = nullptr;

    void Init(plat::ActivityBridge* activity) { currentActivity = activity; }
    void Login();
    // The user id the native side answered with.
    void LoginCallBack(const std::string& text);

    void LoginWithFB();
    void InitCallback() {}
    void LogOutFB() {}
    void LoginWithFBLocal() {}

private:
    plat::Ref<SDKMgr> mgr_;
};
