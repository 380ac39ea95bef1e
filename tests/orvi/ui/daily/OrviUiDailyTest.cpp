/*
 * Drives the daily page through clicks, simulated replies and a hand-set frame clock, and checks
 * the labels, button states, change tips and messages sent. A typical path selects a routine
 * button, presses start, feeds the server's answer into the screen root by hand, and then steps
 * time with RunAt until the finish message goes out. Tests that count traffic open a
 * GameConnection and remember Received() as an index: Next reads the message at that index, and
 * Quiet checks that nothing came from there on.
 */
#include "tests/orvi/ui/daily/OrviUiDailyWorld.h"

namespace dailytest {
namespace {

using Kind = OrviDataDailyDef::DailyType;
using QuonGameProtocolClient::CS_FinishDaily;
using QuonGameProtocolClient::CS_ProcessDaily;

class OrviUiDailyTest : public DailyFixture {};

TEST_F(OrviUiDailyTest, TheSevenButtonsMapKindDailyIdGainAndStat) {
    // Button order, its kind, the daily id sent, the gain field shown and the
    // stat its gain raises.
    struct Case {
        Kind kind;
        int dailyID;
        std::string gain;
        Stat stat;
    };
    // Button order and daily id differ for the second and third buttons: TALENT sits second but
    // sends id 3, HEART third with id 2. The gain text shows which row and field was read: "+33"
    // is the talent field of row 3.
    const Case cases[] = {
        {Kind::FAVOR, 1, "+11", Stat::FAVOR},   {Kind::TALENT, 3, "+33", Stat::TALENT},
        {Kind::HEART, 2, "+22", Stat::HEART},   {Kind::HEALTH, 4, "+44", Stat::HEALTH},
        {Kind::GCHARM, 5, "+55", Stat::GCHARM}, {Kind::GHEART, 6, "+66", Stat::GHEART},
        {Kind::GHOT, 7, "+77", Stat::GHOT},
    };
    ASSERT_EQ(daily->btnList.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Btn(i).GetBtnType(), cases[i].kind);
        EXPECT_EQ(Btn(i).GetDailyType(), cases[i].dailyID);
        EXPECT_EQ(Btn(i).valueText->text(), cases[i].gain);
        // The fixture prices a row at five times its id, so the button for id 5 must report 25.
        EXPECT_EQ(Btn(i).GetPower(), cases[i].dailyID * 5);
        EXPECT_EQ(OrviUiDaily::StatOfDaily(cases[i].dailyID), cases[i].stat);
    }
    // Ids just outside 1 to 7 map to no stat.
    EXPECT_EQ(OrviUiDaily::StatOfDaily(0), Stat::NULL_);
    EXPECT_EQ(OrviUiDaily::StatOfDaily(8), Stat::NULL_);
}

TEST_F(OrviUiDailyTest, AKindWithoutRowShowsNoGainAndCostsNothing) {
    // Rows are stored in id order from 1, so index 2 holds id 3. The second button keeps its id
    // without the row but has nothing to show or charge.
    world.config().daily.Data->erase(world.config().daily.Data->begin() + 2);  // daily id 3
    daily->Init();
    EXPECT_EQ(Btn(1).GetDailyType(), 3);
    EXPECT_EQ(Btn(1).valueText->text(), "");
    EXPECT_EQ(Btn(1).GetPower(), 0);
}

TEST_F(OrviUiDailyTest, OpeningSelectsNothingAndStartAsksForAChoice) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::DAILY);
    EXPECT_TRUE(daily->object()->activeSelf());
    EXPECT_FALSE(daily->selectBtn);
    EXPECT_EQ(daily->powerText->text(), "");
    // Taken right before the press, so traffic from opening the page is not counted against it.
    size_t before = game.Received();
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("tipText"), OrviUiDaily::NO_SELECT_TIP);
    EXPECT_TRUE(game.Quiet(before));
}

