#pragma once

#include <memory>

#include "orvi/config/ConfigDefOrvi.h"
#include "orvi/data/OrviDataShopBuyItem.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiShopBuyPage;

// One slot of the currency page: an offer with its picture, what it gives,
// the first-purchase badge and the price; a press buys it.
class OrviUiShopBuyPageItem : public plat::Component {
public:
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Image> firstIcon;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::Image> priceIcon;
    plat::Ref<plat::Text> valueText;
    plat::Ref<plat::Text> descText;
    plat::Vec3 priceTextPos;
    plat::Vec3 priceTextPosRMB;
    std::shared_ptr<OrviDataShopBuyItem> itemData;
    // The page that holds the slot (set by it).
    plat::Ref<OrviUiShopBuyPage> page;

    void Init() { Clear(); }
    void Clear();
    // A missing row changes nothing.
    void SetData(const ConfigDefOrvi::OrviShop* row);
    void UpdateUi();
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
    // No click sound.
    void ItemBtnClick();
};
