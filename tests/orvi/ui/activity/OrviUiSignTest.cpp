/*
 * Drives the seven-cell sign panel through the shared activity fixture and reads the result back
 * from its widgets. Row and Weeks fill the reward table, SignInfo hands a server reply to the
 * command handler, and Marks turns the seven cells into one string. The panel tests put the rows
 * in first, then the reply, and open the panel last. The parameterised suite at the end leaves
 * signing aside and checks the heroine picture for three games.
 */
#include <gtest/gtest.h>

#include "orvi/ui/activity/OrviUiSignItem.h"
#include "tests/orvi/ui/activity/OrviActivityWorld.h"

using namespace activitytest;
using QuonGameProtocolClient::CS_PlayerSign;

namespace {

Sign Row(int week, int day, int item, int num) {
    Sign row;
    row.gid = 2;
    // Days count from 0 here while ids run on from 1 across the weeks: week 1, day 2 gives 1 * 7 +
    // 2 + 1 = 10.
    row.id = week * 7 + day + 1;
    row.week = week;
    row.day = day;
    row.item = item;
    row.num = num;
    return row;
}

class OrviUiSignTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        ASSERT_TRUE(BuildHome()) << world.lastError;
        ASSERT_TRUE(sign);
    }
    // Seven days in week 0, and weekTwo rows in week 1 (the third day's item
    // has no row).
    void Weeks(int weekTwo) {
        // The case loop calls this once per case, so rows left from the last case would add up
        // without the clear.
        SignRows().clear();
        for (int d = 0; d < 7; ++d) SignRows().push_back(Row(0, d, 1, d + 1));
        // With weekTwo at 0 this adds nothing, which is how a case gets a second week without
        // rewards.
        for (int d = 0; d < weekTwo; ++d) SignRows().push_back(Row(1, d, d == 2 ? 999 : 3, 5));
    }
    void SignInfo(int day, int type) {
        QuonGameProtocolClient::SC_PlayerSignInfo reply;
        reply.day = day;
        reply.type = static_cast<decltype(reply.type)>(type);
        OrviUiLinks::Command()->RtGetSignInfo(reply);
    }
    // One letter per cell. Hidden is tested first, so a hidden cell gives '-' whatever its icon
    // says. Both tests read the object's own flag, so the marks can be read while the panel is
    // closed.
    std::string Marks() {
        std::string out;
        for (auto& item : sign->itemList)
            out += !item->object()->activeSelf() ? '-' : item->prizeIcon->object()->activeSelf() ? 'x' : 'o';
        return out;
    }
};

TEST_F(OrviUiSignTest, OpenShowsTheWeekOfTheNextDayToSign) {
    struct Case {
        int day, type, weekTwoRows;
        int week;
        const char* marks;  // x received, o not yet, - hidden
    };
    // For {9, 1, 5}: 9 signed days are one full week and 9 - 7 = 2 cells of the next, and five
    // rows leave the last two cells hidden, giving "xxooo--".
    const Case cases[] = {
        {0, 0, 7, 0, "ooooooo"}, {3, 1, 7, 0, "xxxoooo"},
        {7, 0, 7, 1, "ooooooo"},  // week 0 done, today open: the next week
        {7, 0, 0, 0, "xxxxxxx"},  // ... unless it has no rewards
        {7, 1, 7, 0, "xxxxxxx"},  // today signed
        {7, 2, 7, 0, "xxxxxxx"}, {8, 0, 7, 1, "xoooooo"},
        {9, 1, 5, 1, "xxooo--"}, {14, 0, 7, 1, "xxoxxxx"},  // no week 2; its third day's item has no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " type " + std::to_string(c.type));
        Weeks(c.weekTwoRows);
        SignInfo(c.day, c.type);
        sign->Open();
        EXPECT_EQ(sign->currentWeek, c.week);
        EXPECT_EQ(Text("sign/panel/weekText"), "第" + std::to_string(c.week + 1) + "周");
        EXPECT_EQ(Marks(), c.marks);
        sign->Close();
        // Close goes back to the first week, so a case can't pass on the week that the one before
        // it left behind.
        EXPECT_EQ(sign->currentWeek, 0);
    }
}

