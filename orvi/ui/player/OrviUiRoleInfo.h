#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The home screen's stats panel: the male lead's talent, heart and health
// and the heroine's charm, heart and hotness, with a bar for each value
// that has a maximum.
class OrviUiRoleInfo : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Text> gTitleText;
    plat::Ref<plat::Text> talentTitleText;
    plat::Ref<plat::Text> heartTitleText;
    plat::Ref<plat::Text> healthTitleText;
    plat::Ref<plat::Text> gCharmTitleText;
    plat::Ref<plat::Text> gHeartTitleText;
    plat::Ref<plat::Text> gHotTitleText;
    plat::Ref<plat::Text> talentText;
    plat::Ref<plat::Text> heartText;
    plat::Ref<plat::Text> healthText;
    plat::Ref<plat::Text> gCharmText;
    plat::Ref<plat::Text> gHeartText;
    plat::Ref<plat::Text> gHotText;
    plat::Ref<plat::Image> heartBar;
    plat::Ref<plat::Image> healthBar;
    plat::Ref<plat::Image> gHeartBar;
    plat::Ref<plat::Image> gHotBar;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    // Reads the role; also while hidden.
    void UpdateUi();
    void CloseBtnClick();

    // The fill of a bar of value over max: empty for a max of 0 or less.
    static float BarFill(int value, int max);
};
