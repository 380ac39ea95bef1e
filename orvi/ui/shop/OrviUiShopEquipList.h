#pragma once

#include <vector>

#include "orvi/ui/shop/OrviUiShopEquipListItem.h"
#include "platform/core/Object.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiShop;

// A horizontal list of the item offers of one shop type, built once when
// the shop is built; opening it only scrolls back and refreshes.
class OrviUiShopEquipList : public plat::Component {
public:
    static constexpr int SHOP_TYPE_EQUIP = 2;

    // The entry template.
    plat::TemplatePtr itemObj;
    plat::Ref<plat::ScrollRect> equipScroll;
    plat::Vec3 scrollPos;
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiShopEquipListItem>> itemList;
    // The shop that holds the list (set by it).
    plat::Ref<OrviUiShop> shop;

    void Init();
    void Run(float time) { (void)time; }
    void Open();
    void Close();
    void Clear();
    void UpdateUi();
    void CreateList();

protected:
    virtual int ShopType() const { return SHOP_TYPE_EQUIP; }
};

// The same list over the character items.
class OrviUiShopCharacterEquipList : public OrviUiShopEquipList {
public:
    static constexpr int SHOP_TYPE_CHARACTER_EQUIP = 6;

protected:
    int ShopType() const override { return SHOP_TYPE_CHARACTER_EQUIP; }
};
