#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The quick panel: guest, WeChat and Facebook logins, the way to the phone
// panels and the prompt to tap the screen for a stored login. It also owns
// the senders and success steps of those roads.
class SceneLoginUiQuick : public plat::Component {
public:
    static constexpr const char* CLICK_TIP = "點擊任意位置登錄";

    plat::Ref<plat::Object> clickTip;
    plat::Ref<plat::Text> clickTipText;
    plat::Ref<plat::Object> bgImg;
    plat::Ref<plat::Button> userBtn;
    plat::Ref<plat::Button> weiXinBtn;
    plat::Ref<plat::Button> fbBtn;
    plat::Ref<plat::Button> phoneBtn;
    plat::Ref<plat::Button> closeBtn;

    void Init();
    // Gives the panel its look from the stored login (again after the test
    // cancel-account button).
    void SetUpState();
    void Show();
    void Hide();

    void UserBtnClick();
    void WeiXinBtnClick();
    void FBBtnClick();
    void PhoneBtnClick();
    void CloseBtnClick();

    void QuickLogin();
    void WeiXinLogin();
    void WeiXinDataLogin();
    void PhoneLogin();
    void PhoneRegister();
    void PhoneDataLogin(const std::string& phoneNumber, const std::string& password);

    void QuickLoginComplete();
    void WeiXinLoginComplete();
    void WeiXinDataLoginComplete();
    void PhoneLoginComplete();
    void PhoneRegisterComplete();
    void PhoneDataLoginComplete();

private:
    // The choice look (buttons) or the prompt look (tap the screen), with
    // the one login button it offers.
    void SetLook(bool choice, const plat::Ref<plat::Button>& loginButton);
};
