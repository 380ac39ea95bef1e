// The Suvex tutorial over the open scene: where it starts from the saved
// guide, when a step shows, how its page is built from the packed row, how
// its copies of real controls behave, and what reaches the server.
#include <algorithm>
#include <string>
#include <vector>

#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataGuideDef.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/guide/SuvexUiGuide.h"
#include "suvex/ui/guide/SuvexUiGuideFunction.h"
#include "suvex/ui/guide/SuvexUiGuidePage.h"
#include "suvex/ui/guide/SuvexUiGuideTip.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"
#include "tests/suvex/ui/SuvexUiWorld.h"
#include "tests/suvex/ui/guide/SuvexUiGuideWorld.h"

namespace {

using guidetest::G;
using guidetest::GuideRow;
using guidetest::Step;
namespace P = GameProtocolClient;

// The world that the tests below share. The cases of a loop run in one world, one after another,
// so each puts in its own rows and ends the guide before the next case starts; state that outlives
// a case, such as shown screens or saved progress, has to be reset by hand.
class SuvexUiGuideTest : public guidetest::GuideWorld<suvexui::SuvexUiWorld> {
protected:
    // Writes into the first row of the basic table, so that row must exist. The flag lets the end
    // of the tutorial leave a call that can be counted.
    void OpenActivity(bool on) { (*config->basicInfo.Data)[0].isOpenActivity = on; }
};

// The start is the guide after the saved one, moved on past each guide whose step 1 is flagged.
// With 0 saved and guides 1 and 2 flagged it lands on 3; with 1 saved and 2 and 3 flagged no guide
// is left, and the tutorial ends within StartGuide.
TEST_F(SuvexUiGuideTest, StartsAfterTheSavedGuidePassingGuidesFlaggedAtTheirFirstStep) {
    struct Case {
        const char* what;
        int saved;
        std::vector<int> skipAtStep1;  // guides whose step 1 is flagged
        bool flagStep2Of1;
        int wantGuide;  // 0: the tutorial ends at once
    } cases[] = {
        {"a new player", 0, {}, false, 1},
        {"guide 2 after guide 1", 1, {}, false, 2},
        {"one passed over", 0, {1}, false, 2},
        {"two in a row passed over", 0, {1, 2}, false, 3},
        {"a flag on a later step counts not", 0, {}, true, 1},
        {"every guide left passed over", 1, {2, 3}, false, 0},
        {"the last guide saved", 3, {}, false, 0},
        {"past the last guide", 9, {}, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<GuideRow> rows;
        for (int g = 1; g <= 3; ++g)
            for (int s = 1; s <= 2; ++s) {
                // Only the guide and step numbers are read here, so it does not matter whether the
                // page of the step is showing.
                GuideRow r = Step(g, s, G::PAGE_BAG);
                // Two sources set the flag: the list marks first steps, the bool marks only step
                // (1, 2). The second must not cause a pass, since only a guide's first step
                // decides.
                r.isSkipToNext = (s == 1 && std::count(c.skipAtStep1.begin(), c.skipAtStep1.end(), g)) ||
                                 (g == 1 && s == 2 && c.flagStep2Of1);
                rows.push_back(r);
            }
        Rows(rows);
        OpenActivity(true);
        // The saved number goes in before Init and StartGuide, so both calls run with this case's
        // value.
        root->data->role->guideID = c.saved;
        guide->Init();
        // Cleared after Init, so the counts below hold only what StartGuide itself does.
        calls.clear();
        // The mark is taken before the start; a save sent while flagged guides are passed over
        // would fall after it and fail the check.
        const size_t from = Settled();
        guide->StartGuide();
        EXPECT_EQ(guide->IsGuideNow(), c.wantGuide != 0) << c.what;
        if (c.wantGuide) {
            EXPECT_EQ(guide->GetCurrentGuideID(), c.wantGuide) << c.what;
        }
        // Holds for an ended tutorial as well: the step number is 1 whether or not a guide was
        // found.
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 1) << c.what;
        // The end opens the activities; nothing goes to the server for passed guides.
        EXPECT_EQ(Count("SuvexUiIndexGirlInfo.OpenActivity") + Count("SuvexUiActivity.Show") > 0, c.wantGuide == 0)
            << c.what;
        EXPECT_EQ(Saved(from), std::vector<int>{}) << c.what;
        guide->EndGuide();
    }
}

// A guide ends when the next step number has no row, and the tutorial ends when the next guide
// number has no first step. So (2, 1) finishes guide 2 because (2, 2) is missing, although (2, 3)
// exists, and guide 4 is not reached because there is no guide 3.
TEST_F(SuvexUiGuideTest, StepsRunOneByOneAndEachFinishedGuideIsSavedOnce) {
    // Guide 2 has a gap after step 1; guide 3 is never reached past guide 2's end.
    Rows({Step(1, 1, G::PAGE_INDEX), Step(1, 2, G::PAGE_INDEX), Step(2, 1, G::PAGE_INDEX), Step(2, 3, G::PAGE_INDEX),
          Step(4, 1, G::PAGE_INDEX)});
    OpenActivity(false);
    // Taken before the idle NextGuide, so a save sent by that call, or by the one after the end,
    // would show up in the final list.
    const size_t from = Settled();
    guide->NextGuide();  // before the start: nothing
    guide->StartGuide();
    ASSERT_TRUE(Page());
    std::vector<std::pair<int, int>> seen{{guide->GetCurrentGuideID(), guide->GetCurrentGuideSkip()}};
    // Three presses are enough: (1, 1) to (1, 2), (1, 2) to (2, 1), and the third ends the
    // tutorial. The bound also stops the loop if the guide never ends.
    for (int i = 0; i < 3 && guide->IsGuideNow(); ++i) {
        // The page is asked for again on each pass, because a change of step can replace it.
        ASSERT_EQ(Press(Page()->pageBtn->object()), plat::Input::Result::Clicked) << i;
        if (guide->IsGuideNow()) seen.push_back({guide->GetCurrentGuideID(), guide->GetCurrentGuideSkip()});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));
    EXPECT_FALSE(guide->IsGuideNow());
    EXPECT_FALSE(Page());
    guide->NextGuide();  // after the end: nothing
    EXPECT_EQ(Saved(from), (std::vector<int>{1, 2}));
}

