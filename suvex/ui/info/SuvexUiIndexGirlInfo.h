#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/ui/info/SuvexUiGirlInfo.h"

// The home's heroine badge: her favour, what the next main story step
// requires, the stamina gift with its attention effect, and the buttons to
// the activities, sign-in and memorandum pages.
class SuvexUiIndexGirlInfo : public SuvexUiGirlInfo {
public:
    plat::Ref<plat::Text> tipText;
    plat::Ref<plat::Image> tipBg;
    // Requirement slot n is icon n, arrow n and value n; the shortest list
    // sets how many there are.
    std::vector<plat::Ref<plat::Image>> unlockImgList;
    std::vector<plat::Ref<plat::Image>> unlockArrowImgList;
    std::vector<plat::Ref<plat::Text>> unlockTextList;
    plat::Ref<plat::Button> memorandumBtn;
    plat::Ref<plat::Text> memorandumBtnText;
    plat::Ref<plat::Button> activityBtn;
    plat::Ref<plat::Text> activityBtnText;
    plat::Ref<plat::Button> signBtn;
    plat::Ref<plat::Text> signBtnText;
    plat::Ref<plat::Button> powerBtn;
    plat::Ref<plat::Text> powerBtnText;
    plat::Ref<plat::Object> powerBtnEffect;
    // The power effect may show only while armed (the home is in front).
    bool isOpenPowerBtnEffect = false;

    void Init() override;
    // Hides the requirement tip and empties its slots.
    void Clear();
    void UpdateUi() override;
    // true arms the effect; false only refreshes an armed one. An armed
    // effect shows exactly while the gift can be claimed.
    void OpenPowerBtnEffect(bool isOpen);
    void ClosePowerBtnEffect();
    void MemorandumBtnClick();
    void ActivityBtnClick();
    void SignBtnClick();
    // Claims the stamina gift.
    void PowerBtnClick();
    // The activities page without a click sound (the tutorial's end).
    void OpenActivity();
};
