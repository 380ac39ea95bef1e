#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataEquipItem.h"

class SuvexUiEquipItem;

// The modal page where the player picks how many units of an owned item to
// use; the bag opens it and destroys it through closeClickFun.
class SuvexUiEquipUsePage : public plat::Component {
public:
    static constexpr float EQUIP_X = -216.0f;
    static constexpr float EQUIP_Y = 113.0f;

    plat::Slot<> closeClickFun;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::InputField> useInput;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> useBtn;
    plat::Ref<plat::Button> addBtn;
    plat::Ref<plat::Button> reduceBtn;
    plat::Ref<SuvexUiEquipItem> equipItem;
    plat::Vec3 equipScale{0.8f, 0.8f, 0};
    int useCount = 1;
    SuvexDataEquipItem data;

    virtual ~SuvexUiEquipUsePage() = default;
    virtual void Init();
    void SetData(const SuvexDataEquipItem& item);
    void UseInpuChange(const std::string& text);
    void CloseBtnClick();
    virtual void UseBtnClick();
    void AddBtnClick();
    void ReduceBtnClick();

    // The count the field's text gives with `owned` units, from `current`.
    static int ClampCount(const std::string& text, int owned, int current);

protected:
    virtual float EquipY() const { return EQUIP_Y; }
    void Close();
    void ShowCount(int value);
};
