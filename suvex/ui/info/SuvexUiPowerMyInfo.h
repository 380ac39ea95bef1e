#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "suvex/ui/info/SuvexUiMyInfo.h"

class SuvexUiBuyPowerTip;

// A stat bar that also shows stamina: its '+' opens the bar's own
// buy-stamina dialog, and a button toggles the bubble with the refill time.
// The home, calendar, daily-routine and story-line bars.
class SuvexUiPowerMyInfo : public SuvexUiMyInfo {
public:
    plat::Ref<plat::Text> powerText;
    plat::Ref<plat::Button> powerBtn;
    plat::Ref<plat::Button> powerTipBtn;
    plat::Ref<plat::Object> powerTip;
    plat::Ref<plat::Text> powerTipText;
    // Made by Init on the bar's object.
    plat::Ref<SuvexUiBuyPowerTip> buyPowerTip;

    void Init() override;
    void UpdateUi() override;
    void PowerBtnClick();
    void PowerTipBtnClick();
    // A toggle: hides a shown bubble; otherwise shows the refill time in
    // whole minutes (nothing when the base table gives none).
    void OpenRefreshTimeTip();
    void CloseRefreshTimeTip();
    // The shop reply refused this bar's purchase: a missing balance (-3,
    // -6) offers the shop; other codes show nothing.
    void OpenBuyPowerFailTip(int result);
    void BuyPowerFailTipOkBtnClick();
};
