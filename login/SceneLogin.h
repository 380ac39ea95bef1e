#pragma once

#include "platform/template/AssetResolver.h"
#include "shell/SceneBehaviour.h"

class SceneLoginResources;
class SceneLoginUi;

// The LOGIN scene: connects to the login server, opens a login session when
// none is held, sends the login of the kind the player chose once the
// session is open and, after a successful reply, moves on to the start
// screen of the only game or to the game list.
class SceneLogin : public SceneBehaviour {
public:
    enum class LoginType {
        NULL_ = 0,
        PASSWORD = 1,
        QUICK_LOGIN = 2,
        WEI_XIN = 3,
        WEI_XIN_DATA = 4,
        PHONE = 5,
        PHONE_REGISTER = 6,
        PHONE_DATA = 7,
        FB = 8,
    };
    // The screen's template, built under the scene when the scene's own
    // template carries no login screen.
    static constexpr const char* UI_TEMPLATE = "scene_login_ui";
    // Shown when the session-open reply carries no session id.
    static constexpr const char* SESSION_OPEN_FAIL_TEXT = "登录失败：无法打开登录会话，请重试";

    plat::Ref<SceneLoginResources> resources;
    plat::Ref<SceneLoginUi> ui;
    plat::TemplatePtr uiObj;
    LoginType loginType = LoginType::NULL_;
    bool isPasswordLogin = true;
    double currentDaySecond = 0;

    void OnOpenScene(int stroyID) override;

    void Init();
    void Connect();
    void ConnectSuccess();
    void SessionOpen();
    // The session-open reply carried no session id: the wait mask goes and
    // the player is told, so that the login can be tried again.
    void SessionOpenFail();
    void LoginComplete();

    bool IsPasswordLogin() const { return isPasswordLogin; }
    double GetCurrentDaySecond() const { return currentDaySecond; }

    void LoginTypePassword() { loginType = LoginType::PASSWORD; }
    void LoginTypeQuick() { loginType = LoginType::QUICK_LOGIN; }
    void LoginTypeWeiXin() { loginType = LoginType::WEI_XIN; }
    void LoginTypeWeiXinData() { loginType = LoginType::WEI_XIN_DATA; }
    void LoginTypePhone() { loginType = LoginType::PHONE; }
    void LoginTypePhoneRegister() { loginType = LoginType::PHONE_REGISTER; }
    void LoginTypePhoneData() { loginType = LoginType::PHONE_DATA; }
    void LoginTypeFB() { loginType = LoginType::FB; }

    void Run(float time) { (void)time; }
    void Destroy() {}

private:
    void BuildUi();
};
