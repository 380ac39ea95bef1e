/*
 * Integer codes for shops and price kinds; the two sets share values, so a number means nothing
 * without knowing which set it belongs to.
 */
#pragma once

// Shops (no 5) and price kinds.
class OrviDataShopDef {
public:
    static constexpr int SHOP_TYPE_RMB = 1;
    static constexpr int SHOP_TYPE_EQUIP = 2;
    static constexpr int SHOP_TYPE_MONEY = 3;
    static constexpr int SHOP_TYPE_GIFT_BAG = 4;
    static constexpr int SHOP_TYPE_CHARACTER_EQUIP = 6;
    static constexpr int PRICE_TYPE_RMB = 1;
    static constexpr int PRICE_TYPE_DIAMOND = 2;
    static constexpr int PRICE_TYPE_MONEY = 3;

    OrviDataShopDef() {}
};
