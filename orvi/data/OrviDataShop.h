#pragma once

#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataShopBuyCount.h"
#include "orvi/data/OrviDataShopBuyItem.h"

// The player's purchase history and the client's price rules (for display;
// the server charges).
class OrviDataShop {
public:
    using Info = QuonGamePexoDLL::BuyItemInfo;

    std::vector<int> buyIDList;
    std::vector<OrviDataShopBuyCount> allCountList;
    std::vector<OrviDataShopBuyCount> countList;

    void Init() {}
    void Clear() {
        buyIDList.clear();
        allCountList.clear();
        countList.clear();
    }
    // Each replaces its list; an absent array keeps it.
    void SaveBuyID(const std::vector<int>* ids);
    void SaveAllBuyCount(const std::vector<Info>* data);
    void SaveBuyCount(const std::vector<Info>* data);

    bool IsFirst(int id) const;
    int GetBuyCount(int id) const;
    int GetAllBuyCount(int id) const;
    // Unit price of the next purchase: price + priceAdd × min(priceAddMax,
    // buyedCount), or price when priceAdd is 0 or less.
    int GetPrice(const OrviDataShopBuyItem& item) const;
    // Total of n more units, each counting one more purchase; 0 for n <= 0.
    // Totals beyond the 32-bit range stop at its ends.
    int GetBuyPrice(const OrviDataShopBuyItem& item, int n) const;
};
