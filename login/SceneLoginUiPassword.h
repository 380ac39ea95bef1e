#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The password panel: user name and (masked) password, pre-filled with the
// last successful password login.
class SceneLoginUiPassword : public plat::Component {
public:
    plat::Ref<plat::InputField> userNameText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::Button> loginBtn;
    plat::Ref<plat::Button> closeBtn;

    void Init();
    void Show();
    void Hide();
    void CloseBtnClick();
    void LoginBtnClick();
    // Sends the login (only while a login session is held).
    void Login();
    // Remembers the account after a successful login.
    void LoginComplete();
};
