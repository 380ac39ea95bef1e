#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The account-registration panel; after a successful registration it logs
// in with the same entries.
class SceneLoginUiRegister : public plat::Component {
public:
    plat::Ref<plat::InputField> userNameText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::Button> regBtn;
    plat::Ref<plat::Button> closeBtn;

    void Init();
    void Show();
    void Hide();
    void CloseBtnClick();
    void RegBtnClick();
    void Reg();
    // After a successful registration (the register reply).
    void Login();
};
