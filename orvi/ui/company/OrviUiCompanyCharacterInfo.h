#pragma once

#include <string>
#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ConfigOrvi;
class OrviDataCharacterItem;
class OrviUiCard;
class OrviUiCompanyCharacterInfoEquipItem;
class OrviUiCompanyCharacterInfoEquipTip;
class OrviUiCompanyCharacterWardrobe;
class OrviUiEquipUse;
class OrviUiMyInfo;

// The character page: one character's card, level and experience, stats,
// labels, equipment and the level of its next story, with level-up,
// experience item, skins and voice.
class OrviUiCompanyCharacterInfo : public plat::Component {
public:
    static constexpr const char* LOCKED_TEXT = "妳還沒有解鎖這個演員";
    static constexpr const char* EMPTY_VALUE_TEXT = "才藝:?       演藝:?       臨場發揮:?";

    plat::Ref<OrviUiCard> card;
    plat::Ref<plat::Button> cardSoundBtn;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::Button> levelUpBtn;
    plat::Ref<plat::Text> levelUpText;
    plat::Ref<plat::Image> levelUpArrowImg;
    plat::Ref<plat::Button> changeBtn;
    plat::Ref<plat::Button> expBtn;
    plat::Ref<plat::Image> expBar;
    plat::Ref<plat::Text> expText;
    plat::Ref<plat::Text> levelText;
    plat::Ref<plat::Text> valueText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> labelTitleText;
    std::vector<plat::Ref<plat::Image>> labelIconList;
    std::vector<plat::Ref<OrviUiCompanyCharacterInfoEquipItem>> equipList;
    plat::Ref<OrviUiCompanyCharacterInfoEquipTip> equipTip;
    plat::Ref<plat::Text> eventUnlockText;
    // The item-use dialog the experience button opens, and the skins panel
    // the skins button opens (the screen root's when unset).
    plat::Ref<OrviUiEquipUse> equipUse;
    plat::Ref<OrviUiCompanyCharacterWardrobe> characterWardrobe;
    int characterID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    bool IsOpen() const;
    void Run(float time) { (void)time; }
    void UpdateUi();
    void UpdateRoleInfo();
    void UpdateEquip();
    void SetData(int id);
    // The roster's entry: open for that character.
    void OpenCharacter(int id);
    void EquipClick(OrviUiCompanyCharacterInfoEquipItem* slot);

    void CardSoundBtnClick();
    void BackBtnClick();
    void LevelUpBtnClick();
    void ChangeBtnClick();
    void ExpBtnClick();

    // The experience line of a character at `level` with `exp`: the text
    // (kept as it is when setText is false), the bar's fill and whether the
    // level-up arrow shows. False when orvi_level has no row of the level.
    struct Exp {
        bool setText = false;
        std::string text;
        float fill = 0;
        bool arrow = false;
    };
    static bool ExpLine(const ConfigOrvi& config, int level, int exp, int maxLevel, Exp* out);
    // The lowest story level above `level` of the character's phone and
    // WeChat stories; 0 when none is left.
    static int NextEventLevel(const ConfigDefOrvi::OrviCharacter& row, int level);

private:
    OrviDataCharacterItem* Entry() const;
    // The entry for a button, or null; a locked one answers with the tip.
    OrviDataCharacterItem* UnlockedEntryOrTip();
    void ShowLabels(const std::vector<int>& labels);
};
