/*
 * Feeds a bag of item counts lists that hold negative, zero and plain counts. Each case fills a
 * fresh bag with the same two entries, runs one save, add or delete through a member pointer, then
 * compares the returned flag and the entries left, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "orvi/data/OrviDataBag.h"

namespace {

using Items = std::vector<QuonGamePexoDLL::ItemInfo>;

struct Entry {
    int id, count;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Held(OrviDataBag& bag) {
    std::vector<Entry> out;
    for (const auto& item : bag.GetItemList()) out.push_back({item.equipID, item.count});
    return out;
}

// A list with one negative count is refused whole, wherever that count sits;
// zero counts are taken as before.
TEST(OrviDataBag, NegativeCountsRefuseTheWholeList) {
    const Items start = {{5, 2}, {6, 1}};
    struct Case {
        const char* what;
        bool (OrviDataBag::*op)(const Items*);
        Items list;
        bool taken;
        std::vector<Entry> result;
    };
    // In the third row {5, 1} is valid and comes before the bad entry, yet id 5 stays at 2 and not
    // 3. The counts therefore have to be checked before the first one is applied.
    const Case cases[] = {
        {"save, last entry negative", &OrviDataBag::SaveEquipList, {{7, 1}, {8, -1}}, false, {{5, 2}, {6, 1}}},
        {"add, first entry negative", &OrviDataBag::AddEquip, {{5, -1}, {6, 4}}, false, {{5, 2}, {6, 1}}},
        {"add, negative for an id not held", &OrviDataBag::AddEquip, {{5, 1}, {9, -2}}, false, {{5, 2}, {6, 1}}},
        {"delete, negative would add", &OrviDataBag::DelEquip, {{6, 1}, {5, -10}}, false, {{5, 2}, {6, 1}}},
        {"add of zero", &OrviDataBag::AddEquip, {{5, 0}}, true, {{5, 2}, {6, 1}}},
        {"delete of zero still sweeps", &OrviDataBag::DelEquip, {{5, 0}}, true, {{5, 2}, {6, 1}}},
        {"save of valid counts", &OrviDataBag::SaveEquipList, {{7, 0}, {7, 3}}, true, {{7, 0}, {7, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrviDataBag bag;
        // Without the start entries a refused list would have nothing to leave unchanged.
        ASSERT_TRUE(bag.SaveEquipList(&start));
        EXPECT_EQ((bag.*c.op)(&c.list), c.taken);
        EXPECT_EQ(Held(bag), c.result);
    }
}

}  // namespace
