#pragma once

#include "platform/ui/Button.h"
#include "suvex/ui/info/SuvexUiPowerMyInfo.h"

// The home's stat bar: stamina, money and diamonds, and the settings button.
class SuvexUiIndexMyInfo : public SuvexUiPowerMyInfo {
public:
    plat::Ref<plat::Button> setBtn;

    void Init() override;
    void SetBtnClick();
};
