/*
 * Checks the arithmetic behind the shop's amounts: the price of the next unit, the total for
 * several units, and the reading and printing of typed numbers. Prices run through a table of
 * offers that ends at the edges of the 32-bit range, and results that fit are also compared with
 * the shop data model, so the two can't drift apart unnoticed.
 */
#include "orvi/ui/shop/OrviUiEquipAmount.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "orvi/data/OrviDataShop.h"

namespace {

OrviDataShopBuyItem Offer(int price, int add, int cap, int bought) {
    OrviDataShopBuyItem offer;
    offer.price = price;
    offer.priceAdd = add;
    offer.priceAddMax = cap;
    offer.buyedCount = bought;
    return offer;
}

// The unit price is the base plus the rise times the purchases so far, counted up to the cap; a
// rise of zero or less is ignored. A total adds the units one by one: 10 +5 with cap 3 and two
// bought gives 20, then 25, then 25 again. An amount of zero or less costs 0.
TEST(OrviUiEquipAmount, UnitAndTotalFollowTheEscalatingPrice) {
    struct Case {
        int price, add, cap, bought, n;
        // An empty value means that the figure doesn't fit 32 bits. The two are independent: a
        // unit can fit while its total does not.
        std::optional<int> unit, total;
    };
    const std::vector<Case> cases = {
        {10, 5, 3, 0, 1, 10, 10},
        {10, 5, 3, 2, 3, 20, 70},  // 20 + 25 + 25
        {10, 5, 3, 7, 2, 25, 50},
        {40, 0, 9, 5, 3, 40, 120},  // no rise
        {40, -2, 9, 5, 3, 40, 120},
        {100, 20, 5, 0, 7, 100, 100 + 120 + 140 + 160 + 180 + 200 + 200},
        {100, 20, 0, 4, 2, 100, 200},  // cap 0: never rises
        {100, 20, 5, 0, 0, 100, 0},
        {100, 20, 5, 0, -4, 100, 0},
        // 32-bit edges: a total that fits is shown, one past the range is not.
        {INT_MAX, 0, 0, 0, 1, INT_MAX, INT_MAX},
        {INT_MAX, 0, 0, 0, 2, INT_MAX, std::nullopt},
        {INT_MIN, 0, 0, 0, 1, INT_MIN, INT_MIN},
        {INT_MIN, 0, 0, 0, 2, INT_MIN, std::nullopt},
        {INT_MAX - 10, 10, 1, 1, 1, INT_MAX, INT_MAX},
        {INT_MAX - 10, 11, 1, 1, 1, std::nullopt, std::nullopt},
        {1000000000, 1000000000, 2, 2, 1, std::nullopt, std::nullopt},
        {1, 1, INT_MAX, 0, 65536, 1, std::nullopt},  // 65536 + 65536*65535/2 rises past the range
        {1, 1, INT_MAX, 0, 65535, 1, 2147450880},
    };
    OrviDataShop shop;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " +" << c.add << " cap " << c.cap << " bought " << c.bought
                                        << " n " << c.n);
        const OrviDataShopBuyItem offer = Offer(c.price, c.add, c.cap, c.bought);
        EXPECT_EQ(OrviUiEquipAmount::Unit(offer), c.unit);
        EXPECT_EQ(OrviUiEquipAmount::Total(offer, c.n), c.total);
        // Where the figure fits, it is the data model's own rule.
        if (c.unit) {
            EXPECT_EQ(*c.unit, shop.GetPrice(offer));
        }
        if (c.total) {
            EXPECT_EQ(*c.total, shop.GetBuyPrice(offer, c.n));
        }
    }
}

// The whole text has to be a number: a leading sign is fine, while a space, a fraction or a sign
// alone gives no value. Numbers beyond 32 bits are clamped to the nearest end, not rejected.
TEST(OrviUiEquipAmount, TypedAmounts) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const std::vector<Case> cases = {
        {"7", 7},
        {"0", 0},
        {"-3", -3},
        {"+5", 5},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {" 7", std::nullopt},
        {"-", std::nullopt},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OrviUiEquipAmount::Parse(c.text), c.value);
    }
    EXPECT_EQ(OrviUiEquipAmount::Text(42), "42");
    // A missing figure is shown as a dash, and Parse reads a dash as no value again.
    EXPECT_EQ(OrviUiEquipAmount::Text(std::nullopt), "-");
}

}  // namespace