// For screens the root has not made, the names in "shown" stand in for their flags; a screen that
// was made answers for itself. A step whose screen is closed stays current without a page until
// CheckGuide finds the screen open.
TEST_F(SuvexUiGuideTest, AStepShowsOnlyWhileItsScreenShowsByTheScreensOwnFlag) {
    struct Case {
        int page;
        std::vector<std::string> answers;
        const char* log;
    } cases[] = {
        {G::PAGE_CALENDAR, {"SuvexUiCalendar.IsShow"}, "Guide : PAGE_CALENDAR"},
        {G::PAGE_EVENT, {"SuvexUiCalendar.eventPage.IsShow"}, "Guide : PAGE_EVENT"},
        {G::PAGE_WARDROBE, {"SuvexUiWardrobe.IsShow"}, "Guide : PAGE_WARDROBE"},
        {G::PAGE_BAG, {"SuvexUiBag.IsShow"}, "Guide : PAGE_BAG"},
        {G::PAGE_EQUIP_USE, {"SuvexUiBag.IsShow", "SuvexUiBag.equipUsePage.IsShow"}, "Guide : PAGE_EQUIP_USE"},
        {G::PAGE_DAILY, {"SuvexUiDaily.IsShow"}, "Guide : PAGE_DAILY"},
    };
    for (const Case& c : cases) {
        Rows({Step(1, 1, c.page)});
        // Without this the answers of the case before would carry over, and the first check of no
        // page could fail.
        shown.clear();
        // Made anew for each case, so a line logged for an earlier page type cannot satisfy this
        // one.
        plat::LogCapture log;
        guide->StartGuide();
        EXPECT_FALSE(Page()) << c.log;
        // The outer screen alone is not enough for the item-use page.
        if (c.answers.size() > 1) {
            shown = {c.answers[0]};
            guide->CheckGuide();
            EXPECT_FALSE(Page()) << c.log;
        }
        shown = c.answers;
        // Changing the answers tells the guide nothing; it looks at the screens again only when it
        // is asked to.
        guide->CheckGuide();
        EXPECT_TRUE(Page()) << c.log;
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        guide->EndGuide();
    }

    // A page the root has made answers by its own flag, not the stand-in.
    Rows({Step(1, 1, G::PAGE_WARDROBE)});
    ui->WardrobeShow();
    ASSERT_TRUE(ui->wardrobe);
    shown.clear();
    guide->StartGuide();
    EXPECT_TRUE(Page());
    guide->EndGuide();
    ui->wardrobe->object()->SetActive(false);
    shown = {"SuvexUiWardrobe.IsShow"};
    guide->StartGuide();
    EXPECT_FALSE(Page());
    guide->EndGuide();

    // The home counts by its own flag, whatever its parents show.
    Rows({Step(1, 1, G::PAGE_INDEX)});
    ui->index->object()->SetActive(false);
    guide->StartGuide();
    EXPECT_FALSE(Page());
    ui->index->object()->SetActive(true);
    // The home's own flag is on again but its parent is off, so it is not active in the hierarchy.
    // The step still shows, which proves that the object's own flag is read.
    ui->object()->SetActive(false);
    guide->CheckGuide();
    EXPECT_TRUE(Page());
    ui->object()->SetActive(true);
    guide->EndGuide();

    // A screen opened over the home holds the home's step until it closes.
    Rows({Step(1, 1, G::PAGE_INDEX)});
    ui->WardrobeShow();
    guide->StartGuide();
    EXPECT_FALSE(Page());
    // Switching the object off directly does not go through the guide, hence the CheckGuide after
    // it.
    ui->wardrobe->object()->SetActive(false);
    guide->CheckGuide();
    EXPECT_TRUE(Page());
    guide->EndGuide();

    // A page type outside the table never shows.
    Rows({Step(1, 1, 13)});
    // Such a step is not passed either: the guide stays current and simply has no page.
    guide->StartGuide();
    EXPECT_FALSE(Page());
    EXPECT_TRUE(guide->IsGuideNow());
}

