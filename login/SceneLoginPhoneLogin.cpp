#include "login/SceneLoginPhoneLogin.h"

#include "login/LoginFront.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginPhoneRegister.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiQuick.h"

namespace {

SceneLoginUi* Ui() {
    SceneLogin* scene = LoginFront::Scene();
    return scene ? scene->ui.get() : nullptr;
}

}  // namespace

void SceneLoginPhoneLogin::Init() {
    phoneText->SetText("");
    passwordText->SetText("");
    registerBtn->onClick.Set(SelfRef(), [this] { RegisterBtnClick(); });
    forgetBtn->onClick.Set(SelfRef(), [this] { ForgetBtnClick(); });
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    loginBtn->onClick.Set(SelfRef(), [this] { LoginBtnClick(); });
    SetShown(forgetBtn, false);
    Hide();
}

void SceneLoginPhoneLogin::Show() {
    if (auto account = LoginFront::Account()) {
        phoneText->SetText(account->GetPhoneNumber().value_or(""));
        passwordText->SetText(account->GetPhonePassword().value_or(""));
    }
    if (object()) object()->SetActive(true);
}

void SceneLoginPhoneLogin::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginPhoneLogin::LoginBtnClick() {
    LoginFront::PlayBtnSound();
    if (!LoginFront::IsConnect()) return;
    SceneLogin* scene = LoginFront::Scene();
    if (scene) scene->loginType = SceneLogin::LoginType::PHONE;
    if (LoginFront::HasSession()) {
        if (SceneLoginUi* ui = Ui())
            if (ui->quickLogin) ui->quickLogin->PhoneLogin();
        return;
    }
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::SendSessionOpen();
}

void SceneLoginPhoneLogin::RegisterBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
    if (SceneLoginUi* ui = Ui())
        if (ui->phoneRegister) ui->phoneRegister->Show();
}

void SceneLoginPhoneLogin::ForgetBtnClick() { LoginFront::PlayBtnSound(); }

void SceneLoginPhoneLogin::CloseBtnClick() {
    LoginFront::PlayBtnSound();
    if (SceneLoginUi* ui = Ui())
        if (ui->quickLogin) ui->quickLogin->Show();
    Hide();
}
