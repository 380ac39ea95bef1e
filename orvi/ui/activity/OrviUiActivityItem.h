#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class OrviUiEquipItem;

// A reward cell of the activity page: a press shows the item's description.
class OrviUiActivityItem : public plat::Component {
public:
    // The cell's item icon; the one on the same widget when not set.
    plat::Ref<OrviUiEquipItem> equipItem;
    plat::Ref<plat::Button> itemBtn;
    int32_t equipID = 0;
    std::string equipTip;

    // Wires the button, forgets the item and hides the cell.
    void Init();
    // Takes the id and description of the item's row; no row: unchanged.
    void SetData(int32_t itemID);
    void ItemBtnClick();
};
