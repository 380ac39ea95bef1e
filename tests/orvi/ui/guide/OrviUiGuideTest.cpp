/*
 * Runs the tutorial guide on step rows made up by the tests and checks which step is current, what
 * the overlay shows and what is sent to the server. A test hands its rows to SetSteps, starts the
 * walk with StartGuide, then moves on by clicking bgBtn or the copy of a target, or by calling
 * NextGuide directly. The fixture's State() folds guide number, step number and overlay visibility
 * into one string, so a single comparison covers them. The guide keeps its state between runs, so
 * loops that reuse one stage call Clear before loading new rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/data/OrviDataRole.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "platform/content/Bundle.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/guide/OrviUiGuideStage.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using guidetest::GuideStage;
using guidetest::Page;
using guidetest::Row;
using guidetest::Step;
using QuonGameProtocolClient::CS_PlayerGuideStep;

// Screen numbers as the step rows write them: a HOME step plays over Page::INDEX, a LINE step
// waits for Page::STROY_LINE.
constexpr int HOME = 1, LINE = 2;

// Takes the row by value and returns the changed copy, so it can wrap a Step(...) inside an
// initializer list. These three fields steer the walk at start: isnext goes one guide forward,
// isback one guide back, and a check picks forward when true and back when false.
Row Flags(Row row, int isnext, int isback, const std::string& check = "") {
    row.isnext = isnext;
    row.isback = isback;
    row.nextbackcheck = check;
    return row;
}

class OrviUiGuideTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes gtest skip the test body, so no test runs on a stage that
    // failed to load.
    void SetUp() override { ASSERT_TRUE(s.ok) << s.world().lastError; }
    // The walk starts one past this number: 0 starts at guide 1, and 1 starts at guide 2.
    void Recorded(int guideID) { s.world().data().role->guideID = guideID; }
    // "guide.skip" while running, "idle" otherwise, with the overlay's state.
    std::string State() {
        // An open overlay while no guide runs gets its own string, so a plain "idle" also proves
        // that the overlay is gone.
        if (!s.guide->IsGuideNow()) return s.page->IsOpen() ? "idle, open" : "idle";
        return std::to_string(s.guide->guideID) + "." + std::to_string(s.guide->skip) +
               (s.page->IsOpen() ? "" : " waiting");
    }
    GuideStage s;
};

TEST_F(OrviUiGuideTest, TheStartWalkFindsTheGuideToResumeAt) {
    OrviDataStroyLine& line = *s.world().data().stroyLine;
    // With 1002 as the current event in state 0, IsFinishEvent(1001) is true and
    // IsFinishEvent(1002) is false. From recorded guide 1 the walk tests guide 2 first, so the
    // former leads to "3.1" and the latter back to "1.1".
    line.unlockEventIDList = {1001, 1002};
    line.currentEventID = 1002;
    line.currentEventState = 0;
    struct Case {
        const char* name;
        int recorded;
        std::vector<Row> rows;
        std::string state;
    } cases[] = {
        {"a new player starts at guide 1", 0, {Step(1, 1, HOME, "", 1), Step(2, 1, HOME, "", 1)}, "1.1"},
        {"resumes after the recorded guide", 1, {Step(1, 1, HOME, "", 1), Step(2, 1, HOME, "", 1)}, "2.1"},
        {"the last guide recorded: nothing runs", 2, {Step(1, 1, HOME, "", 1), Step(2, 1, HOME, "", 1)}, "idle"},
        {"isback on guide 1 walks to guide 0", 0, {Flags(Step(1, 1, HOME), 0, 1)}, "idle"},
        {"isnext passes a guide", 0, {Flags(Step(1, 1, HOME), 1, 0), Step(2, 1, HOME, "", 1)}, "2.1"},
        {"a finished event moves on",
         1,
         {Step(1, 1, HOME, "", 1), Flags(Step(2, 1, HOME), 0, 0, "IsFinishEvent(1001)"), Step(3, 1, HOME, "", 1)},
         "3.1"},
        {"the current unfinished event goes back",
         1,
         {Step(1, 1, HOME, "", 1), Flags(Step(2, 1, HOME), 0, 0, "IsFinishEvent(1002)"), Step(3, 1, HOME, "", 1)},
         "1.1"},
        {"an unknown check counts as false",
         1,
         {Step(1, 1, HOME, "", 1), Flags(Step(2, 1, HOME), 0, 0, "NoSuchCheck(1)")},
         "1.1"},
        {"a walk that goes round starts nothing",
         0,
         {Flags(Step(1, 1, HOME), 1, 0), Flags(Step(2, 1, HOME), 0, 1)},
         "idle"},
    };
    for (const Case& c : cases) {
        // The case before may have left a guide running, which must not leak into this one.
        s.guide->Clear();
        s.SetSteps(c.rows);
        Recorded(c.recorded);
        s.guide->StartGuide();
        EXPECT_EQ(State(), c.state) << c.name;
    }
}

TEST_F(OrviUiGuideTest, EachFinishedGuideIsReportedOnceAndTheLastEndsTheTutorial) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // Guide 1 is passed over at start and never reported.
    s.SetSteps(
        {Flags(Step(1, 1, HOME), 1, 0), Step(2, 1, HOME, "", 1), Step(2, 2, HOME, "", 1), Step(3, 1, HOME, "", 1)});
    s.guide->StartGuide();
    ASSERT_EQ(State(), "2.1");
    // Frame count before the first click; the expected reports are then found at before and before
    // + 1, and Quiet(before + 2) shows that no third one follows.
    const size_t before = game.Received();
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "2.2");
    EXPECT_TRUE(game.Quiet(before)) << "nothing is reported inside a guide";
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "3.1");
    // The report goes out when the last step of a guide is left: 2.1 to 2.2 sends nothing, 2.2 to
    // 3.1 sends step=2.
    EXPECT_EQ(game.Next<CS_PlayerGuideStep>(before), "step=2 ");
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(game.Next<CS_PlayerGuideStep>(before + 1), "step=3 ");
    EXPECT_TRUE(game.Quiet(before + 2));
    EXPECT_FALSE(s.page->IsOpen());
    // Once idle, the overlay is gone and a stray advance reports nothing.
    s.guide->NextGuide();
    EXPECT_TRUE(game.Quiet(before + 2));
}

TEST_F(OrviUiGuideTest, TheOverlayTakesEveryClickAndOnlyABackgroundStepAdvancesOnIt) {
    s.SetSteps({Step(1, 1, HOME), Step(1, 2, HOME, "", 1)});
    s.guide->StartGuide();
    // The overlay lies over the home screen's buttons, so the click never gets through to loveBtn.
    EXPECT_EQ(s.world().app.Click("index/bottomMenu/loveBtn"), plat::Input::Result::Blocked);
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "1.1") << "a step without the background click waits for its target";
    // Stands in for the target being used, which is what moves on a step without the background
    // click.
    s.guide->NextGuide();
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "idle");
}

TEST_F(OrviUiGuideTest, AStepWaitsForItsScreenAndShowsOnlyThroughTheCheck) {
    // Both steps belong to the story line screen while the stage is still elsewhere, so the guide
    // counts as running but its overlay stays closed.
    s.SetSteps({Step(1, 1, LINE, "", 1), Step(1, 2, LINE, "", 1)});
    s.guide->CheckGuide();
    EXPECT_EQ(State(), "idle") << "a check while idle does nothing";
    s.guide->StartGuide();
    EXPECT_EQ(State(), "1.1 waiting");
    // Sets the page number directly, so no page opening code gets a chance to run the check by
    // itself.
    s.ui().uiPage = Page::STROY_LINE;
    EXPECT_EQ(State(), "1.1 waiting") << "the screen showing is not enough";
    s.guide->CheckGuide();
    EXPECT_EQ(State(), "1.1");
    // A row gone from the table leaves the step as it is.
    s.guide->skip = 7;
    s.guide->CheckGuide();
    EXPECT_TRUE(s.page->IsOpen());
}

// A step with a starttarget plays in two phases under the same number. On the start screen its
// start targets lead the player to the real screen, and there the step itself is shown. isAddSkip
// tells the phases apart: it is false in the first, so finishing that phase keeps step 1, and true
// in the second, so the next click gives 1.2.
TEST_F(OrviUiGuideTest, AStartStepShowsItsTargetsFirstThenStepOneOfTheGuide) {
    Row first = Step(1, 1, LINE, "", 1);
    first.tip = "400,200,0,0,劇情";
    first.starttarget = "StroyLineBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)";
    first.startscene = HOME;
    s.SetSteps({first, Step(1, 2, LINE, "", 1)});
    s.guide->StartGuide();
    EXPECT_EQ(State(), "1.1");
    EXPECT_FALSE(s.guide->isAddSkip);
    EXPECT_FALSE(s.page->tipBgImg->object()->activeSelf()) << "the start step has no tip";
    // The row allows the background click, but during the start phase the player has to press the
    // target.
    EXPECT_FALSE(s.page->isBgClick);
    ASSERT_NE(s.Copy("loveBtn"), nullptr);
    // One hand and one ring, the two marker names listed in the brackets of the start target.
    EXPECT_EQ(s.Markers("hand") + s.Markers("ring"), 2u);

    // The copy acts like the button it was made from: it opens the story line page, and the guide
    // follows there.
    ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(s.ui().uiPage, Page::STROY_LINE);
    EXPECT_EQ(State(), "1.1") << "step 1 of the same guide follows";
    EXPECT_TRUE(s.guide->isAddSkip);
    EXPECT_EQ(s.page->tipText->text(), "劇情");
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(State(), "1.2");
}

// Without a background click, a step whose target is missing could never be finished, so 1.1 is
// passed at once and 1.2 shows. Step 2.1 has the same missing target but can be clicked away, so
// the guide stays on it.
TEST_F(OrviUiGuideTest, ANamedTargetThatDoesNotExistPassesTheStepInsteadOfCoveringTheScreen) {
    s.SetSteps({Step(1, 1, HOME, "NoSuchBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)"), Step(1, 2, HOME, "", 1),
                Step(2, 1, HOME, "NoSuchBtn()", 1)});
    s.guide->StartGuide();
    EXPECT_EQ(State(), "1.2");
    EXPECT_EQ(s.Made(), 0u);
    // With the background click the step still advances, so it stays.
    s.guide->NextGuide();
    EXPECT_EQ(State(), "2.1");
}

// Target entries are separated by semicolons. Both orders are tried, so neither a missing first
// entry nor a missing last one may discard the step.
TEST_F(OrviUiGuideTest, AStepWithOneTargetFoundIsPlayedWhateverTheOtherEntries) {
    for (const char* target : {"StroyLineBtn();NoSuchBtn()", "NoSuchBtn();StroyLineBtn()"}) {
        SCOPED_TRACE(target);
        s.guide->Clear();
        // The round before ends on the story line page, and the HOME step needs the index page
        // back.
        s.ui().OpenUi(Page::INDEX);
        s.SetSteps({Step(1, 1, HOME, target), Step(1, 2, LINE, "", 1)});
        s.guide->StartGuide();
        EXPECT_EQ(State(), "1.1");
        ASSERT_NE(s.Copy("loveBtn"), nullptr);
        ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(s.ui().uiPage, Page::STROY_LINE);
        EXPECT_EQ(State(), "1.2");
    }
}

TEST_F(OrviUiGuideTest, ClosingEveryScreenEndsTheTutorial) {
    s.SetSteps({Step(1, 1, HOME, "", 1), Step(1, 2, HOME, "", 1)});
    s.guide->StartGuide();
    ASSERT_EQ(State(), "1.1");
    s.ui().CloseAll();
    EXPECT_EQ(State(), "idle");
    // The check must not bring back a tutorial that has ended.
    s.guide->CheckGuide();
    EXPECT_EQ(State(), "idle");
}

TEST_F(OrviUiGuideTest, TheGameRootOpensTheActivitiesOnlyWhenNoTutorialRuns) {
    for (bool withGuide : {true, false}) {
        s.guide->Clear();
        // An empty table gives the walk nothing to start, which is the run without a tutorial.
        s.SetSteps(withGuide ? std::vector<Row>{Step(1, 1, HOME, "", 1)} : std::vector<Row>{});
        s.world().calls.clear();
        Orvi& root = *s.world().orvi;
        root.isInitData = true;
        root.initDataTotal = 15;
        // One short of the total, so the single InitDataFinish call below completes the loading.
        root.initDataCount = 14;
        root.InitDataFinish();
        bool opened =
            std::find(s.world().calls.begin(), s.world().calls.end(), "OrviUiActivity.Open") != s.world().calls.end();
        EXPECT_EQ(opened, !withGuide);
        EXPECT_EQ(s.page->IsOpen(), withGuide);
    }
}

// The parts of a step as the table writes them.
TEST_F(OrviUiGuideTest, TipAndRoleFieldsThatReadPlaceTheirParts) {
    s.ui().uiPage = Page::INDEX;
    struct Case {
        std::string tip;
        int bgClick;
        bool shown;
        plat::Vec2 size;
        plat::Vec3 pos;
        std::string text;
        bool hint;
    } tips[] = {
        {"400,200,0,-300,點這裡開始", 1, true, {400, 200}, {0, -300, 0}, "點這裡開始", true},
        {"400, 200,\n0,-300,點 這裡\t開始,第六", 0, true, {400, 200}, {0, -300, 0}, "點這裡開始", false},
        {"400,200,0,-300", 1, false, {}, {}, "", false},
        {"400,2x0,0,-300,文字", 1, false, {}, {}, "", false},
        {"", 1, false, {}, {}, "", false},
    };
    for (const Case& c : tips) {
        Row row = Step(1, 1, HOME, "", c.bgClick);
        row.tip = c.tip;
        s.guide->Clear();
        s.guide->isStartGuide = true;
        // Draws the row directly, without the table or the start walk.
        s.guide->CreateGuide(&row);
        plat::RectTransform* box = plat::RectTransform::Of(s.page->tipBgImg->object());
        EXPECT_EQ(s.page->tipBgImg->object()->activeSelf(), c.shown) << c.tip;
        EXPECT_EQ(s.page->clickTip->object()->activeSelf(), c.hint) << c.tip;
        EXPECT_EQ(s.page->clickTip->text(), "點擊屏幕繼續");
        if (!c.shown) continue;
        EXPECT_EQ(box->size().x, c.size.x);
        EXPECT_EQ(box->size().y, c.size.y);
        EXPECT_EQ(box->localPosition().y, c.pos.y);
        // The text area is 40 smaller than the box both ways: 400 by 200 leaves 360 by 160.
        EXPECT_EQ(plat::RectTransform::Of(s.page->tipText->object())->size().x, c.size.x - 40);
        EXPECT_EQ(plat::RectTransform::Of(s.page->tipText->object())->size().y, c.size.y - 40);
        EXPECT_EQ(s.page->tipText->text(), c.text) << c.tip;
    }

    // A role reads "sprite,scale,x,y". The good row comes first, so the bad ones after it also
    // prove that a picture already showing gets hidden.
    struct RoleCase {
        std::string role;
        bool shown;
    } roles[] = {{"guide,0.8,-200,-100", true},
                 {"missing,0.8,-200,-100", false},
                 {"guide,big,0,0", false},
                 {"guide,0.8,-200", false}};
    for (const RoleCase& c : roles) {
        Row row = Step(1, 1, HOME, "", 1);
        row.role = c.role;
        s.guide->CreateGuide(&row);
        EXPECT_EQ(s.page->roleImg->object()->activeSelf(), c.shown) << c.role;
    }
    Row row = Step(1, 1, HOME, "", 1);
    row.role = "guide, 0.8, -200, -100";
    s.guide->CreateGuide(&row);
    plat::RectTransform* role = plat::RectTransform::Of(s.page->roleImg->object());
    EXPECT_EQ(s.page->roleImg->sprite()->name, "guide");
    // The scale goes into localScale alone; the size stays 120 by 200.
    EXPECT_EQ(role->size().x, 120);
    EXPECT_EQ(role->size().y, 200);
    EXPECT_FLOAT_EQ(role->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(role->localScale().y, 0.8f);
    EXPECT_EQ(role->localPosition().x, -200);
    EXPECT_EQ(role->localPosition().y, -100);
}

TEST_F(OrviUiGuideTest, TheVoiceComesFromItsDownloadedBundleAndStopsWithTheStep) {
    auto bytes = testbench::BundleBuilder().Audio("voice_guide", testbench::MakeWav(44100)).Bytes();
    // The bundle is stored under the same name that the row's sound field gives, which is how the
    // step finds it.
    Kelvaro::resourcesMgr->load->SaveResources("voice_guide", plat::Bundle::LoadFromBytes("voice_guide", bytes));
    s.ui().uiPage = Page::INDEX;
    Row voiced = Step(1, 1, HOME, "", 1);
    voiced.sound = "voice_guide";
    Row missing = Step(1, 2, HOME, "", 1);
    missing.sound = "voice_not_there";
    s.SetSteps({voiced, missing});
    s.guide->StartGuide();
    EXPECT_TRUE(s.page->sound->IsPlaying());
    EXPECT_EQ(s.page->sound->ClipName(), "voice_guide");
    EXPECT_FALSE(s.page->sound->loop());
    ASSERT_EQ(s.world().app.Click("bgBtn"), plat::Input::Result::Clicked);
    // The second step has no voice of its own, so this also shows that the first one is cut off
    // and its clip released when the step changes.
    EXPECT_FALSE(s.page->sound->IsPlaying()) << "a bundle that is not downloaded plays nothing";
    EXPECT_EQ(s.page->sound->ClipName(), "");
}

}  // namespace
