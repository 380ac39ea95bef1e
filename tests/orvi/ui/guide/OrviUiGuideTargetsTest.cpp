/*
 * Checks what each kind of guide target puts on the overlay and what a press on it does, using the
 * home screen, the story line and the reward popup of GuideStage. A test sets the steps, calls
 * StartGuide, then reads the overlay's object list or presses a copy by name. A press runs the
 * widget's action and moves the guide on, and the next step shows only once its scene is up. The
 * last test leaves the overlay aside and calls the guide's event check directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "orvi/ui/guide/OrviUiGuideFunCheck.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/guide/OrviUiGuideStage.h"

namespace {

using guidetest::GuideStage;
using guidetest::Page;
using guidetest::Row;
using guidetest::Step;
using guidetest::WorldOf;
using QuonGameProtocolClient::CS_PlayerProcessScheme;

// Scene values for Step: home page, story line and reward popup.
constexpr int HOME = 1, LINE = 2, SETTLEMENT = 3;

class OrviUiGuideTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s.ok) << s.world().lastError;
        // Three rows, so that the line has the second item some targets ask for.
        s.stage.SetRows(
            {stroylinetest::MakeRow(1, 1), stroylinetest::MakeRow(2, 2, "1"), stroylinetest::MakeRow(3, 3, "2")});
        ASSERT_TRUE(s.stage.Small()) << s.world().lastError;
        // The overlay lies over the pages, as the screen root builds it.
        s.guide->object()->SetAsLastSibling();
        s.ui().OpenUi(Page::INDEX);
        // Lets the opened page run for about five frames before a guide starts.
        s.RunFor(0.1);
    }
    // The names of what the overlay shows for the step, in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        // The list holds references that can be null once their object is gone, and those are left
        // out.
        for (const auto& obj : s.page->objList)
            if (obj) out.push_back(obj->name());
        return out;
    }
    // Has no idle form: it prints the guide's numbers whether or not a guide runs, such as "1.2"
    // or "1.2 waiting".
    std::string Where() {
        return std::to_string(s.guide->guideID) + "." + std::to_string(s.guide->skip) +
               (s.page->IsOpen() ? "" : " waiting");
    }
    GuideStage s;
};

TEST_F(OrviUiGuideTargetsTest, AHomeButtonCopyLiesOverItsButtonAndSwitchesThePage) {
    s.SetSteps({Step(1, 1, HOME, "StroyLineBtn(orvi_ui_guide_hand)"), Step(1, 2, LINE, "", 1)});
    s.guide->StartGuide();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"loveBtn"})) << "one marker name places none";
    plat::Object* real = s.index->bottomMenu->loveBtn->object();
    // Compared in world space, because button and copy have different parents.
    plat::Vec3 at = WorldOf(real), copy = WorldOf(s.Copy("loveBtn"));
    EXPECT_FLOAT_EQ(copy.x, at.x);
    EXPECT_FLOAT_EQ(copy.y, at.y);
    // The overlay catches presses meant for the page below, so the player can only get on through
    // the copy.
    EXPECT_EQ(s.world().app.Click("index/bottomMenu/loveBtn"), plat::Input::Result::Blocked);

    ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(s.ui().uiPage, Page::STROY_LINE);
    // The copy's press opens the story line, which is the scene of step 2, so that step need not
    // wait.
    EXPECT_EQ(Where(), "1.2") << "the story line's step shows at once";
    EXPECT_EQ(s.Copy("loveBtn"), nullptr) << "the clicked copy went with its step";
}

TEST_F(OrviUiGuideTargetsTest, EntriesRunInOrderWithTheirMarkersAtTheCopy) {
    // Markers come before their copy in the order named. An unknown or empty marker name is
    // skipped, as are an entry without brackets and a trailing semicolon, and a space before an
    // entry does no harm. ChapterBtn copies the widget named barrierBtn.
    struct Case {
        std::string target;
        std::vector<std::string> shown;
    } cases[] = {
        {"StroyLineBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)", {"hand", "ring", "loveBtn"}},
        {"StroyLineBtn();CompanyBtn(orvi_ui_guide_ring,orvi_ui_guide_hand);",
         {"loveBtn", "ring", "hand", "companyBtn"}},
        {"CompanyBtn(orvi_ui_guide_hand,no_such_marker);NoBrackets", {"hand", "companyBtn"}},
        {"LuckDrawBtn(,orvi_ui_guide_ring); ChapterBtn()", {"ring", "luckDrawBtn", "barrierBtn"}},
    };
    for (const Case& c : cases) {
        // Drops the guide left by the case before, so that StartGuide begins anew.
        s.guide->Clear();
        s.SetSteps({Step(1, 1, HOME, c.target)});
        s.guide->StartGuide();
        EXPECT_EQ(Shown(), c.shown) << c.target;
    }
    // Relies on the last case above still being shown. If another case is added at the end without
    // LuckDrawBtn, Copy returns null here.
    plat::Vec3 copy = plat::RectTransform::Of(s.Copy("luckDrawBtn"))->localPosition();
    s.guide->Clear();
    s.SetSteps({Step(1, 1, HOME, "LuckDrawBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)")});
    s.guide->StartGuide();
    // Both markers must sit exactly where the copy sits, and the copy itself must not move when
    // its markers change.
    for (const auto& obj : s.page->objList) {
        plat::Vec3 at = plat::RectTransform::Of(obj.get())->localPosition();
        EXPECT_EQ(at.x, copy.x) << obj->name();
        EXPECT_EQ(at.y, copy.y) << obj->name();
    }
}

TEST_F(OrviUiGuideTargetsTest, TheStoryRoundTripLoveThenTheRewardPopupThenTheLine) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // The event the love button plays; it returns as schemeid=2 in the request below.
    s.world().data().stroyLine->currentEventID = 2;
    s.ui().OpenUi(Page::STROY_LINE);
    // Leaves the story line as the page under the popup, which step 3 relies on.
    s.ui().CloseUi(Page::INDEX);
    s.SetSteps({Step(1, 1, LINE, "LoveBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)"),
                Step(1, 2, SETTLEMENT, "OkBtn(orvi_ui_guide_hand,orvi_ui_guide_ring)"), Step(1, 3, LINE, "", 1)});
    s.guide->StartGuide();
    const size_t before = game.Received();
    ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_PlayerProcessScheme>(before), "type=0 schemeid=2 ");
    EXPECT_EQ(Where(), "1.2 waiting") << "the overlay stays away while the story plays";

    // Opening the popup is enough to wake the waiting step; the test makes no call to the guide.
    s.popup->Open();
    EXPECT_EQ(Where(), "1.2");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"hand", "ring", "okBtn"}));
    ASSERT_EQ(s.ClickCopy("okBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(s.popup->IsOpen());
    EXPECT_EQ(Where(), "1.3") << "the line under the popup shows the next step at once";
}

// The step opens with the page, but its item can be copied only after the line has finished its
// own check, so the overlay is up and empty for a while.
TEST_F(OrviUiGuideTargetsTest, TheSecondItemWaitsForTheLinesCheckThenIsMarkedAtItsCentre) {
    s.SetSteps({Step(1, 1, HOME, "StroyLineBtn()"), Step(1, 2, LINE, "SecondStroyItem(orvi_ui_guide_ring)", 1)});
    s.guide->StartGuide();
    ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Where(), "1.2");
    EXPECT_TRUE(Shown().empty()) << "no copy while the line's check is pending";

    // Time for the pending check to finish, after which the guide adds the marker and the copy by
    // itself.
    s.RunFor(0.5);
    OrviUiStroyLineItem& second = *s.stage.line->GetItemList()[1];
    const std::string name = second.object()->name();
    ASSERT_EQ(Shown(), (std::vector<std::string>{"ring", name}));
    plat::Vec3 copy = plat::RectTransform::Of(s.Copy(name))->localPosition();
    plat::Vec3 ring = plat::RectTransform::Of(s.page->objList[0].get())->localPosition();
    // The item's position is its top left corner with y pointing up, so the centre lies half a
    // width right and half a height down. An item of 200 by 100 at (10, 20) would have its ring at
    // (110, -30).
    EXPECT_FLOAT_EQ(ring.x, copy.x + second.GetWidth() / 2);
    EXPECT_FLOAT_EQ(ring.y, copy.y - second.GetHeight() / 2);
    // With a width of zero the centre check on x would pass without proving anything.
    EXPECT_GT(second.GetWidth(), 0);
    EXPECT_FLOAT_EQ(WorldOf(s.Copy(name)).x, WorldOf(second.object()).x);
}

// A copy outlives the widget it was made from. Its press must then finish the step without
// reaching for the lost widget.
TEST_F(OrviUiGuideTargetsTest, ACopyWhoseWidgetIsGoneStillMovesOnSafely) {
    s.ui().OpenUi(Page::STROY_LINE);
    s.popup->Open();
    s.SetSteps({Step(1, 1, SETTLEMENT, "OkBtn()"), Step(1, 2, HOME, "StroyLineBtn()"), Step(1, 3, LINE, "", 1)});
    s.guide->StartGuide();
    ASSERT_NE(s.Copy("okBtn"), nullptr);
    s.popup->object()->Destroy();
    plat::Object::FreeDestroyed();
    ASSERT_EQ(s.ClickCopy("okBtn"), plat::Input::Result::Clicked);
    // Step 2 belongs to the home page, while the story line is still the open one.
    EXPECT_EQ(Where(), "1.2 waiting");

    s.ui().OpenUi(Page::INDEX);
    // Asks the guide to look again now that the home page is up.
    s.guide->CheckGuide();
    ASSERT_NE(s.Copy("loveBtn"), nullptr);
    s.index->object()->Destroy();
    s.stage.line->object()->Destroy();
    plat::Object::FreeDestroyed();
    ASSERT_EQ(s.ClickCopy("loveBtn"), plat::Input::Result::Clicked);
    // The page value changes even though both screens are destroyed, and that is enough for step 3
    // to show.
    EXPECT_EQ(s.ui().uiPage, Page::STROY_LINE);
    EXPECT_EQ(Where(), "1.3");
    // With the screens gone their targets make nothing.
    s.guide->Clear();
    s.SetSteps({Step(1, 1, LINE, "LoveBtn();SecondStroyItem()", 1)});
    s.guide->StartGuide();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(OrviUiGuideTargetsTest, TheSecondItemNeedsASecondItem) {
    // The line from SetUp has three items, so it is replaced by one built from a single row.
    s.stage.line->object()->Destroy();
    plat::Object::FreeDestroyed();
    s.stage.SetRows({stroylinetest::MakeRow(1, 1)});
    ASSERT_TRUE(s.stage.Small()) << s.world().lastError;
    // The new line was added after the overlay, which has to be moved back on top.
    s.guide->object()->SetAsLastSibling();
    ASSERT_EQ(s.stage.line->GetItemList().size(), 1u);
    // Set directly instead of through OpenUi, which is enough to make the step's scene match.
    s.ui().uiPage = Page::STROY_LINE;
    s.SetSteps({Step(1, 1, LINE, "SecondStroyItem(orvi_ui_guide_ring);SecondStroyHeartIcon(orvi_ui_guide_ring)", 1)});
    s.guide->StartGuide();
    // Neither target leaves a copy, and their rings are not placed on their own either.
    EXPECT_TRUE(Shown().empty());
}

// An event counts as finished when it is unlocked and either is not the current one or has reached
// state 2.
TEST(OrviUiGuideCheck, AnEventIsFinishedWhenUnlockedAndPastOrDone) {
    GuideStage s;
    ASSERT_TRUE(s.ok) << s.world().lastError;
    OrviDataStroyLine& line = *s.world().data().stroyLine;
    line.unlockEventIDList = {1001, 1002};
    line.currentEventID = 1002;
    OrviUiGuideFunCheck& check = *s.guide->fun->check;
    struct Case {
        std::string param;
        int state;
        bool right;
    } cases[] = {
        {"1003", 2, false},  // not unlocked
        {"1001", 0, true},   // unlocked, not the current one
        {"1002", 0, false},  // the current one, not done
        {"1002", 2, true},  {"", 2, false}, {"10x2", 2, false},
    };
    // 1001 passes at state 0 because the current event is 1002, while 1002 itself needs state 2.
    // 1003 fails even at state 2, as it is not unlocked. An empty or partly numeric parameter
    // gives false.
    for (const Case& c : cases) {
        line.currentEventState = c.state;
        EXPECT_EQ(check.Fun("IsFinishEvent", c.param), c.right) << c.param << " state " << c.state;
        // The stored answer must follow each call, also when a false one comes right after a true
        // one.
        EXPECT_EQ(check.isRight, c.right);
    }
    // The parameter 1001 passes under the exact name, so only the lower case first letter can
    // cause the false.
    EXPECT_FALSE(check.Fun("isFinishEvent", "1001")) << "names are exact";
}

}  // namespace
