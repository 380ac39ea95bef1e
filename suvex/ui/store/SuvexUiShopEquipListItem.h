/*
 * Declares the row widget of the shop's item list together with the purchase state it hands to the
 * buy page. Init comes first, SetData picks the record, and UpdateUi may be repeated later to
 * refresh the same record.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

// One row of the shop's item list; a touch opens the item buy page.
class SuvexUiShopEquipListItem : public plat::Component {
public:
    // Its rectangle is the row's size.
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> iconImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> priceText;
    plat::Ref<plat::Image> firstImg;
    plat::Ref<plat::Image> rmbIcon;
    plat::Ref<plat::Image> moneyIcon;
    plat::Ref<plat::Image> diamondIcon;
    // Clear destroys the objects of these images before it empties the list.
    std::vector<plat::Ref<plat::Image>> priceNumberList;
    SuvexDataShopBuyItem buyItemData;
    // Set by Init; UpdateUi does nothing while it is false.
    bool hasBuyItemData = false;

    void Init();
    void Clear();
    void SetData(const ConfigDefSuvex::SuvexShop& row);
    void UpdateUi();
    void ItemClick();
    int GetPrice() const;
    float GetWidth() const;
    float GetHeight() const;
};
