#pragma once

#include <optional>

#include "platform/core/Object.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

// The question to buy stamina: the base table's stamina shop row is bought
// through the shop request and its power item used at once. The purchase is
// pending from the question until the reply, Cancel or a failed open.
class SuvexUiBuyPowerTip : public plat::Component {
public:
    std::optional<SuvexDataShopBuyItem> buyData;

    void Init() { buyData.reset(); }
    void Open();
    // The price of the next unit: price + addPrice per earlier purchase, up to addPriceMax of them.
    static int GetPrice(const SuvexDataShopBuyItem& item);
    void BuyPower();
    void CancelBuyPower();
    // The shop reply's success with the bought row id.
    void BuyComplete(int shopID);
    // The shop reply's failure; true when a purchase was pending here.
    bool BuyFail();
    void CheckIndexLoveBtnEffect();
};
