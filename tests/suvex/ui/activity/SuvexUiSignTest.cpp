// The sign-in calendar over the open Suvex scene: which week opens and which
// tiles are signed or today for the days signed, today's tile sending the
// sign-in, the item tip held inside the visible area, and the week pages
// sliding 30 units a frame, the outgoing one destroyed on arrival.
#include <string>
#include <vector>

#include "suvex/data/SuvexDataSign.h"
#include "suvex/ui/activity/SuvexUiSign.h"
#include "suvex/ui/activity/SuvexUiSignDay.h"
#include "suvex/ui/activity/SuvexUiSignWeek.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "tests/suvex/ui/activity/SuvexUiActivityWorld.h"

namespace {

// Loads three weeks of sign-in rows for each test. Sign data is written straight into the data
// layer and drawn by SignShow, or comes as a reply when the redraw itself is under test.
class SuvexUiSignTest : public activitytest::ActivityWorld {
protected:
    void SetUp() override {
        ActivityWorld::SetUp();
        if (HasFatalFailure()) return;
        Weeks(3);
    }
    // Seven rows for each of the first n weeks, items alternating.
    void Weeks(int n) {
        std::vector<ConfigDefSuvex::SuvexSignin> rows;
        for (int w = 0; w < n; ++w)
            for (int d = 0; d < 7; ++d) {
                ConfigDefSuvex::SuvexSignin r;
                // Ids run on through the weeks: week 1, day 0 gets 8. Even days give 601001 and
                // odd days 603001, so neighbouring tiles can be told apart by their item.
                r.id = w * 7 + d + 1;
                r.week = w;
                r.day = d;
                r.item = d % 2 ? 603001 : 601001;
                r.num = d + 1;
                rows.push_back(r);
            }
        // Replaces the whole table, so a test can also shorten it after SetUp.
        config->signinInfo.Data = rows;
    }
    // day counts the days signed so far; type 1 means that today is among them, type 0 that today
    // is still open.
    void SignInfo(int day, int type) {
        root->data->sign->day = day;
        root->data->sign->signType = type;
    }
    SuvexUiSign* Sign() {
        SuvexUiSign* page = ui->SignPage();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // After an accepted click on next or previous this is already the incoming page, while the
    // outgoing one is in oldWeek until the slide ends.
    SuvexUiSignWeek* Week() { return Sign()->week.get(); }
    SuvexUiSignDay* Tile(int d) { return Week()->dayList[static_cast<size_t>(d)].get(); }
    // "s" signed, "t" today, "." neither, per tile of the shown page.
    std::string Marks() {
        std::string out;
        for (auto& tile : Week()->dayList) {
            const bool s = Shown(tile->signImg.get());
            const bool t = Shown(tile->getImg.get());
            // A tile with both marks yields "?", which no expected text contains, so the mix fails
            // the comparison.
            out += s && t ? '?' : s ? 's' : t ? 't' : '.';
        }
        return out;
    }
    float X(SuvexUiSignWeek* w) { return Pos(w).x; }
};

TEST_F(SuvexUiSignTest, TheDaysSignedPickTheWeekAndMarkItsTiles) {
    struct Case {
        int day;
        int type;
        int week;
        std::string marks;
    };
    // With today open the week is day / 7, with today signed it is (day - 1) / 7, and nothing
    // signed gives week 0. So 7 days either open week 1 with its first tile as today, or stay on
    // week 0, all signed. With 8 and type 0, tile 0 of week 1 is signed and tile 1 is today.
    const Case cases[] = {
        {0, 0, 0, "t......"}, {0, 1, 0, "......."}, {2, 0, 0, "sst...."},  {6, 0, 0, "sssssst"},  {7, 0, 1, "t......"},
        {7, 1, 0, "sssssss"}, {8, 0, 1, "st....."}, {10, 1, 1, "sss...."}, {14, 1, 1, "sssssss"}, {14, 0, 2, "t......"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.type));
        EXPECT_EQ(SuvexUiSign::WeekOf(c.day, c.type), c.week);
        SignInfo(c.day, c.type);
        ui->SignShow();
        ASSERT_TRUE(Week());
        EXPECT_EQ(Sign()->GetCurrentWeek(), c.week);
        EXPECT_EQ(Week()->week, c.week);
        EXPECT_EQ(Sign()->weekText->text(), "第" + std::to_string(c.week + 1) + "週");
        EXPECT_EQ(Marks(), c.marks);
        for (int d = 0; d < 7; ++d) {
            const bool lit = c.marks[static_cast<size_t>(d)] != '.';
            EXPECT_EQ(Tile(d)->dayImg->sprite() == root->resources->signedSprite, lit) << d;
        }
        EXPECT_EQ(Tile(1)->countText->text(), "回憶碎片x2");
    }
    // Paging back from the week of today: the week before is all signed.
    SignInfo(7, 0);
    ui->SignShow();
    Sign()->PreviousBtnClick();
    Frames(40);
    EXPECT_EQ(Week()->week, 0);
    EXPECT_EQ(Marks(), "sssssss");
}

TEST_F(SuvexUiSignTest, TodaysTileSignsInAndTheSignInfoReplyRedraws) {
    SignInfo(2, 0);
    ui->SignShow();
    size_t from = Settled();
    // Tile 1 is signed already and only opens its tip; tile 2 is today's and sends the one
    // request.
    Tile(1)->DayBtnClick();
    Tile(2)->DayBtnClick();
    const auto sent = Requests<GameProtocolClient::CS_PlayerSign>("CS_PlayerSign", from);
    EXPECT_EQ(sent, std::vector<std::string>{"CS_PlayerSign"});
    EXPECT_TRUE(Tile(1)->equipTip) << "a signed tile shows its item";
    // The sign reply alone changes nothing; the sign info does.
    GameProtocolClient::SC_PlayerSign signReply;
    CommandSuvex::Current()->RtSign(signReply);
    EXPECT_EQ(Marks(), "sst....");
    GameProtocolClient::SC_PlayerSignInfo info;
    info.result = 0;
    // Three days with today signed: the tile that was "t" becomes "s", and no tile is left to sign
    // in with.
    info.type = 1;
    info.day = 3;
    CommandSuvex::Current()->RtGetSignInfo(info);
    EXPECT_EQ(Marks(), "sss....");
    from = Settled();
    Tile(3)->DayBtnClick();
    EXPECT_TRUE(Requests<GameProtocolClient::CS_PlayerSign>("CS_PlayerSign", from).empty());
}

TEST_F(SuvexUiSignTest, ATileTipStaysInsideTheVisibleArea) {
    // With today marked as signed no tile is today's, so each click below opens a tip instead of
    // sending a sign-in.
    SignInfo(0, 1);
    ui->SignShow();
    const float half = Sign()->MaskWidth() / 2;
    ASSERT_GT(half, 0);
    for (int d : {0, 3, 6}) {
        SCOPED_TRACE(d);
        SuvexUiSignDay* tile = Tile(d);
        tile->DayBtnClick();
        ASSERT_TRUE(tile->equipTip);
        SuvexUiEquipTip* tip = tile->equipTip.get();
        EXPECT_EQ(tip->descText->text(), d % 2 ? "解鎖回憶" : "回復體力");
        const float tw = plat::RectTransform::Of(tip->tipImg->object())->width();
        const float iw = plat::RectTransform::Of(tile->iconImg->object())->width();
        const float ih = plat::RectTransform::Of(tile->iconImg->object())->height();
        // The tip first lines up with the icon's left edge and is then held at the mask's right
        // edge, which lies at half. With a half of 300, a tip 200 wide that starts at 250 is
        // pulled back from x = 350 to 200.
        float x = Pos(tile).x - iw / 2 + tw / 2;
        if (x + tw / 2 > half) x = half - tw / 2;
        EXPECT_FLOAT_EQ(Pos(tip).x, x);
        EXPECT_FLOAT_EQ(Pos(tip).y, Pos(tile).y + ih / 2);
        // One tip at a time over the page.
        int open = 0;
        for (auto& t : Week()->dayList) open += t->equipTip ? 1 : 0;
        EXPECT_EQ(open, 1);
    }
    EXPECT_FLOAT_EQ(
        Pos(Tile(6)->equipTip.get()).x + plat::RectTransform::Of(Tile(6)->equipTip->tipImg->object())->width() / 2,
        half)
        << "the last tile's tip is pulled back to the mask's right edge";
}

TEST_F(SuvexUiSignTest, PagesSlideThirtyUnitsAFrameAndTheOutgoingOneGoesOnArrival) {
    SignInfo(2, 0);
    ui->SignShow();
    SuvexUiSignWeek* first = Week();
    // At this offset a page lies just outside the mask, edge to edge, so the incoming page starts
    // unseen and the outgoing one leaves fully.
    const float distance = first->GetWidht() / 2 + Sign()->MaskWidth() / 2;
    ASSERT_GT(distance, 0);
    Tile(0)->DayBtnClick();
    ASSERT_TRUE(Tile(0)->equipTip);

    Sign()->NextBtnClick();
    ASSERT_TRUE(Sign()->oldWeek);
    EXPECT_EQ(Sign()->oldWeek.get(), first);
    SuvexUiSignWeek* second = Week();
    ASSERT_NE(second, first);
    EXPECT_FALSE(first->dayList[0]->equipTip) << "the outgoing page's tips close";
    EXPECT_EQ(second->week, 1);
    EXPECT_EQ(Sign()->weekText->text(), "第2週");
    EXPECT_EQ(first->targetX, -distance);
    EXPECT_EQ(X(second), distance);
    EXPECT_TRUE(Sign()->isMoving);

    // A second paging request during the slide is refused.
    Sign()->NextBtnClick();
    // Week 2 exists in the table, so it is the running slide that stops the call, not the end of
    // the table.
    EXPECT_EQ(Sign()->showWeek, 1);
    EXPECT_EQ(Week(), second);

    // Rounds up to whole frames: a distance of 100 gives 100 / 30 + 0.999 = 4.33, so 4 steps, the
    // last one reaching 120 and passing the target.
    const int steps = static_cast<int>(distance / SuvexUiSignWeek::MOVE_SPEED + 0.999f);
    for (int i = 1; i <= steps; ++i) {
        Frames(1);
        ASSERT_TRUE(Sign()->oldWeek) << i;
        EXPECT_FLOAT_EQ(X(first), -SuvexUiSignWeek::MOVE_SPEED * static_cast<float>(i));
        EXPECT_FLOAT_EQ(X(second), distance - SuvexUiSignWeek::MOVE_SPEED * static_cast<float>(i));
    }
    // The frame after the last step: both arrive, the outgoing page is gone.
    Frames(1);
    EXPECT_FALSE(Sign()->oldWeek);
    EXPECT_FALSE(Sign()->isMoving);
    // On arrival the position is set to the target itself, which takes back the overshoot of the
    // last step; hence the exact 0.
    EXPECT_EQ(X(second), 0);
    int pages = 0;
    for (const auto& child : Sign()->weekMask->object()->children())
        pages += child->GetComponent<SuvexUiSignWeek>() != nullptr;
    EXPECT_EQ(pages, 1);

    // Previous: the mirror image.
    Sign()->PreviousBtnClick();
    EXPECT_EQ(Sign()->oldWeek.get(), second);
    EXPECT_EQ(second->targetX, distance);
    EXPECT_EQ(X(Week()), -distance);
    EXPECT_EQ(Week()->week, 0);
    Frames(steps + 1);
    EXPECT_FALSE(Sign()->oldWeek);
    EXPECT_EQ(X(Week()), 0);
    EXPECT_EQ(Marks(), "sst....");
}

TEST_F(SuvexUiSignTest, NoPagingPastTheTableAndBackClosesEverything) {
    // One week leaves nothing on either side, so both buttons must return without building a page
    // or setting isMoving, which would block later paging.
    Weeks(1);
    SignInfo(2, 0);
    ui->SignShow();
    SuvexUiSignWeek* only = Week();
    Sign()->NextBtnClick();
    Sign()->PreviousBtnClick();
    EXPECT_EQ(Week(), only);
    EXPECT_FALSE(Sign()->oldWeek);
    EXPECT_EQ(Sign()->showWeek, 0);
    EXPECT_FALSE(Sign()->isMoving);

    calls.clear();
    Sign()->BackBtnClick();
    EXPECT_FALSE(Sign()->IsShow());
    EXPECT_FALSE(Sign()->week);
    EXPECT_EQ(Sign()->weekText->text(), "");
    EXPECT_EQ(Count("SuvexUiIndexMenu.CheckLoveBtnEffect true"), 1);
    // A sign-info reply while hidden builds nothing.
    GameProtocolClient::SC_PlayerSignInfo info;
    // The reply still updates the stored day, although no page is there to draw it.
    info.day = 4;
    CommandSuvex::Current()->RtGetSignInfo(info);
    EXPECT_FALSE(Sign()->week);
    EXPECT_EQ(root->data->sign->day, 4);
}

}  // namespace
