#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The phone-login panel: phone number and (masked) password.
class SceneLoginPhoneLogin : public plat::Component {
public:
    plat::Ref<plat::InputField> phoneText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> loginBtn;
    plat::Ref<plat::Button> registerBtn;
    plat::Ref<plat::Button> forgetBtn;

    void Init();
    void Show();
    void Hide();
    void LoginBtnClick();
    void RegisterBtnClick();
    void ForgetBtnClick();
    void CloseBtnClick();
};
