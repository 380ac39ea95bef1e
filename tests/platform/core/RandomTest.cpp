/*
 * Checks that Random repeats its picks for a given seed and keeps them within bounds, both for
 * separate generators and for the shared default one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

using plat::Random;

TEST(Random, SameSeedSamePicksAndEveryIndexInRange) {
    Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 200; ++i) {
        fromA.push_back(a.Index(7));
        fromB.push_back(b.Index(7));
        fromC.push_back(c.Index(7));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    std::set<int> seen(fromA.begin(), fromA.end());
    // Comparing whole sets checks two things at once: no pick falls outside 0 to 6, and each of
    // the seven values turns up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    // Reseeding restarts the sequence.
    a.Seed(42);
    EXPECT_EQ(a.Index(7), fromA[0]);
}

TEST(Random, RangesAndEmptyLists) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        float f = r.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LT(f, 2.0f);
        // The upper bound is excluded, so this gives -3 to 2. An empty range returns its bound
        // instead.
        int n = r.Range(-3, 3);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 3);
    }
    EXPECT_EQ(r.Index(0), -1);
    EXPECT_EQ(r.Index(-5), -1);
    EXPECT_EQ(r.Index(1), 0);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);

    Random::SetSeed(99);
    int first = Random::Default().Index(1000);
    Random::SetSeed(99);
    EXPECT_EQ(Random::Default().Index(1000), first);
}
