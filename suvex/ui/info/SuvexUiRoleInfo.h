#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The attribute page: the player's id, talent, health and heart and the
// heroine's charm, hot and heart, with a bar for each value that has a
// maximum. It lies over the screen that opened it.
class SuvexUiRoleInfo : public plat::Component {
public:
    plat::Ref<plat::Text> myNameText;
    plat::Ref<plat::Text> girlNameText;
    plat::Ref<plat::Text> tipTalentText;
    plat::Ref<plat::Text> tipHealthText;
    plat::Ref<plat::Text> tipHeartText;
    plat::Ref<plat::Text> tipCharmText;
    plat::Ref<plat::Text> tipGirlHotText;
    plat::Ref<plat::Text> tipGirlHeartText;
    plat::Ref<plat::Image> healthBar;
    plat::Ref<plat::Image> heartBar;
    plat::Ref<plat::Image> girlHeartBar;
    plat::Ref<plat::Image> girlHotBar;
    plat::Ref<plat::Text> talentText;
    plat::Ref<plat::Text> healthText;
    plat::Ref<plat::Text> heartText;
    plat::Ref<plat::Text> charmText;
    plat::Ref<plat::Text> girlHotText;
    plat::Ref<plat::Text> girlHeartText;
    plat::Ref<plat::Text> playerIDText;
    plat::Ref<plat::Button> closeBtn;
    // What the tutorial highlights for each value.
    std::vector<plat::Ref<plat::Object>> guideTalentList;
    std::vector<plat::Ref<plat::Object>> guideHealthList;
    std::vector<plat::Ref<plat::Object>> guideHeartList;
    std::vector<plat::Ref<plat::Object>> guideGirlCharmList;
    std::vector<plat::Ref<plat::Object>> guideGirlHotList;
    std::vector<plat::Ref<plat::Object>> guideGirlHeartList;

    void Init();
    void Show();
    void Hide();
    void UpdateUi();
    void CloseBtnClick();
    bool IsShow() const;

    // A bar's fill: value / max within 0..1; an empty bar when max is 0 or
    // below (the value has no maximum).
    static float Fill(int value, int max);
};
