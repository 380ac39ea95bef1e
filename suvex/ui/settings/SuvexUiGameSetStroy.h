#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The restart dialog of the settings: asks whether the story starts again at
// its diamond cost and sends the restart.
class SuvexUiGameSetStroy : public plat::Component {
public:
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> cancelBtn;

    void Init();
    void Show(int stroyReset);
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void CancelBtnClick();
    void OkBtnClick();
    void ReStartComplete();
    void ReStartFail(int result);
    // The OK of the tip for too few diamonds: the settings close, the shop
    // opens on its real-money tab.
    void StartFailTipOkBtnClick();
};