TEST_F(OrviUiDailyTest, SelectionMovesTheFrameAndTheCost) {
    world.ui->OpenUi(Page::DAILY);
    ASSERT_EQ(Click("daily1/bgImg"), plat::Input::Result::Clicked);
    EXPECT_EQ(daily->selectBtn.get(), &Btn(1));
    EXPECT_TRUE(Shown(Btn(1).selectImg.get()));
    EXPECT_EQ(daily->powerText->text(), "-15");
    // Pressing the selected button again must keep it selected; it is not a toggle.
    ASSERT_EQ(Click("daily1/bgImg"), plat::Input::Result::Clicked);
    EXPECT_EQ(daily->selectBtn.get(), &Btn(1));
    EXPECT_TRUE(Shown(Btn(1).selectImg.get()));
    ASSERT_EQ(Click("daily4/bgImg"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown(Btn(1).selectImg.get()));
    EXPECT_TRUE(Shown(Btn(4).selectImg.get()));
    EXPECT_EQ(daily->powerText->text(), "-25");
    // Opening with a kind preselects its button: HEALTH is index 3, and the frame leaves the
    // GCHARM button.
    daily->Open(Kind::HEALTH);
    EXPECT_EQ(daily->selectBtn.get(), &Btn(3));
    EXPECT_FALSE(Shown(Btn(4).selectImg.get()));
}

// The start reply's states: fast flag, the reply's daily id against the
// selected one, and what the screen shows after it.
TEST_F(OrviUiDailyTest, StartRepliesAsAStateTable) {
    struct Case {
        const char* what;
        int dailyID;
        int fast;
        int value;
        bool isStart;
        bool finishShown;
        bool progress;
        std::vector<std::string> changes;
    };
    // The selected routine has id 3. A normal reply for id 1 still puts the page in the started
    // state but shows no progress on the selected button. Fast flag 1 ends the run at once and
    // queues the gain, "4:5" being stat number 4 raised by 5, while a gain of 0 queues nothing.
    // Flag 2 also ends the run but queues no tip even with a gain of 5.
    const Case cases[] = {
        {"normal", 3, 0, 5, true, true, true, {}},
        {"normal, other routine", 1, 0, 5, true, true, false, {}},
        {"fast", 3, 1, 5, false, false, false, {"4:5"}},
        {"fast without gain", 3, 1, 0, false, false, false, {}},
        {"fast, other flag", 3, 2, 5, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens the page afresh and closes it at the end, so no state leaks into the
        // next one.
        world.ui->OpenUi(Page::DAILY);
        ASSERT_EQ(Click("daily1/bgImg"), plat::Input::Result::Clicked);  // talent, daily id 3
        ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
        // The page counts as started from the press on, before any reply; a second press relies on
        // this to be ignored.
        EXPECT_TRUE(daily->isStart) << "starting";
        world.ui->DailyStartDailyComplete(c.dailyID, 10, c.value, c.fast);
        EXPECT_EQ(daily->isStart, c.isStart);
        EXPECT_EQ(Shown(daily->finishBtn.get()), c.finishShown);
        EXPECT_EQ(Shown(daily->startBtn.get()), !c.finishShown);
        EXPECT_EQ(Btn(1).isStart, c.progress);
        EXPECT_EQ(Shown(Btn(1).progressBg.get()), c.progress);
        EXPECT_EQ(Changes(), c.changes);
        // Closing returns every state to idle.
        world.ui->CloseUi(Page::DAILY);
        EXPECT_FALSE(daily->isStart);
        EXPECT_FALSE(Btn(1).isStart);
        EXPECT_TRUE(Changes().empty());
    }
}

TEST_F(OrviUiDailyTest, TwoPressesBeforeTheReplySendOneStart) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::DAILY);
    ASSERT_EQ(Click("daily6/bgImg"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    // The second button from the end sends its daily id 6 plus one?
    EXPECT_EQ(game.Next<CS_ProcessDaily>(before), "type=7 ");
    EXPECT_TRUE(game.Quiet(before + 1));
    // A refusal lets the player try again.
    world.ui->DailyStartDailyFail(-2);
    EXPECT_EQ(Text("tipText"), "進行日常失敗：體力不夠");
    EXPECT_FALSE(daily->isStart);
}

TEST_F(OrviUiDailyTest, TheProgressRunsOnTheFrameClockAndFinishesOnce) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::DAILY);
    ASSERT_EQ(Click("daily0/bgImg"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(game.Next<CS_ProcessDaily>(before), "type=1 ");
    // Sets the clock before the reply arrives, so the ten seconds it carries run from 100 to 110.
    RunAt(100.0f);
    world.ui->DailyStartDailyComplete(1, 10, 0, 0);
    EXPECT_EQ(Btn(0).progressText->text(), "0%");
    EXPECT_FALSE(Shown(Btn(0).icon.get()));
    // Truncated percent: 3.33 s of 10 is 33%, 9.99 s is 99%.
    const std::pair<float, const char*> steps[] = {{100.0f, "0%"}, {103.33f, "33%"}, {109.99f, "99%"}};
    for (auto [time, shown] : steps) {
        RunAt(time);
        EXPECT_EQ(Btn(0).progressText->text(), shown) << time;
    }
    EXPECT_NEAR(Btn(0).progressBar->fillAmount(), 0.999f, 0.001f);
    EXPECT_TRUE(game.Quiet(before + 1)) << "no finish before the time";
    // Exactly the start time plus the duration: 100 + 10. The finish message goes out in this
    // step, and the page is idle again before the server answers it.
    RunAt(110.0f);
    EXPECT_EQ(game.Next<CS_FinishDaily>(before + 1), "type=1 ");
    EXPECT_FALSE(daily->isStart);
    EXPECT_TRUE(Shown(daily->startBtn.get()));
    EXPECT_TRUE(Shown(Btn(0).icon.get()));
    // Further frames past the end must not send the finish again.
    for (float t : {110.5f, 111.0f, 130.0f}) RunAt(t);
    EXPECT_TRUE(game.Quiet(before + 2)) << "one finish";

    world.ui->DailyEndDailyComplete(1, 0);
    EXPECT_TRUE(Changes().empty()) << "a gain of 0 shows nothing";
    // The reply names daily id 1 and a gain of 12, which is queued as stat 1 with value 12.
    world.ui->DailyEndDailyComplete(1, 12);
    EXPECT_EQ(Changes(), std::vector<std::string>{"1:12"});
    world.ui->DailyEndDailyFail(-2);
    EXPECT_EQ(Text("tipText"), "結束日常失敗：時間不滿足");
}

TEST_F(OrviUiDailyTest, ZeroSecondsFinishesOnTheNextFrame) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::DAILY);
    ASSERT_EQ(Click("daily2/bgImg"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(game.Next<CS_ProcessDaily>(before), "type=2 ");
    RunAt(5.0f);
    // A duration of 0 must still pass through a frame: the reply itself is not expected to finish,
    // the RunAt after it is. It also guards the progress calculation against a zero length.
    world.ui->DailyStartDailyComplete(2, 0, 0, 0);
    RunAt(5.02f);
    EXPECT_EQ(game.Next<CS_FinishDaily>(before + 1), "type=2 ");
}

TEST_F(OrviUiDailyTest, LeavingWhileRunningDropsTheTimer) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::DAILY);
    ASSERT_EQ(Click("daily0/bgImg"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("startBtn"), plat::Input::Result::Clicked);
    // Moves the index past the start message, so the Quiet check further down covers all that
    // follows it.
    ASSERT_EQ(game.Next<CS_ProcessDaily>(before++), "type=1 ");
    RunAt(1.0f);
    // Two seconds from time 1.0 would end at 3.0, so the frames at 3.0 and 10.0 below would send a
    // finish if the timer survived.
    world.ui->DailyStartDailyComplete(1, 2, 0, 0);
    // The finish button only tells how to speed it up.
    ASSERT_EQ(Click("finishBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("tipText"), OrviUiDaily::SPEED_UP_TIP);
    EXPECT_TRUE(daily->isStart);
    // The tip is dismissed before the back button is pressed.
    ASSERT_EQ(Click("okBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("backBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(daily->object()->activeSelf());
    EXPECT_EQ(world.ui->uiPage, Page::INDEX);
    for (float t : {2.0f, 3.0f, 10.0f}) RunAt(t);
    EXPECT_TRUE(game.Quiet(before));
    // Reopening must come up idle, with no progress left from the dropped run.
    world.ui->OpenUi(Page::DAILY);
    EXPECT_TRUE(Shown(daily->startBtn.get()));
    EXPECT_FALSE(Shown(Btn(0).progressBg.get()));
}

}  // namespace
}  // namespace dailytest
