// The number work of the chapter screens: numeral pieces, the multiplier,
// the quick pick, the grid columns, the bar fractions and arrow positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"

namespace {

using P = OrviUiChapterParts;
using Pieces = std::vector<std::string>;

// Joins the pieces with single spaces, so a wrong split shows up as well as a wrong digit: 12
// reads "第 10 2 章", with 10 as one piece.
std::string Spelled(int chapter) {
    std::string out;
    for (const auto& p : P::NumeralPieces(chapter)) out += (out.empty() ? "" : " ") + p;
    return out;
}

TEST(OrviUiChapterPieces, NumeralsOneToThirtyAndBeyond) {
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Spelled(n), "第 " + std::to_string(n) + " 章") << n;
    for (int n = 11; n <= 19; ++n) EXPECT_EQ(Spelled(n), "第 10 " + std::to_string(n - 10) + " 章") << n;
    // Round tens keep their zero piece: 20 gives 20 / 10 = 2, then 10, then 20 % 10 = 0.
    for (int n = 20; n <= 30; ++n)
        EXPECT_EQ(Spelled(n), "第 " + std::to_string(n / 10) + " 10 " + std::to_string(n % 10) + " 章") << n;
    EXPECT_EQ(Spelled(35), "第 3 10 5 章");
    EXPECT_EQ(Spelled(99), "第 9 10 9 章");
    // From 100 on no digit piece is given, only the two outer characters.
    EXPECT_EQ(Spelled(100), "第 章");
    EXPECT_EQ(Spelled(120), "第 章");
}

TEST(OrviUiChapterPieces, MultiplierAndScorePieces) {
    // The value is in thousandths: 1500 is 1.5. A whole multiplier such as 3000 drops both the
    // point and the digits after it.
    EXPECT_EQ(P::MultiplierPieces(1500), (Pieces{"x", "1", "dian", "5", "bei"}));
    EXPECT_EQ(P::MultiplierPieces(3000), (Pieces{"x", "3", "bei"}));
    EXPECT_EQ(P::MultiplierText(1250), "1.25");
    EXPECT_EQ(P::MultiplierText(2000), "2");
    EXPECT_EQ(P::MultiplierText(1), "0.001");
    EXPECT_EQ(P::ScorePieces(420), (Pieces{"本次得分", "4", "2", "0", "!"}));
}

TEST(OrviUiChapterPieces, QuickPickByQualityThenLevel) {
    using Q = OrviUiChapterSelect::QuiclSelectCharacterData;
    struct Case {
        const char* what;
        std::vector<Q> candidates;
        std::vector<int> picked;
    };
    // Each candidate is id, quality, level. A lower quality number goes first, and a higher level
    // goes first within it. Exactly three of one quality keep their list order, 7, 8, 9 at levels
    // 1, 9, 5, while four are sorted by level.
    const Case cases[] = {
        {"two S, one A, two B", {{1, 1, 3}, {2, 1, 7}, {3, 2, 5}, {4, 3, 9}, {5, 3, 2}}, {2, 1, 3}},
        {"one S, three A, one C", {{1, 4, 9}, {2, 2, 1}, {3, 2, 8}, {4, 1, 1}, {5, 2, 4}}, {4, 3, 5}},
        {"four B", {{1, 3, 2}, {2, 3, 9}, {3, 3, 5}, {4, 3, 7}}, {2, 4, 3}},
        {"two, A before S in the list", {{7, 2, 9}, {8, 1, 1}}, {8, 7}},
        {"three of one quality", {{7, 2, 1}, {8, 2, 9}, {9, 2, 5}}, {7, 8, 9}},
        {"an unknown quality joins no group", {{1, 5, 99}, {2, 4, 1}, {3, 4, 2}, {4, 3, 1}}, {4, 3, 2}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(OrviUiChapterSelect::QuickPick(c.candidates), c.picked) << c.what;
}

TEST(OrviUiChapterPieces, GridColumns) {
    // View 860, items 132 wide: the four columns are 182 apart.
    EXPECT_FLOAT_EQ(P::GridX(860, 132, 0), 430 - (264 + 75));
    // 182 is the width 132 plus a gap of 50. Column 0 starts at 430 - 339 = 91 and column 3 ends
    // at 91 + 546 + 132 = 769, which leaves 91 on the right too.
    EXPECT_FLOAT_EQ(P::GridX(860, 132, 1), 430 - (264 + 75) + 182);
    EXPECT_FLOAT_EQ(P::GridX(860, 132, 3), 430 - (264 + 75) + 3 * 182);
    EXPECT_FLOAT_EQ(P::GridX(0, 0, 2), -75 + 100);
}

TEST(OrviUiChapterPieces, BarFractionsAndArrows) {
    QuonGamePexoDLL::PlayerInstanceResult result;
    result.finishvalue = 420;
    for (int v : {120, 90, 150}) {
        QuonGamePexoDLL::PlayerCharacterResult c;
        c.value = v;
        result.playerCharacterResult.push_back(c);
    }
    // The card values add up along the bar: 120 / 300 = 0.4, 210 / 300 = 0.7, and 360 / 300 = 1.2,
    // which is capped at 1.
    auto f = OrviUiChapterAnimation::Fractions(result, 300);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_NEAR(f[0], 0.4, 1e-6);
    EXPECT_NEAR(f[1], 0.7, 1e-6);
    EXPECT_FLOAT_EQ(f[2], 1.0f);
    EXPECT_FLOAT_EQ(f[3], 1.0f);
    EXPECT_NEAR(OrviUiChapterAnimation::ArrowX(0, 505, 100, 300), 166.67, 0.01);
    EXPECT_NEAR(OrviUiChapterAnimation::ArrowX(0, 505, 200, 300), 333.33, 0.01);
    // The bar's own x is added last: -252 + (505 - 5) * 300 / 300 = 248.
    EXPECT_NEAR(OrviUiChapterAnimation::ArrowX(-252, 505, 300, 300), 248, 0.01);
    // A level without thresholds keeps the bar empty rather than dividing by 0.
    for (float v : OrviUiChapterAnimation::Fractions(result, 0)) EXPECT_EQ(v, 0.0f);
}

}  // namespace
