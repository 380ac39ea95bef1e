#pragma once

// Shop tabs and price currencies of the shop rows.
struct SuvexDataShopDef {
    static constexpr int SHOP_TYPE_RMB = 1;
    static constexpr int SHOP_TYPE_EQUIP = 2;
    static constexpr int SHOP_TYPE_DIAMOND = 3;
    static constexpr int SHOP_TYPE_GIFT_BAG = 4;
    static constexpr int PRICE_TYPE_RMB = 1;
    static constexpr int PRICE_TYPE_DIAMOND = 2;
    static constexpr int PRICE_TYPE_MONEY = 3;
};
