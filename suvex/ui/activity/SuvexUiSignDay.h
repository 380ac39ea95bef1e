#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiEquipTip;
class SuvexUiSign;

// One day tile of a sign-in week: the reward item, a signed mark on days
// already signed and a claim mark on today's tile while it is unsigned.
class SuvexUiSignDay : public plat::Component {
public:
    int day = 0;
    plat::Ref<plat::Image> dayImg;
    plat::Ref<plat::RawImage> iconImg;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Image> signImg;
    plat::Ref<plat::Image> getImg;
    plat::Ref<plat::Button> duyBtn;
    plat::Ref<SuvexUiEquipTip> equipTip;
    int week = 0;
    int equipID = 0;
    // The screen whose state and shown page the tile reads; set by its page.
    plat::Ref<SuvexUiSign> sign;

    void Init();
    void SetData(int week, const ConfigDefSuvex::SuvexSignin* row);
    void UpdateUi();
    void DayBtnClick();
    void EquipItemClick();
    void ClearEquipTip();

    // Sign-in number w * 7 + d is signed once `signedDays` exceed it.
    static bool IsSigned(int week, int day, int signedDays);
    // Today's tile: the current week's tile of day N mod 7 while unsigned.
    static bool IsToday(int week, int day, int currentWeek, int signedDays, int signType);
    bool IsToday() const;
};
