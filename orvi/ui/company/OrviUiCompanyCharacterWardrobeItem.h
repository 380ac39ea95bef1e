#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiCompanyCharacterWardrobe;

// One skin of the skins panel: its picture, its name, the level that
// unlocks it, a mark for a video skin and one for the skin in use.
class OrviUiCompanyCharacterWardrobeItem : public plat::Component {
public:
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Image> videoIcon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> lockText;
    plat::Ref<plat::Image> usingIcon;
    int characterID = 0;
    int characterLevel = 0;
    std::string iconName;
    int unlockLevel = 0;
    bool isVideoSkin = false;
    // The panel the row belongs to (set before Init).
    plat::Ref<OrviUiCompanyCharacterWardrobe> wardrobe;

    void Init();
    void SetData(int characterID, int characterLevel, const std::string& iconName, int unlockLevel);
    void UpdateUi();
    float GetWidth() const;
    float GetHeight() const;
    void ItemBtnClick();
    bool IsUnlocked() const { return unlockLevel <= 0 || characterLevel >= unlockLevel; }
    // "卡牌需要" + level + "級解鎖".
    static std::string LockText(int level);
};