// Targets, tips and pictures are each packed into one string: entries are split by semicolons and
// fields by commas, with a target's parameters in brackets. Entries that cannot be read are
// dropped one by one, and the good ones beside them are still built.
TEST_F(SuvexUiGuideTest, ThePageBuildsTipsPicturesAndCopiesFromThePackedRow) {
    GuideRow r = Step(1, 1, G::PAGE_INDEX, "IndexCalendarBtn(zhishi_02,zhishi_03);IndexStroyTarget(zhishi_02)");
    // Three entries give two tips. Blanks are removed, even inside the text of the first; the
    // extra sixth field of the second is ignored; the last has too few fields and makes nothing.
    r.tip = "-200, 100, 400, 180, 点 一下 日历 ;100,-50,300,150,second,extra;bad";
    // Only the first entry gives a picture: the second names an unknown one, and the third has an
    // x that is not a number.
    r.role = "suvex_ui_guide_role,-450,-300;unknown,0,0;suvex_ui_guide_role,x,1";
    // With the mask off the background keeps an alpha of 0.01 instead of going away.
    r.isMask = 0;
    Rows({r, Step(1, 2, G::PAGE_INDEX)});
    guide->StartGuide();
    SuvexUiGuidePage* page = Page();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isPageBtn);
    EXPECT_FLOAT_EQ(page->bgImg->alpha(), 0.01f);
    // Tips below pictures below copies; a target's effects are kept as they
    // are made, its copies when it is done.
    EXPECT_EQ(Made(), (std::vector<std::string>{"guideTip", "guideTip", "imgObj", "zhishi_02", "zhishi_03",
                                                "calendarBtn", "zhishi_02", "tipBg"}));
    // The child order differs from the list order: the calendar copy was listed after its effects
    // but lies below them, so the effects are drawn over it.
    std::vector<std::string> order;
    for (size_t i = 0; i < page->object()->ChildCount(); ++i) order.push_back(page->object()->Child(i)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"bgImg", "guideTip", "guideTip", "imgObj", "calendarBtn", "zhishi_02",
                                               "zhishi_03", "tipBg", "zhishi_02", "pageBtn"}));
    auto* first = page->guideObjList[0]->GetComponent<SuvexUiGuideTip>();
    auto* second = page->guideObjList[1]->GetComponent<SuvexUiGuideTip>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->tipText->text(), "点一下日历");
    EXPECT_EQ(second->tipText->text(), "second");
    // The row's y marks the lower edge, so half the height is added: 100 + 180 / 2 = 190. The
    // picture below follows the same rule with its own height: -300 + 400 / 2 = -100.
    EXPECT_EQ(plat::RectTransform::Of(first->object())->localPosition(), (plat::Vec3{-200, 190, 0}));
    EXPECT_EQ(plat::RectTransform::Of(first->object())->size(), (plat::Vec2{400, 180}));
    // The text box is the tip's size less a fixed border: 400 - 60 and 180 - 70.
    EXPECT_EQ(plat::RectTransform::Of(first->tipText->object())->size(), (plat::Vec2{340, 110}));
    EXPECT_TRUE(first->clickTipText->object()->activeSelf());
    plat::Object* role = Made("imgObj");
    EXPECT_EQ(plat::RectTransform::Of(role)->localPosition(), (plat::Vec3{-450, -100, 0}));
    EXPECT_EQ(plat::RectTransform::Of(role)->size(), (plat::Vec2{220, 400}));
    // The copies lie exactly over their controls; display-only is not pressable.
    EXPECT_EQ(World(Made("calendarBtn")), World(Menu().calendarBtn->object()));
    EXPECT_EQ(World(Made("tipBg")), World(ui->index->girlInfo->tipBg->object()));
    EXPECT_EQ(World(Made("zhishi_02")), World(Made("calendarBtn")));
    // The page button lies on top, so any click (on a copy too) leaves the step.
    EXPECT_EQ(page->pageBtn->object()->SiblingIndex(), static_cast<int>(page->object()->ChildCount()) - 1);
    EXPECT_EQ(Press(Made("calendarBtn")), plat::Input::Result::Blocked);
    // Press aims at the copy itself and finds it covered. PressAt takes whatever is on top at that
    // point, which is the page button, so the step is left and the calendar stays closed.
    const plat::Vec3 at = World(Made("calendarBtn"));
    ASSERT_EQ(shell.app().backend().input().PressAt(shell.app().canvas(), {at.x, at.y}), plat::Input::Result::Clicked);
    EXPECT_EQ(Count("SuvexUiCalendar.Open"), 0u);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    ASSERT_TRUE(Page());
    // Step 2 has no tip, picture or target, so its list is empty, and its mask has full alpha.
    EXPECT_EQ(Page()->bgImg->alpha(), 1.0f);
    EXPECT_TRUE(Made().empty());
}

