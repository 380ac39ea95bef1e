#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;
class OrviUiMoonCard;

// One item cell of the moon card: the icon, "name x count", and a press
// that shows the item's description bubble.
class OrviUiMoonCardEquipItem : public plat::Component {
public:
    plat::Ref<OrviUiEquipItem> equipItem;
    plat::Ref<plat::Text> equipText;
    plat::Ref<plat::Button> itemBtn;
    int32_t equipID = 0;
    std::string equipTip;
    plat::Ref<OrviUiMoonCard> moonCard;

    void Init();
    // An item missing from the tables hides the cell.
    void SetData(int32_t equipID, int32_t count);
    void ItemBtnClick();
};
