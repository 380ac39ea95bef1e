#include "login/SceneLoginPhoneRegister.h"

#include "login/LoginFront.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginPhoneLogin.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiQuick.h"
#include "platform/ui/Utf8.h"

namespace {

SceneLoginUi* Ui() {
    SceneLogin* scene = LoginFront::Scene();
    return scene ? scene->ui.get() : nullptr;
}

}  // namespace

std::optional<std::string> SceneLoginPhoneRegister::CheckInput(std::string_view phone, std::string_view code,
                                                               std::string_view password,
                                                               std::string_view passwordAgain) {
    const size_t phoneLength = plat::Utf8Length(phone);
    const size_t passwordLength = plat::Utf8Length(password);
    if (phoneLength > 0 && phoneLength <= 10) return "手机号不足11位";
    if (phoneLength >= 12) return "手机号大于11位";
    if (phoneLength == 0) return "手机号不能为空";
    if (code.empty()) return "验证码不能为空";
    if (password.empty()) return "密码不能为空";
    if (passwordAgain.empty()) return "重复密码不能为空";
    if (passwordLength <= 5) return "密码不能小于6位";
    if (passwordLength >= 19) return "密码不能大于18位";
    if (password != passwordAgain) return "重复密码不正确";
    return std::nullopt;
}

void SceneLoginPhoneRegister::ClearInputs() {
    for (auto* input : {&phoneText, &verificationCodeText, &passwordText, &passwordAgainText})
        if (*input) (*input)->SetText("");
}

void SceneLoginPhoneRegister::Init() {
    ClearInputs();
    registerBtn->onClick.Set(SelfRef(), [this] { RegisterBtnClick(); });
    verificationCodeBtn->onClick.Set(SelfRef(), [this] { VerificationCodeBtnClick(); });
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    phoneLoginBtn->onClick.Set(SelfRef(), [this] { PhoneLoginBtnClick(); });
    Hide();
}

void SceneLoginPhoneRegister::Show() {
    ClearInputs();
    if (object()) object()->SetActive(true);
}

void SceneLoginPhoneRegister::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginPhoneRegister::RegisterBtnClick() {
    LoginFront::PlayBtnSound();
    auto text = [](const plat::Ref<plat::InputField>& input) { return input ? input->text() : std::string(); };
    if (auto failure =
            CheckInput(text(phoneText), text(verificationCodeText), text(passwordText), text(passwordAgainText))) {
        LoginFront::OpenTip(*failure);
        return;
    }
    if (!LoginFront::IsConnect()) return;
    if (SceneLogin* scene = LoginFront::Scene()) scene->loginType = SceneLogin::LoginType::PHONE_REGISTER;
    if (LoginFront::HasSession()) {
        if (SceneLoginUi* ui = Ui())
            if (ui->quickLogin) ui->quickLogin->PhoneRegister();
        return;
    }
    LoginFront::OpenWaitMask("注册中");
    LoginFront::SendSessionOpen();
}

void SceneLoginPhoneRegister::VerificationCodeBtnClick() { LoginFront::PlayBtnSound(); }

void SceneLoginPhoneRegister::CloseBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
}

void SceneLoginPhoneRegister::PhoneLoginBtnClick() {
    LoginFront::PlayBtnSound();
    Hide();
    if (SceneLoginUi* ui = Ui())
        if (ui->phoneLogin) ui->phoneLogin->Show();
}
