#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

// The phone-registration panel: phone number, verification code and the
// password typed twice (masked), checked before anything is sent.
class SceneLoginPhoneRegister : public plat::Component {
public:
    plat::Ref<plat::InputField> phoneText;
    plat::Ref<plat::InputField> verificationCodeText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::InputField> passwordAgainText;
    plat::Ref<plat::Button> registerBtn;
    plat::Ref<plat::Button> verificationCodeBtn;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> phoneLoginBtn;

    void Init();
    void Show();
    void Hide();
    void RegisterBtnClick();
    void VerificationCodeBtnClick();
    void CloseBtnClick();
    void PhoneLoginBtnClick();

    // The text of the first failing input check, none when all pass.
    // Lengths count characters.
    static std::optional<std::string> CheckInput(std::string_view phone, std::string_view code,
                                                 std::string_view password, std::string_view passwordAgain);

private:
    void ClearInputs();
};
