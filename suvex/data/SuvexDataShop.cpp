/*
 * Stores the purchase state the server sends and answers lookups by linear search over the two
 * lists.
 */
#include "suvex/data/SuvexDataShop.h"

#include <algorithm>

void SuvexDataShop::SaveFirstList(const std::vector<int32_t>* data) {
    if (data) firstIDList.assign(data->begin(), data->end());
}

void SuvexDataShop::SaveBuyList(const std::vector<GamePexoDLL::BuyItemInfo>* data) {
    if (!data) return;
    buyItemList.clear();
    for (const auto& info : *data) {
        SuvexDataShopBuyItem item;
        item.ID = info.itemid;
        item.buyCount = info.itemcount;
        buyItemList.push_back(std::move(item));
    }
}

// The list holds the ids already used up, so absence means true, and an empty list makes every id
// a first purchase.
bool SuvexDataShop::IsFirst(int id) const {
    return std::find(firstIDList.begin(), firstIDList.end(), id) == firstIDList.end();
}

int SuvexDataShop::GetBuyCount(int id) const {
    for (const SuvexDataShopBuyItem& item : buyItemList)
        if (item.ID == id) return item.buyCount;
    return 0;
}
