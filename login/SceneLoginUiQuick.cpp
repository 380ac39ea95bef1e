#include "login/SceneLoginUiQuick.h"

#include "login/LoginFront.h"
#include "login/SDKMgr.h"
#include "login/SDKWeiXin.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginPhoneLogin.h"
#include "login/SceneLoginPhoneRegister.h"
#include "login/SceneLoginUi.h"
#include "shell/DataMgr.h"

namespace {

constexpr double STALE_WEIXIN_SECONDS = 29.0 * 86400;

SceneLoginUi* Ui() {
    SceneLogin* scene = LoginFront::Scene();
    return scene ? scene->ui.get() : nullptr;
}

std::string InputText(const plat::Ref<plat::InputField>& input) { return input ? input->text() : std::string(); }

// Sets the kind, then sends at once while a session is held, or opens the
// session behind the wait mask (the reply sends the login).
template <class F>
void StartRoad(SceneLogin::LoginType type, const char* maskText, F send) {
    if (!LoginFront::IsConnect()) return;
    if (SceneLogin* scene = LoginFront::Scene()) scene->loginType = type;
    if (LoginFront::HasSession()) {
        send();
        return;
    }
    LoginFront::OpenWaitMask(maskText);
    LoginFront::SendSessionOpen();
}

}  // namespace

void SceneLoginUiQuick::Init() {
    SetShown(clickTip, false);
    clickTipText->SetText(CLICK_TIP);
    SetShown(bgImg, false);
    userBtn->onClick.Set(SelfRef(), [this] { UserBtnClick(); });
    weiXinBtn->onClick.Set(SelfRef(), [this] { WeiXinBtnClick(); });
    fbBtn->onClick.Set(SelfRef(), [this] { FBBtnClick(); });
    phoneBtn->onClick.Set(SelfRef(), [this] { PhoneBtnClick(); });
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    if (SDKMgr* sdk = LoginFront::Sdk())
        sdk->hooks.showWeiXinBtn.Set(SelfRef(), [this](bool on) { SetShown(weiXinBtn, on); });
    SetUpState();
}

void SceneLoginUiQuick::SetLook(bool choice, const plat::Ref<plat::Button>& loginButton) {
    SetShown(clickTip, !choice);
    SetShown(bgImg, choice);
    SetShown(userBtn, choice);
    SetShown(phoneBtn, choice);
    SetShown(closeBtn, choice);
    SetShown(loginButton, choice);
}

void SceneLoginUiQuick::SetUpState() {
    SetShown(weiXinBtn, false);
    SetShown(fbBtn, false);
    SceneLogin* scene = LoginFront::Scene();
    DataMgr* data = LoginFront::Data();
    auto identity = LoginFront::Identity();
    auto account = LoginFront::Account();
    if (!scene || scene->isPasswordLogin || !data || !identity || !account) {
        Hide();
    } else {
        if (data->login->IsBackToSceneLogin()) {
            SetLook(true, fbBtn);
        } else if (identity->IsLoginTypePhone()) {
            SetLook(false, fbBtn);
        } else if (identity->IsLoginTypeWeiXin()) {
            bool stale =
                scene->currentDaySecond - account->GetWeiXinToken().access_token_expires_in >= STALE_WEIXIN_SECONDS;
            SetLook(stale, weiXinBtn);
        } else {
            SetLook(true, fbBtn);
        }
        Show();
    }
    // The WeChat button waits for the installed check's answer.
    SDKMgr* sdk = LoginFront::Sdk();
    if (sdk && sdk->weiXin)
        sdk->weiXin->IsInstalled();
    else
        SetShown(weiXinBtn, false);
}

void SceneLoginUiQuick::Show() {
    if (object()) object()->SetActive(true);
}

void SceneLoginUiQuick::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginUiQuick::UserBtnClick() {
    LoginFront::PlayBtnSound();
    StartRoad(SceneLogin::LoginType::QUICK_LOGIN, "登錄中", [this] { QuickLogin(); });
}

