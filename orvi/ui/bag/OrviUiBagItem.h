#pragma once

#include <cstdint>

#include "orvi/data/OrviDataBagItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiBag;
class OrviUiEquipItem;

// One cell of the bag's grid (also an attachment cell of a mail): the item's
// icon, name and count. A press on a usable item opens its use dialog.
class OrviUiBagItem : public plat::Component {
public:
    plat::Ref<OrviUiEquipItem> equipItem;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> countText;
    plat::Ref<plat::Button> itemBtn;
    // The bag that answers the press; none for a mail's cell, whose press
    // goes to the screen root's bag.
    plat::Ref<OrviUiBag> bag;

    void Init();
    // The entry's item row: name, "x" and the count, and the icon; an item
    // without a row leaves the cell blank.
    void SetData(const OrviDataBagItem& entry);
    void ItemClick();
    void Select();
    void Unselect();
    int32_t GetEquipID() const;
    int32_t GetEquipMode() const;
    int32_t GetEquipUseType() const;
    float GetWidth() const;
    float GetHeight() const;
    void Clear() {}
    void UpdateUi() {}
};