TEST_F(OrviUiSignTest, CellsShowTheirDayAndRewardAndPagingStopsAtTheEdges) {
    Weeks(5);
    SignInfo(2, 0);
    world.ui->OpenUi(OrviUi::UI_PAGE::INDEX);
    OrviUiIndex::PopUp("OrviUiSign.Open");
    ASSERT_TRUE(sign->IsOpen());
    EXPECT_EQ(Text("day0/dayText"), "第1天");
    EXPECT_EQ(Text("day0/nameText"), "金幣 x1");
    EXPECT_EQ(sign->itemList[0]->day, 1);
    EXPECT_EQ(sign->itemList[0]->itemImg->sprite(), world.app.assets().FindTexture("orvi_sign_cell_got"));
    EXPECT_EQ(sign->itemList[2]->itemImg->sprite(), world.app.assets().FindTexture("orvi_sign_cell"));

    ASSERT_EQ(Click("sign/panel/leftBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(sign->currentWeek, 0) << "no week before the first";
    ASSERT_EQ(Click("sign/panel/rightBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(sign->currentWeek, 1);
    EXPECT_EQ(Text("sign/panel/weekText"), "第2周");
    EXPECT_EQ(Text("day0/dayText"), "第1天");
    EXPECT_EQ(Text("day0/nameText"), "鉆石 x5");
    // The cell's day runs on over the weeks, 7 + 0 + 1 = 8, while its label starts again at 1.
    EXPECT_EQ(sign->itemList[0]->day, 8);
    // The day whose item has no row: shown, but empty.
    EXPECT_TRUE(sign->itemList[2]->object()->activeSelf());
    EXPECT_EQ(Text("day2/nameText"), "");
    EXPECT_EQ(sign->itemList[2]->day, 0);
    EXPECT_EQ(Marks(), "ooooo--");
    ASSERT_EQ(Click("sign/panel/rightBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(sign->currentWeek, 1) << "no rewards after the last week";
    ASSERT_EQ(Click("sign/panel/leftBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(sign->currentWeek, 0);

    // Closing the home closes it.
    world.ui->CloseUi(OrviUi::UI_PAGE::INDEX);
    EXPECT_FALSE(sign->IsOpen());
}

TEST_F(OrviUiSignTest, AnyCellSignsWhileTodayIsOpenAndTheReplyRefreshesTheMarks) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    Weeks(7);
    SignInfo(2, 0);
    sign->Open();
    // Counted after the panel is open, so only what the click sends is looked at.
    size_t before = game.Received();
    ASSERT_EQ(Click("day5/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_PlayerSign>(before), "");
    EXPECT_EQ(Marks(), "xxooooo") << "nothing marked before the server says so";

    SignInfo(3, 1);
    EXPECT_EQ(Marks(), "xxxoooo");
    ASSERT_EQ(Click("day3/itemBtn"), plat::Input::Result::Clicked);
    // The one request from the first click is allowed for; the second click must add none.
    EXPECT_TRUE(game.Quiet(before + 1)) << "today is signed";

    // Refreshed while hidden too.
    sign->Close();
    SignInfo(4, 0);
    EXPECT_EQ(Marks(), "xxxxooo");
}

class OrviUiSignHeroineTest : public ActivityFixture, public ::testing::WithParamInterface<int> {
protected:
    OrviUiSignHeroineTest() : ActivityFixture(GetParam()) {}
};

TEST_P(OrviUiSignHeroineTest, TheHeroineFollowsTheSelectedGame) {
    ASSERT_TRUE(BuildHome()) << world.lastError;
    auto* rect = plat::RectTransform::Of(sign->roleIcon->object());
    // Games 1 and 2 swap in the girl picture and take its size; game 3 falls to the other branch
    // and keeps the template's.
    if (GetParam() == 1 || GetParam() == 2) {
        EXPECT_EQ(sign->roleIcon->sprite(), girl_);
        EXPECT_FLOAT_EQ(rect->width(), 22) << "at the picture's own size";
    } else {
        EXPECT_FLOAT_EQ(rect->width(), 220) << "as the template has it";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, OrviUiSignHeroineTest, ::testing::Values(1, 2, 3));

}  // namespace
