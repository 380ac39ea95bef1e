#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataShopBuyItem.h"

// How often each shop row was bought and which first-purchase offers are used up.
class SuvexDataShop {
public:
    std::vector<int> firstIDList;
    std::vector<SuvexDataShopBuyItem> buyItemList;

    void Init() {}
    void Clear() {
        firstIDList.clear();
        buyItemList.clear();
    }
    // Both ignore an absent array and otherwise replace their list.
    void SaveFirstList(const std::vector<int32_t>* data);
    void SaveBuyList(const std::vector<GamePexoDLL::BuyItemInfo>* data);
    // True while the row's first-purchase offer still applies.
    bool IsFirst(int id) const;
    int GetBuyCount(int id) const;
};
