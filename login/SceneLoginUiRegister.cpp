#include "login/SceneLoginUiRegister.h"

#include "login/LoginFront.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiPassword.h"

void SceneLoginUiRegister::Init() {
    userNameText->SetText("");
    passwordText->SetText("");
    regBtn->onClick.Set(SelfRef(), [this] { RegBtnClick(); });
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    Hide();
}

void SceneLoginUiRegister::Show() {
    if (auto account = LoginFront::Account()) {
        userNameText->SetText(account->GetUser().value_or(""));
        passwordText->SetText(account->GetPassword().value_or(""));
    }
    if (object()) object()->SetActive(true);
}

void SceneLoginUiRegister::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginUiRegister::CloseBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
}

void SceneLoginUiRegister::RegBtnClick() {
    LoginFront::PlayBtnSound();
    if (LoginFront::IsConnect()) Reg();
}

void SceneLoginUiRegister::Reg() {
    if (!LoginFront::HasSession()) return;
    LoginFront::SendRegister(userNameText ? userNameText->text() : std::string(),
                             passwordText ? passwordText->text() : std::string());
}

void SceneLoginUiRegister::Login() {
    SceneLogin* scene = LoginFront::Scene();
    if (scene) scene->loginType = SceneLogin::LoginType::PASSWORD;
    if (!LoginFront::HasSession()) return;
    std::string user = userNameText ? userNameText->text() : std::string();
    std::string password = passwordText ? passwordText->text() : std::string();
    // The password panel's success step stores what it holds.
    if (scene && scene->ui && scene->ui->passwordLogin) {
        SceneLoginUiPassword& panel = *scene->ui->passwordLogin;
        if (panel.userNameText) panel.userNameText->SetText(user);
        if (panel.passwordText) panel.passwordText->SetText(password);
    }
    LoginFront::SendLogin(user, password);
}
