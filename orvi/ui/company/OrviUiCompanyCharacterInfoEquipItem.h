#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviDataCharacterItemEquip;

// One equipment slot of the character page: the equipment's icon, name and
// level, or "未獲取" when the slot holds nothing. A press goes to the page.
class OrviUiCompanyCharacterInfoEquipItem : public plat::Component {
public:
    static constexpr const char* NONE_TEXT = "未獲取";

    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> noText;
    plat::Ref<plat::Text> levelText;
    int ID = 0;
    int level = 0;
    int exp = 0;

    void Init();
    // Stops reacting and forgets the equipment; what is shown stays.
    void Clear();
    // Null: nothing in the slot.
    void SetData(const OrviDataCharacterItemEquip* equip);
    void UpdateUi() {}
    void ItemBtnClick();
    int GetID() const { return ID; }
    int GetLevel() const { return level; }
    int GetExp() const { return exp; }
};
