#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// The phone-link dialog of the settings: checks the number, the code and the
// password typed twice, sends the link and, once accepted, keeps the phone
// account for the next login.
class SuvexUiGameSetPhoneRegister : public plat::Component {
public:
    static constexpr size_t PHONE_LENGTH = 11;
    static constexpr size_t PASSWORD_MIN = 6;
    static constexpr size_t PASSWORD_MAX = 18;

    plat::Ref<plat::Text> bgTitleText;
    plat::Ref<plat::Text> bgPhoneText;
    plat::Ref<plat::Text> bgVerificationCodeText;
    plat::Ref<plat::Text> bgPasswordText;
    plat::Ref<plat::Text> bgPasswordAgainText;
    plat::Ref<plat::InputField> phoneText;
    plat::Ref<plat::InputField> verificationCodeText;
    plat::Ref<plat::InputField> passwordText;
    plat::Ref<plat::InputField> passwordAgainText;
    plat::Ref<plat::Button> linkBtn;
    plat::Ref<plat::Button> verificationCodeBtn;
    plat::Ref<plat::Button> closeBtn;

    void Init();
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void VerificationCodeBtnClick();
    void LinkBtnClick();
    void LinkPhoneComplete();
    void LinkPhoneFail(int result);

    // The settings text of the first check the entries fail, 0 when all pass.
    static int CheckEntries(const std::string& phone, const std::string& code, const std::string& password,
                            const std::string& passwordAgain);

private:
    void ClearInputs();
    // What the accepted link keeps: the entries sent with it.
    std::string sentPhone_;
    std::string sentPassword_;
};
