#pragma once

#include <cstdint>
#include <memory>

#include "orvi/config/ConfigDefOrvi.h"
#include "orvi/data/OrviDataShopBuyItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;
class OrviUiShop;

// One item offer of the shop's item lists: the unit price of the next
// purchase and the sold-out mark; a press opens the item-buy dialog.
class OrviUiShopEquipListItem : public plat::Component {
public:
    plat::Ref<plat::Image> bgImg;
    plat::Ref<OrviUiEquipItem> equipItem;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::Image> priceIcon;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Image> overIcon;
    std::shared_ptr<OrviDataShopBuyItem> itemData;
    int32_t equipID = 0;
    bool isCanClick = true;
    // The shop whose dialog the entry opens (set by its list).
    plat::Ref<OrviUiShop> shop;

    void Init();
    void Clear();
    // A missing row changes nothing.
    void SetData(const ConfigDefOrvi::OrviShop* row);
    void UpdateUi();
    float GetWidth() const;
    float GetHeight() const;
    void ItemBtnClick();
};
