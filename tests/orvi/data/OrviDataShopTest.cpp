/*
 * Checks shop prices that rise with each purchase, the purchase histories the server sends, and
 * the small sign-in and moon card records. The price cases compare the price of the next unit with
 * the total for several, including totals beyond the int range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "orvi/data/OrviDataMoonCard.h"
#include "orvi/data/OrviDataShop.h"
#include "orvi/data/OrviDataSign.h"

namespace {

// The cap limits the number of rises, not the price: with price 10, rise 5 and cap 3 the unit
// price ends at 10 + 3 * 5 = 25.
OrviDataShopBuyItem Offer(int price, int rise, int cap, int bought) {
    OrviDataShopBuyItem item;
    item.price = price;
    item.priceAdd = rise;
    item.priceAddMax = cap;
    item.buyedCount = bought;
    return item;
}

TEST(OrviDataShop, UnitAndTotalPricesRiseUpToTheCap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        OrviDataShopBuyItem offer;
        int unit;
        int units;
        int total;
    };
    // With 7 purchases only 3 rises count, so two units cost 25 each. In the last row the first
    // unit costs 1, but the total for so many rising units passes the int range and stops at its
    // end.
    const Case cases[] = {
        {"no purchase yet", Offer(10, 5, 3, 0), 10, 1, 10},
        {"two purchases", Offer(10, 5, 3, 2), 20, 3, 70},  // 20 + 25 + 25
        {"past the cap", Offer(10, 5, 3, 7), 25, 2, 50},
        {"rising from zero over the cap", Offer(10, 5, 3, 0), 10, 5, 10 + 15 + 20 + 25 + 25},
        {"a fixed price", Offer(40, 0, 3, 9), 40, 3, 120},
        {"a negative rise is fixed too", Offer(40, -5, 3, 9), 40, 3, 120},
        {"no units cost nothing", Offer(10, 5, 3, 2), 20, 0, 0},
        {"a negative count costs nothing", Offer(40, 0, 3, 0), 40, -2, 0},
        {"a huge total stops at the 32-bit end", Offer(kMax, 0, 0, 0), kMax, 3, kMax},
        {"a huge rise stops there too", Offer(10, kMax, kMax, kMax), kMax, 2, kMax},
        {"a huge count needs no loop", Offer(1, 1, 1000000000, 0), 1, kMax, kMax},
    };
    OrviDataShop shop;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shop.GetPrice(c.offer), c.unit);
        EXPECT_EQ(shop.GetBuyPrice(c.offer, c.units), c.total);
    }
}

TEST(OrviDataShop, HistoryListsReplaceOnlyWhenSent) {
    OrviDataShop shop;
    EXPECT_TRUE(shop.IsFirst(101));
    std::vector<int> charged = {101};
    std::vector<QuonGamePexoDLL::BuyItemInfo> counts = {{501, 5}, {501, 9}};
    std::vector<QuonGamePexoDLL::BuyItemInfo> limits = {{502, 1}};
    shop.SaveBuyID(&charged);
    shop.SaveBuyCount(&counts);
    // The two count lists are separate, so id 501 has 5 in one and 0 in the other.
    shop.SaveAllBuyCount(&limits);
    EXPECT_FALSE(shop.IsFirst(101));
    EXPECT_EQ(shop.GetBuyCount(501), 5);  // the first entry
    EXPECT_EQ(shop.GetAllBuyCount(502), 1);
    EXPECT_EQ(shop.GetAllBuyCount(501), 0);
    shop.SaveBuyCount(nullptr);  // a reply without the list keeps the counts
    shop.SaveBuyID(nullptr);
    EXPECT_EQ(shop.GetBuyCount(501), 5);
    EXPECT_FALSE(shop.IsFirst(101));
    // An empty list is a real reply and clears the counts, unlike the null one above.
    std::vector<QuonGamePexoDLL::BuyItemInfo> none;
    shop.SaveBuyCount(&none);
    EXPECT_EQ(shop.GetBuyCount(501), 0);
}

TEST(OrviDataSignAndMoonCard, KeepWhatTheServerSent) {
    OrviDataSign sign;
    sign.SaveSign(4, 1);
    EXPECT_EQ(sign.GetDay(), 4);
    EXPECT_EQ(sign.GetType(), 1);
    OrviDataMoonCard card;
    // A day value of 2 to the power of 40 does not fit in 32 bits, so it must be kept as a 64-bit
    // number throughout.
    card.SaveData(1, int64_t{1} << 40);
    EXPECT_TRUE(card.IsGetEquip());
    EXPECT_EQ(card.GetDay(), int64_t{1} << 40);
    card.SaveData(0, 3);
    EXPECT_FALSE(card.IsGetEquip());
}

}  // namespace
