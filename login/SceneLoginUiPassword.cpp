#include "login/SceneLoginUiPassword.h"

#include "login/LoginFront.h"
#include "login/SceneLogin.h"

void SceneLoginUiPassword::Init() {
    userNameText->SetText("");
    passwordText->SetText("");
    loginBtn->onClick.Set(SelfRef(), [this] { LoginBtnClick(); });
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    Hide();
}

void SceneLoginUiPassword::Show() {
    if (auto account = LoginFront::Account()) {
        userNameText->SetText(account->GetUser().value_or(""));
        passwordText->SetText(account->GetPassword().value_or(""));
    }
    if (object()) object()->SetActive(true);
}

void SceneLoginUiPassword::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginUiPassword::CloseBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
}

void SceneLoginUiPassword::LoginBtnClick() {
    LoginFront::PlayBtnSound();
    if (!LoginFront::IsConnect()) return;
    if (SceneLogin* scene = LoginFront::Scene()) scene->loginType = SceneLogin::LoginType::PASSWORD;
    if (!LoginFront::HasSession())
        LoginFront::SendSessionOpen();
    else
        Login();
}

void SceneLoginUiPassword::Login() {
    if (!LoginFront::HasSession()) return;
    LoginFront::SendLogin(userNameText ? userNameText->text() : std::string(),
                          passwordText ? passwordText->text() : std::string());
}

void SceneLoginUiPassword::LoginComplete() {
    if (auto account = LoginFront::Account())
        account->SaveAccount(userNameText ? userNameText->text() : std::string(),
                             passwordText ? passwordText->text() : std::string());
}
