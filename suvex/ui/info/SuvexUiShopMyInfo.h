#pragma once

#include "suvex/ui/info/SuvexUiMyInfo.h"

// The shop's stat bar: money and diamonds only, without shortcuts.
class SuvexUiShopMyInfo : public SuvexUiMyInfo {
public:
    // Hides both buttons.
    void Init() override;
    void MoneyBtnClick() override {}
    void DiamondBtnClick() override {}
};
