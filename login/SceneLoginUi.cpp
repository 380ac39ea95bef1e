#include "login/SceneLoginUi.h"

#include "login/LoginFront.h"
#include "login/SDKFB.h"
#include "login/SDKMgr.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginErrorTip.h"
#include "login/SceneLoginPhoneLogin.h"
#include "login/SceneLoginPhoneRegister.h"
#include "login/SceneLoginResources.h"
#include "login/SceneLoginUiPassword.h"
#include "login/SceneLoginUiQuick.h"
#include "login/SceneLoginUiRegister.h"
#include "login/SceneLoginUiSDK.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/MyVideoPlayer.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

constexpr double STALE_WEIXIN_SECONDS = 29.0 * 86400;

}  // namespace

void SceneLoginUi::Init() {
    passwordLogin->Init();
    quickLogin->Init();
    phoneRegister->Init();
    phoneLogin->Init();
    sdkLogin->Hide();
    if (object()) {
        errorTip = plat::RefOf(object()->GetComponent<SceneLoginErrorTip>());
        if (!errorTip) errorTip = plat::RefOf(object()->AddComponent<SceneLoginErrorTip>());
    }
    passwordReg->Init();

    bgBtn->onClick.Set(SelfRef(), [this] { BgBtnClick(); });
    LoginBtn->onClick.Set(SelfRef(), [this] { BgBtnClick(); });
    FBLoginBtn->onClick.Set(SelfRef(), [this] { FBLogin(); });
    RegBtn->onClick.Set(SelfRef(), [this] { RegBtnClick(); });
    cancelAccountBtn->onClick.Set(SelfRef(), [this] { CancelAccountBtnClick(); });

    DataMgr* data = LoginFront::Data();
    SetShown(cancelAccountBtn, data && data->gameList->IsShowTestObj());

    if (Kelvaro::sceneMgr) {
        if (Kelvaro::sceneMgr->tip) Kelvaro::sceneMgr->tip->Clear();
        if (Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->SetData(object(), -1);
    }
    BuildBgVideo();

    // The Tolv SDK's login text goes to the SDK panel while this screen exists.
    if (SDKMgr* sdk = LoginFront::Sdk(); sdk && sdkLogin)
        sdk->hooks.sdkLoginComplete.Set(sdkLogin, [panel = sdkLogin](const std::string& text) {
            if (panel) panel->SDKLoginComplete(text);
        });

    if (LoginFront::Channel() != 1) {
        quickLogin->Hide();
        sdkLogin->Show();
    }
}

void SceneLoginUi::BuildBgVideo() {
    SceneLogin* scene = LoginFront::Scene();
    if (!scene || !scene->resources || !scene->resources->bgVideo) return;
    videoBg = plat::RefOf(SceneMgr::BuildBackgroundVideo(object()));
    if (!videoBg) return;
    videoBg->SetVideoClip(scene->resources->bgVideo, true, -1, -1);
    videoBg->Play();
}

void SceneLoginUi::CheckLogin() {
    if (LoginFront::Channel() == 1)
        LoginNormal();
    else
        LoginSDK();
}

void SceneLoginUi::LoginNormal() {
    SceneLogin* scene = LoginFront::Scene();
    auto identity = LoginFront::Identity();
    auto account = LoginFront::Account();
    if (!scene || !identity || !account) return;
    if (scene->isPasswordLogin) {
        passwordLogin->Show();
        return;
    }
    if (identity->IsLoginTypeWeiXin()) {
        WeiXinToken token = account->GetWeiXinToken();
        if (scene->currentDaySecond - token.access_token_expires_in >= STALE_WEIXIN_SECONDS) {
            quickLogin->Show();
            return;
        }
        if (!LoginFront::IsConnect()) return;
        scene->loginType = SceneLogin::LoginType::WEI_XIN_DATA;
        if (LoginFront::HasSession()) {
            quickLogin->WeiXinDataLogin();
        } else {
            LoginFront::OpenWaitMask("登錄中");
            LoginFront::SendSessionOpen();
        }
        return;
    }
    if (identity->IsLoginTypePhone()) {
        std::string number = account->GetPhoneNumber().value_or("");
        std::string password = account->GetPhonePassword().value_or("");
        if (number.empty() || password.empty()) {
            quickLogin->Show();
            return;
        }
        if (!LoginFront::IsConnect()) return;
        scene->loginType = SceneLogin::LoginType::PHONE_DATA;
        if (LoginFront::HasSession()) {
            quickLogin->PhoneDataLogin(number, password);
        } else {
            LoginFront::OpenWaitMask("登錄中");
            LoginFront::SendSessionOpen();
        }
        return;
    }
    // QUICK or anything else.
    quickLogin->Show();
}

void SceneLoginUi::LoginSDK() { sdkLogin->SDKLogin(); }

void SceneLoginUi::FBLogin() {
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::PlayBtnSound();
    // A failed connect is reported by the network manager's message page.
    if (!LoginFront::IsConnect()) return;
    SceneLogin* scene = LoginFront::Scene();
    if (scene) scene->loginType = SceneLogin::LoginType::FB;
    if (!LoginFront::HasSession())
        LoginFront::SendSessionOpen();
    else
        FBLoginGo();
}

void SceneLoginUi::FBLoginGo() {
    SDKMgr* sdk = LoginFront::Sdk();
    if (sdk && sdk->fb) sdk->fb->Login();
}

void SceneLoginUi::RegBtnClick() {
    if (!LoginFront::HasSession()) LoginFront::SendSessionOpen();
    passwordReg->Show();
}

void SceneLoginUi::CancelAccountBtnClick() {
    if (DataMgr* data = LoginFront::Data()) data->ClearLoginData();
    quickLogin->SetUpState();
}
