#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class SceneLogin;
class SceneLoginUiPassword;
class SceneLoginUiQuick;
class SceneLoginPhoneRegister;
class SceneLoginPhoneLogin;
class SceneLoginUiSDK;
class SceneLoginErrorTip;
class SceneLoginUiRegister;
class MyVideoPlayer;

// The login screen: the background video, a full-screen tap area, the login,
// Facebook and register buttons, and the panels that collect a login.
class SceneLoginUi : public plat::Component {
public:
    plat::Ref<plat::Button> bgBtn;
    plat::Ref<plat::Button> cancelAccountBtn;
    plat::Ref<plat::Button> LoginBtn;
    plat::Ref<plat::Button> FBLoginBtn;
    plat::Ref<plat::Button> RegBtn;
    plat::Ref<SceneLoginUiPassword> passwordLogin;
    plat::Ref<SceneLoginUiQuick> quickLogin;
    plat::Ref<SceneLoginPhoneRegister> phoneRegister;
    plat::Ref<SceneLoginPhoneLogin> phoneLogin;
    plat::Ref<SceneLoginUiSDK> sdkLogin;
    plat::Ref<SceneLoginErrorTip> errorTip;
    plat::Ref<SceneLoginUiRegister> passwordReg;
    plat::Ref<MyVideoPlayer> videoBg;

    void Init();
    void BgBtnClick() { CheckLogin(); }
    void CheckLogin();
    void LoginNormal();
    void LoginSDK();
    void FBLogin();
    void FBLoginGo();
    void RegBtnClick();
    void CancelAccountBtnClick();

private:
    void BuildBgVideo();
};
