#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

// The daily screen's offer to finish every running countdown at once.
class SuvexUiDailyFastTip : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::RawImage> icon;

    void Init();
    // Shows the tip with the base row's picture.
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void BuyBtnClick();
};
