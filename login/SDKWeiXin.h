#pragma once

#include <cstdint>
#include <string>

#include "login/WeiXinChargeOrder.h"
#include "login/WeiXinPrepayInfo.h"
#include "login/WeiXinToken.h"
#include "login/WeiXinUserInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class SDKMgr;

namespace plat {
class ActivityBridge;
}

// The WeChat channel: the login through the open platform's OAuth, WeChat
// pay, share, link and the installed check.
class SDKWeiXin : public plat::Component {
public:
    static constexpr int REFRESH_TOKEN_EXPIRES_DAY = 29;
    // Shown when the WeChat user could not be read after the login.
    static constexpr const char* LOGIN_FAIL_TIP = "登录失败：微信";

    explicit SDKWeiXin(plat::Ref<SDKMgr> mgr);

    plat::ActivityBridge* currentActivity = nullptr;
    // The application id and secret, from the settings.
    const std::string APP_ID;
    const std::string APP_SECRET;

    void Init(plat::ActivityBridge* activity) { currentActivity = activity; }

    void Login();
    void IsInstalled();
    void Share();
    void Link();
    void Pay(const WeiXinPrepayInfo& info);

    void WeiXinLoginCallBack(const std::string& text);
    void WeiXinPayCallBack(const std::string& text);
    void WeiXinInstalledCallBack(const std::string& text);
    void WeiXinLinkCallBack(const std::string& text) { (void)text; }
    void WeiXinShareCallBack(const std::string& text) { (void)text; }

    plat::Task WeiXinLoginGetToken(std::string code);
    plat::Task WerXinGetUserInfo();
    void GetChargeOrder(const std::string& payID, int32_t price, const std::string& equipName, int32_t buyID);
    plat::Task WeiXinGetChargeOrder(WeiXinChargeOrder order);

private:
    plat::Ref<SDKMgr> mgr_;
};