// The last argument of Step makes a step that a page click cannot leave. The copy must not carry
// over the handler of the real control: its click runs the tutorial's own action and then moves to
// the next step.
TEST_F(SuvexUiGuideTest, ATargetStepIsLeftOnlyThroughItsCopyWhichRunsOnlyTheTutorialsHandler) {
    Rows({Step(1, 1, G::PAGE_INDEX, "IndexCalendarBtn(zhishi_02)", true), Step(1, 2, G::PAGE_CALENDAR)});
    int realClicks = 0;
    // Put on before the start, so it is already there when the copy is made; a copy that kept the
    // handler would raise the count.
    Menu().calendarBtn->onClick = [&realClicks] { ++realClicks; };
    guide->StartGuide();
    ASSERT_TRUE(Page());
    EXPECT_FALSE(Page()->isPageBtn);
    // One parameter: no effect. Page clicks do nothing.
    EXPECT_EQ(Made(), (std::vector<std::string>{"calendarBtn"}));
    Press(Page()->bgImg->object());
    // Called directly as well, because the handler itself has to ignore the click, whatever the
    // press above reached.
    Page()->PageBtnClick();
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 1);
    calls.clear();
    // Must be set before the press: the click moves to step 2 at once, and that step looks for the
    // calendar then.
    shown = {"SuvexUiCalendar.IsShow"};
    ASSERT_EQ(Press(Made("calendarBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(realClicks, 0);
    EXPECT_EQ(Count("SuvexUiCalendar.Open"), 1u);
    EXPECT_EQ(Count("SuvexUiIndex.videoBg.Pause"), 1u);
    EXPECT_EQ(Count("SuvexUiIndexLive.HideTip true"), 1u);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    EXPECT_TRUE(Page());  // step 2 on the calendar
}

// Two things are told apart. An unknown name is logged as no target; a step that ends up with
// nothing to click is logged and passed. A display-only target is known and yet passed, since a
// step that needs a click on a copy could otherwise never be left.
TEST_F(SuvexUiGuideTest, TargetNamesMatchExactlyAndAStepWithNothingToClickIsPassedWithALogLine) {
    struct Case {
        const char* target;
        bool known;
        bool passed;
    } cases[] = {
        {"IndexCalendarBtn(zhishi_02,zhishi_03)", true, false},
        {"indexCalendarBtn(zhishi_02,zhishi_03)", false, true},
        {"INDEXCALENDARBTN()", false, true},
        {"IndexCalendarBtn ", true, false},  // blanks go before the name is read
        {"IndexCalendar(zhishi_02)", false, true},
        {"StroyLineLoveBtn(zhishi_02)", false, true},  // a target of another screen
        {"IndexStroyTarget(zhishi_02)", true, true},   // display only
    };
    for (const Case& c : cases) {
        Rows({Step(1, 1, G::PAGE_INDEX, c.target, true), Step(1, 2, G::PAGE_INDEX)});
        plat::LogCapture log;
        guide->StartGuide();
        EXPECT_EQ(guide->GetCurrentGuideSkip(), c.passed ? 2 : 1) << c.target;
        EXPECT_EQ(log.Contains("no target"), !c.known) << c.target;
        EXPECT_EQ(log.Contains("Guide : step (1, 1) has nothing to click, passed"), c.passed) << c.target;
        guide->EndGuide();
    }
    // The dispatcher alone: none for an unknown name or page type.
    ASSERT_TRUE(guide->guideFun);
    // The rows of the last case are still in place: its step 1 is passed, and the open page
    // belongs to step 2. That gives the dispatcher a page to build on.
    guide->StartGuide();
    ASSERT_TRUE(Page());
    EXPECT_FALSE(guide->guideFun->GuideFunction(G::PAGE_INDEX, "indexLoveBtn", "", Page()));
    EXPECT_FALSE(guide->guideFun->GuideFunction(0, "IndexLoveBtn", "", Page()));
    // The name is right but the page type is another one's: targets are looked up within their
    // page type, not across all of them.
    EXPECT_FALSE(guide->guideFun->GuideFunction(G::PAGE_BAG, "IndexLoveBtn", "", Page()));
    EXPECT_FALSE(guide->guideFun->GuideFunction(G::PAGE_WARDROBE, "IndexLoveBtn", "", Page()));
    EXPECT_FALSE(guide->guideFun->GuideFunction(G::PAGE_INDEX, "IndexLoveBtn", "", nullptr));
    auto made = guide->guideFun->GuideFunction(G::PAGE_INDEX, "IndexLoveBtn", "a,b,c", Page());
    ASSERT_TRUE(made);
    // The result holds the copy of the control only; the names in the effect string do not add to
    // it.
    EXPECT_EQ(made->size(), 1u);
    guide->EndGuide();

    // The copy of a hidden button is hidden too: the step is passed.
    Menu().loveBtn->object()->SetActive(false);
    Rows({Step(1, 1, G::PAGE_INDEX, "IndexLoveBtn(zhishi_02)", true), Step(1, 2, G::PAGE_INDEX)});
    plat::LogCapture log;
    guide->StartGuide();
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    EXPECT_TRUE(log.Contains("has nothing to click"));
    guide->EndGuide();

    // But the home never shows its calendar button: its copy shows anyway.
    Menu().calendarBtn->object()->SetActive(false);
    Rows({Step(1, 1, G::PAGE_INDEX, "IndexCalendarBtn(zhishi_02)", true), Step(1, 2, G::PAGE_CALENDAR)});
    guide->StartGuide();
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 1);
    ASSERT_TRUE(Made("calendarBtn"));
    // It is the copy that is switched on; the real button stays hidden.
    EXPECT_FALSE(Menu().calendarBtn->object()->activeSelf());
    ASSERT_EQ(Press(Made("calendarBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
}

// Once made, a copy lives on its own, so losing the control does not break its click. If the
// control is already gone when the step is built, there is nothing to copy and the step is passed
// like any other without something to click.
TEST_F(SuvexUiGuideTest, ACopyWhoseControlIsGoneDoesNoHarm) {
    Rows({Step(1, 1, G::PAGE_INDEX, "IndexLoveBtn(zhishi_02,zhishi_03)", true), Step(1, 2, G::PAGE_STROY_LINE),
          Step(2, 1, G::PAGE_INDEX, "IndexLoveBtn(zhishi_02,zhishi_03)", true), Step(2, 2, G::PAGE_INDEX)});
    guide->StartGuide();
    ASSERT_TRUE(Made("loveBtn"));
    // The real button goes while its copy is on show; the copy still works.
    calls.clear();
    Menu().loveBtn->object()->Destroy();
    // One frame runs so that the destruction is carried out before the press.
    shell.app().Frame();
    ASSERT_EQ(Press(Made("loveBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(Count("SuvexUiStroyLine.Show"), 1u);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    ASSERT_TRUE(ui->stroyLine);
    EXPECT_TRUE(ui->stroyLine->IsShow());
    // An open map over the home would hold the home's step (2, 1), which would then be neither
    // built nor passed.
    ui->stroyLine->Hide();
    // Built without the control: nothing is copied and the step is passed.
    plat::LogCapture log;
    // Moves from (1, 2) to (2, 1), finds no button to copy, and goes straight on to (2, 2).
    guide->NextGuide();
    EXPECT_EQ(guide->GetCurrentGuideID(), 2);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    EXPECT_TRUE(log.Contains("has nothing to click"));
}

// A start type puts a pointer page before step 1: a copy of the home button that leads to the
// step's screen. Clicking it opens that screen but does not use up the step, so the number stays 1
// and the real page of step 1 follows.
TEST_F(SuvexUiGuideTest, AStartPointerOpensTheScreenAndTheFirstStepShowsThere) {
    struct Case {
        int startType;
        const char* copy;
        const char* opened;
        int page;
    } cases[] = {
        {1, "calendarBtn", "SuvexUiCalendar.Open", G::PAGE_CALENDAR},
        {2, "loveBtn", "SuvexUiStroyLine.Show", G::PAGE_STROY_LINE},
    };
    for (const Case& c : cases) {
        GuideRow first = Step(1, 1, c.page, "", false);
        first.startType = c.startType;
        // The tip tells the two pages apart: it must be missing on the pointer page and present on
        // the step's own page.
        first.tip = "0,0,400,180,hello";
        Rows({first});
        shown.clear();
        guide->StartGuide();
        SuvexUiGuidePage* page = Page();
        ASSERT_TRUE(page) << c.copy;
        // A bare page: no tip, its template mask, page clicks ignored.
        EXPECT_FALSE(page->isPageBtn);
        EXPECT_EQ(page->bgImg->alpha(), 1.0f);
        plat::Object* copy = page->object()->Find(c.copy);
        ASSERT_TRUE(copy) << c.copy;
        EXPECT_EQ(page->object()->FindDeep("guideTip"), nullptr);
        EXPECT_TRUE(page->object()->Find("zhishi_02") && page->object()->Find("zhishi_03"));
        page->PageBtnClick();
        EXPECT_EQ(Page(), page);
        calls.clear();
        if (c.page == G::PAGE_CALENDAR) shown = {"SuvexUiCalendar.IsShow"};
        ASSERT_EQ(Press(copy), plat::Input::Result::Clicked) << c.copy;
        EXPECT_EQ(Count(c.opened), 1u) << c.copy;
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 1);
        ASSERT_TRUE(Page()) << c.copy;
        EXPECT_NE(Page()->object()->FindDeep("guideTip"), nullptr) << c.copy;
        guide->EndGuide();
        // The map is made only by the second case, hence the null check.
        if (ui->stroyLine) ui->stroyLine->Hide();
    }
}

// The flags choose lines by position: the first the talent lines, the second the health line, the
// sixth the girl's heart line. Their case does not matter. A seventh value names an effect. With
// only five values nothing is made, even though the first is true.
TEST_F(SuvexUiGuideTest, RoleInfoCopiesTheChosenAttributeLinesWithOptionalEffects) {
    SuvexUiRoleInfo& panel = *ui->roleInfo;
    // Each line gets a label, so that its copy has a text whose colour can be checked.
    auto line = [&](const char* name) {
        plat::Object* obj = panel.object()->AddChild(name);
        plat::RectTransform::Of(obj)->SetSize(200, 40);
        obj->AddChild("label")->AddComponent<plat::Text>()->SetText(name);
        return plat::RefOf(obj);
    };
    panel.guideTalentList = {line("talent1"), line("talent2")};
    panel.guideHealthList = {line("health")};
    panel.guideHeartList = {line("heart")};
    panel.guideGirlCharmList = {line("charm")};
    panel.guideGirlHotList = {line("hot")};
    panel.guideGirlHeartList = {line("girlHeart")};
    struct Case {
        const char* target;
        std::vector<std::string> made;
    } cases[] = {
        {"RoleInfo(true,false,false,false,false)", {}},
        {"RoleInfo(true,false,false,false,false,TRUE)", {"talent1", "talent2", "girlHeart"}},
        {"RoleInfo(false,True,false,false,false,false,zhishi_02)", {"zhishi_02", "health"}},
    };
    for (const Case& c : cases) {
        Rows({Step(1, 1, G::PAGE_ROLE_INFO, c.target)});
        guide->StartGuide();
        // Opening the panel makes the page appear without a call to CheckGuide here, so the
        // opening itself checks the tutorial.
        ui->RoleInfoShow();
        ASSERT_TRUE(Page()) << c.target;
        EXPECT_EQ(Made(), c.made) << c.target;
        // An entry may be empty, and an effect may have no text; both are left out of the colour
        // check.
        for (const auto& obj : Page()->guideObjList)
            if (auto* text = obj ? obj->GetComponentInChildren<plat::Text>() : nullptr) {
                EXPECT_EQ(text->color(), plat::Color::White()) << c.target;
            }
        guide->EndGuide();
        panel.Hide();
    }
}

// Opens the real story map over a chain of three nodes, each needing the one before it: 101 is
// unlocked, 102 is current in state 0, and 103 waits behind it.
class SuvexUiGuideStroyLineTest : public SuvexUiGuideTest {
protected:
    void SetUp() override {
        SuvexUiGuideTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a broken world.
        if (HasFatalFailure()) return;
        PutTable("richanglineInfo", {
                                        {{"index", 1}, {"ID", 101}, {"tip", "a"}},
                                        {{"index", 2}, {"ID", 102}, {"previousID", "101"}},
                                        {{"index", 3}, {"ID", 103}, {"previousID", "102"}},
                                    });
        BaseRow();
        Progress(102, 0, {101});
        ui->StroyLineShow();
        ASSERT_TRUE(ui->stroyLine);
        calls.clear();
    }
    // Saves first and redraws after, since the map draws from the saved data.
    void Progress(int current, int state, const std::vector<int32_t>& unlocked) {
        root->data->stroyLine->SaveStroyLine(current, state, &unlocked);
        ui->StroyLineUpdateUi();
    }
    // Keeps only the event-run messages among those sent since the mark, so the size of the result
    // is the number of runs asked for.
    std::vector<int> Runs(size_t from) {
        std::vector<int> out;
        for (int p : SentUntilMarker(from))
            if (p == P::CS_PlayerProcessScheme::PROTOCOL) out.push_back(p);
        return out;
    }
};

TEST_F(SuvexUiGuideStroyLineTest, MapTargetsPlaceTheirEffectsAsTheirTablesSay) {
    SuvexUiStroyLine& map = *ui->stroyLine;
    // The requirement tip with two parts named "Tip".
    plat::Object* tip = map.unlockTip->object();
    tip->AddChild("Tip");
    tip->AddChild("Tip");
    Rows({Step(1, 1, G::PAGE_STROY_LINE,
               "StroyLineBackBtn(zhishi_02,zhishi_03);StroyLineUnlockTip(zhishi_02);"
               "StroyLineFirstUnlockItem(zhishi_02,zhishi_03)")});
    guide->StartGuide();
    ASSERT_TRUE(Page());
    // How the list is laid out, for the indexes below: 0 and 1 are the back button's effects and 2
    // its copy; 3 and 4 the effects on the tip's parts and 5 its copy; 6 and 7 the node's effects
    // and 8 its copy.
    EXPECT_EQ(Made(), (std::vector<std::string>{"zhishi_02", "zhishi_03", "backBtn", "zhishi_02", "zhishi_02",
                                                map.unlockTip->object()->name(), "zhishi_02", "zhishi_03",
                                                "stroyLineItem102"}));
    const auto& list = Page()->guideObjList;
    // The back button's second effect is mirrored.
    EXPECT_EQ(TurnOf(list[0].get()), 0.0f);
    EXPECT_EQ(TurnOf(list[1].get()), -180.0f);
    EXPECT_EQ(World(list[0].get()), World(map.backBtn->object()));
    // One effect on each "Tip" part of the tip's copy.
    EXPECT_EQ(list[3]->parent()->name(), "Tip");
    EXPECT_EQ(list[4]->parent()->name(), "Tip");
    EXPECT_NE(list[3]->parent(), list[4]->parent());
    EXPECT_EQ(list[3]->parent()->parent(), list[5].get());
    // The first locked node, with its effects at its lower right.
    SuvexUiStroyLineItem* node = map.GetStroyLineItem(102);
    ASSERT_TRUE(node);
    const plat::Vec3 at = PosOf(list[8].get());
    EXPECT_EQ(PosOf(list[6].get()), (plat::Vec3{at.x + node->GetWidth() * 0.5f, at.y - node->GetHeight() * 0.5f, 0}));
    EXPECT_EQ(World(list[8].get()), World(node->object()));
}

// The run depends on the current node and its state, leaving the step does not. States 0 and 1 of
// node 102 ask for one run, state 2 for none. With no current node (0) nothing runs either,
// although the state is below 2.
TEST_F(SuvexUiGuideStroyLineTest, TheLoveButtonsCopyRunsTheEventOnlyInAStateBelowTwoAndLeavesTheStepAlways) {
    struct Case {
        int current;
        int state;
        size_t runs;
    } cases[] = {{102, 0, 1}, {102, 1, 1}, {102, 2, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        // Each case on its own: the earlier run was answered (this server only records).
        NetService::Awaited.Clear();
        Progress(c.current, c.state, {101});
        Rows({Step(1, 1, G::PAGE_STROY_LINE, "StroyLineLoveBtn(zhishi_02,zhishi_03)", true),
              Step(1, 2, G::PAGE_STROY_LINE)});
        guide->StartGuide();
        plat::Object* copy = Made("loveBtn");
        ASSERT_TRUE(copy) << c.state;
        copy->SetActive(true);
        // Taken after the step is set up, so only messages caused by the press are counted.
        const size_t from = Settled();
        ASSERT_EQ(Press(copy), plat::Input::Result::Clicked) << c.state;
        EXPECT_EQ(Runs(from).size(), c.runs) << c.current << " " << c.state;
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 2) << c.state;
        guide->EndGuide();
    }
}

TEST_F(SuvexUiGuideStroyLineTest, TheStoryClickCatcherCoversTheCanvasAndPointsAtTheDialogue) {
    // A page without a row, so the dispatcher can be called by itself with nothing else built on
    // the page.
    guide->CreateGuidePage(nullptr);
    ASSERT_TRUE(Page());
    auto made =
        guide->guideFun->GuideFunction(G::PAGE_STROY_DIALOGUE_CONTENT, "StroyBg", "zhishi_02,zhishi_03", Page());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size(), 1u);
    plat::Object* catcher = (*made)[0].get();
    const plat::Vec2 canvas = plat::RectTransform::Of(&shell.app().canvas())->size();
    EXPECT_EQ(plat::RectTransform::Of(catcher)->size(), canvas);
    EXPECT_FLOAT_EQ(catcher->GetComponent<plat::Image>()->alpha(), 0.01f);
    // Just the two effects. The dispatcher puts them on the page's list as it makes them but
    // returns the catcher, leaving it to the caller to add.
    ASSERT_EQ(Made().size(), 2u);
    // Measured from the canvas size: a quarter of the width to the right and a fifth of the height
    // up.
    EXPECT_EQ(PosOf(Page()->guideObjList[0].get()), (plat::Vec3{canvas.x * 0.25f, canvas.y * 0.2f, 0}));
    // Without a story the click changes nothing but the page.
    EXPECT_EQ(Press(catcher), plat::Input::Result::Clicked);
    EXPECT_FALSE(Page());
}

TEST_F(SuvexUiGuideTest, TheSettlementStepCopiesTheShownRowsInWhiteAndItsOkCopyClosesThePopup) {
    Rows({Step(1, 1, G::PAGE_SETTLEMENT, "SettlementItem(zhishi_02);SettlementBtn(zhishi_02,zhishi_03)", true),
          Step(1, 2, G::PAGE_INDEX)});
    guide->StartGuide();
    EXPECT_FALSE(Page());
    GamePexoDLL::Reward reward;
    // Money and charm are the two amounts set, and each gives one row, hence the two rows expected
    // below.
    reward.money = 5;
    reward.charm = 2;
    ui->SettlementSetRewardData(&reward, {});
    ui->SettlementShow();  // checks the tutorial
    ASSERT_TRUE(Page());
    SuvexUiSettlement* popup = ui->settlement.get();
    size_t rows = 0;
    // The popup's list can also hold empty or hidden rows; only the active ones are on show and
    // should be copied.
    for (const auto& item : popup->roleItemList)
        if (item && item->object()->activeSelf()) ++rows;
    ASSERT_EQ(rows, 2u);
    size_t copies = 0;
    for (const auto& obj : Page()->guideObjList) {
        // The list also holds effects and the copy of the button, so the row copies are picked out
        // by their component.
        if (!obj || !obj->GetComponent<SuvexUiSettlementItem>()) continue;
        ++copies;
        EXPECT_TRUE(AllTextsWhite(obj.get())) << obj->name();
    }
    EXPECT_EQ(copies, rows);
    ASSERT_EQ(Press(Made("okBtn")), plat::Input::Result::Clicked);
    // The copy's handler acts on the real popup, which must be closed for the home step that comes
    // next.
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
}

}  // namespace
