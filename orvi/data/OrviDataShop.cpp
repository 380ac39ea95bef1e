/*
 * Stores purchase history from received lists and prices offers that get dearer as more units are
 * bought. The save methods copy rows into id and count pairs, which the lookups scan in order. The
 * price methods read neither list but the item handed in, so its buyedCount must be filled
 * beforehand.
 */
#include "orvi/data/OrviDataShop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

using Wide = __int128;

// Products are formed in 128 bits and narrowed once, here, so an oversized total ends at the int
// limit instead of wrapping.
int Clamp(Wide value) {
    constexpr Wide lo = std::numeric_limits<int>::min();
    constexpr Wide hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

std::vector<OrviDataShopBuyCount> Counts(const std::vector<OrviDataShop::Info>& data) {
    std::vector<OrviDataShopBuyCount> out;
    out.reserve(data.size());
    for (const auto& info : data) out.push_back({info.itemid, info.itemcount});
    return out;
}

// The first entry with the id wins; an id with no entry counts as 0.
int CountOf(const std::vector<OrviDataShopBuyCount>& list, int id) {
    for (const auto& entry : list)
        if (entry.ID == id) return entry.count;
    return 0;
}

}  // namespace

void OrviDataShop::SaveBuyID(const std::vector<int>* ids) {
    if (ids) buyIDList = *ids;
}
void OrviDataShop::SaveAllBuyCount(const std::vector<Info>* data) {
    if (data) allCountList = Counts(*data);
}
void OrviDataShop::SaveBuyCount(const std::vector<Info>* data) {
    if (data) countList = Counts(*data);
}

bool OrviDataShop::IsFirst(int id) const {
    return std::find(buyIDList.begin(), buyIDList.end(), id) == buyIDList.end();
}
int OrviDataShop::GetBuyCount(int id) const { return CountOf(countList, id); }
int OrviDataShop::GetAllBuyCount(int id) const { return CountOf(allCountList, id); }

int OrviDataShop::GetPrice(const OrviDataShopBuyItem& item) const {
    if (item.priceAdd <= 0) return item.price;
    const Wide steps = std::min(item.priceAddMax, item.buyedCount);
    return Clamp(Wide{item.price} + Wide{item.priceAdd} * steps);
}

int OrviDataShop::GetBuyPrice(const OrviDataShopBuyItem& item, int n) const {
    if (n <= 0) return 0;
    if (item.priceAdd <= 0) return Clamp(Wide{item.price} * n);
    // Units k = 0..n-1 are priced at min(max, bought + k): the first r still
    // rise, the rest sit at the cap. Summed in closed form, so a huge n costs
    // no loop.
    const Wide bought = item.buyedCount;
    const Wide cap = item.priceAddMax;
    // With price 10, priceAdd 5, bought 2, cap 4 and n 4, r is 2 and steps is 4 + 1 + 8 = 13, so
    // the total is 40 + 65 = 105, matching units at 20, 25, 30 and 30.
    const Wide r = std::clamp<Wide>(cap - bought, 0, n);
    const Wide steps = r * bought + r * (r - 1) / 2 + (Wide{n} - r) * cap;
    return Clamp(Wide{item.price} * n + Wide{item.priceAdd} * steps);
}
