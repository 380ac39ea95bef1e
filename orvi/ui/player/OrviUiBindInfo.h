#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The home screen's account-binding panel: an account name and a password
// the server binds to the player once. The device remembers the binding:
// the state and the account in the preference store, the password only in
// the protected store. The password field always masks its text.
class OrviUiBindInfo : public plat::Component {
public:
    static constexpr const char* BIND_ACC_STATE = "BindAccState";
    static constexpr const char* BIND_ACCOUNT = "BindAccount";
    static constexpr const char* BIND_PASS = "BindPass";
    static constexpr const char* REBIND_TIP = "不可重複綁定";
    static constexpr const char* DONE_TIP = "綁定成功";

    plat::Ref<plat::InputField> userNameText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::Button> bindBtn;
    plat::Ref<plat::Button> closeBtn;

    void Init();
    void Open();
    void Close();
    void BindOK();
    void BindBtnClick();

    // Moves a password kept in the clear in the preference store into the
    // protected store; the plain copy goes only once the protected one is
    // stored.
    static void MovePlainPassword();

private:
    // What the last request sent; the reply binds these.
    std::string sentAccount_;
    std::string sentPassword_;
    bool sent_ = false;
};
