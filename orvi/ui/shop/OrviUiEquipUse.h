#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;

// The item-use dialog: an amount bounded by what the player owns, sent as a
// plain use (the bag) or as experience items fed to one character.
class OrviUiEquipUse : public plat::Component {
public:
    enum class UseType : int32_t { NULL_ = 0, NORMAL = 1, EXP = 2 };

    plat::Ref<OrviUiEquipItem> equip;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<plat::Button> useBtn;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::InputField> useInput;

    int32_t equipID = 0;
    int32_t characterID = 0;
    int32_t totalCount = 0;
    int32_t useCount = 0;
    UseType useType = UseType::NULL_;

    void Init();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    void SetData(int32_t equipID);
    void SetExpData(int32_t equipID, int32_t characterID);
    void Open() { object()->SetActive(true); }
    void Close();
    void Clear();
    void UseComplete(int32_t equipID, int32_t count);
    void UseFail(int32_t result);

    void CloseBtnClick();
    void AddBtnClick();
    void ReduceBtnClick();
    void UseBtnClick();
    void UseInputChange(const std::string& text);

private:
    bool Fill(int32_t equipID);
};