void SceneLoginUiQuick::WeiXinBtnClick() {
    LoginFront::PlayBtnSound();
    StartRoad(SceneLogin::LoginType::WEI_XIN, "登錄中", [this] { WeiXinLogin(); });
}

void SceneLoginUiQuick::FBBtnClick() {
    LoginFront::PlayBtnSound();
    StartRoad(SceneLogin::LoginType::FB, "登錄中", [] {
        if (SceneLoginUi* ui = Ui()) ui->FBLoginGo();
    });
}

void SceneLoginUiQuick::PhoneBtnClick() {
    LoginFront::PlayBtnSound();
    if (SceneLoginUi* ui = Ui())
        if (ui->phoneLogin) ui->phoneLogin->Show();
    Hide();
}

void SceneLoginUiQuick::CloseBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
}

void SceneLoginUiQuick::QuickLogin() {
    if (!LoginFront::HasSession()) return;
    auto account = LoginFront::Account();
    if (!account) return;
    LoginFront::SendQuickLogin(account->GetQuick());
}

void SceneLoginUiQuick::WeiXinLogin() {
    SDKMgr* sdk = LoginFront::Sdk();
    if (!sdk || !sdk->weiXin) return;
    LoginFront::OpenWaitMask("登錄中");
    sdk->weiXin->Login();
}

void SceneLoginUiQuick::WeiXinDataLogin() {
    auto account = LoginFront::Account();
    if (!account) return;
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::SendSDKLogin(LoginFront::Channel(), account->GetWeiXinUserInfo().unionid, "");
}

void SceneLoginUiQuick::PhoneLogin() {
    SceneLoginUi* ui = Ui();
    SceneLoginPhoneLogin* panel = ui ? ui->phoneLogin.get() : nullptr;
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::SendPhoneLogin(panel ? InputText(panel->phoneText) : "", panel ? InputText(panel->passwordText) : "",
                               "");
}

void SceneLoginUiQuick::PhoneRegister() {
    SceneLoginUi* ui = Ui();
    SceneLoginPhoneRegister* panel = ui ? ui->phoneRegister.get() : nullptr;
    LoginFront::OpenWaitMask("注册中");
    LoginFront::SendPhoneLogin(panel ? InputText(panel->phoneText) : "", panel ? InputText(panel->passwordText) : "",
                               panel ? InputText(panel->verificationCodeText) : "");
}

void SceneLoginUiQuick::PhoneDataLogin(const std::string& phoneNumber, const std::string& password) {
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::SendPhoneLogin(phoneNumber, password, "");
}

void SceneLoginUiQuick::QuickLoginComplete() {
    if (auto identity = LoginFront::Identity()) identity->QuickLogin();
}

void SceneLoginUiQuick::WeiXinLoginComplete() {
    if (auto identity = LoginFront::Identity()) identity->WeiXinLogin();
}

void SceneLoginUiQuick::WeiXinDataLoginComplete() { WeiXinLoginComplete(); }

void SceneLoginUiQuick::PhoneLoginComplete() {
    SceneLoginUi* ui = Ui();
    SceneLoginPhoneLogin* panel = ui ? ui->phoneLogin.get() : nullptr;
    if (auto account = LoginFront::Account(); account && panel)
        account->SavePhone(InputText(panel->phoneText), InputText(panel->passwordText));
    if (auto identity = LoginFront::Identity()) identity->PhoneLogin();
}

void SceneLoginUiQuick::PhoneRegisterComplete() {
    SceneLoginUi* ui = Ui();
    SceneLoginPhoneRegister* panel = ui ? ui->phoneRegister.get() : nullptr;
    if (auto account = LoginFront::Account(); account && panel)
        account->SavePhone(InputText(panel->phoneText), InputText(panel->passwordText));
    if (auto identity = LoginFront::Identity()) identity->PhoneLogin();
}

void SceneLoginUiQuick::PhoneDataLoginComplete() {
    if (auto identity = LoginFront::Identity()) identity->PhoneLogin();
}
