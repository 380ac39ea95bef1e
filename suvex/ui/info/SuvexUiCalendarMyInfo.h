#pragma once

#include "platform/ui/Button.h"
#include "suvex/ui/info/SuvexUiPowerMyInfo.h"

// The calendar's stat bar; its back button leaves the calendar.
class SuvexUiCalendarMyInfo : public SuvexUiPowerMyInfo {
public:
    plat::Ref<plat::Button> backBtn;

    void Init() override;
    // Resumes the home's background video and closes the calendar.
    void BackBtnClick();
};
