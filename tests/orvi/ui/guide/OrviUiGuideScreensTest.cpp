/*
 * Runs tutorial steps against the chapter, company and luck draw screens. Each test builds its
 * screen's world, attaches the overlay, opens the page and fills the guide table before
 * StartGuide, which reads the steps. It then presses the copies that the overlay shows and checks
 * the screen's own state together with the guide's position. A step whose widget cannot be shown
 * yet leaves the guide waiting until the screen catches up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterMap.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/guide/OrviUiGuideFunChapter.h"
#include "tests/orvi/ui/chapter/OrviUiChapterWorld.h"
#include "tests/orvi/ui/company/OrviUiCompanyWorld.h"
#include "tests/orvi/ui/draw/OrviDrawWorld.h"
#include "tests/orvi/ui/guide/OrviUiGuideStage.h"

namespace {

using guidetest::AttachGuide;
using guidetest::ClickCopy;
using guidetest::Page;
using guidetest::Shown;
using guidetest::Step;
using Strings = std::vector<std::string>;

// Values for the scene column of a guide row, each naming the screen its step belongs to.
constexpr int LUCKDRAW = 4, COMPANY = 5, CHAPTER = 6;

// Gives "1.4" for guide 1 at step 4 with the overlay open, "1.4 waiting" when the overlay is
// closed, and "idle" when no guide runs.
std::string Where(const OrviUiGuide& g) {
    if (!g.IsGuideNow()) return "idle";
    return std::to_string(g.guideID) + "." + std::to_string(g.skip) + (g.page->IsOpen() ? "" : " waiting");
}

// Looks at the component's own active flag only, not at its parents. Null counts as not showing.
bool Showing(const plat::Component* c) { return c && c->object()->activeSelf(); }

// A level with a cast of three: the first node, its info, a cast cell, then
// the OK button that waits while the cast list covers the panel.
TEST(OrviUiGuideChapter, TheCastStepWaitsForThePanelAndShowsWhenTheListCloses) {
    chaptertest::ChapterWorld w;
    ASSERT_TRUE(w.chapter) << w.error;
    w.lab->canvasRoot = plat::RefOf(&w.world.app.canvas());
    OrviUiGuide* guide = AttachGuide(w.world);
    ASSERT_TRUE(guide) << w.world.lastError;
    OrviUiGuidePage& page = *guide->page;
    // The cast picked further down, 21, 25 and 22, comes from this list.
    w.Own({{21, 2}, {25, 1}, {22, 2}, {1, 3}});
    w.Reached({{101, 1, 2}, {102, 0, 0}});
    w.world.ui->OpenUi(Page::CHAPTER);
    w.world.config().guide.Data = {Step(1, 1, CHAPTER, "FirstNode(orvi_ui_guide_hand,orvi_ui_guide_ring)"),
                                   Step(1, 2, CHAPTER, "NodeEnterBtn()"), Step(1, 3, CHAPTER, "AddBtn()"),
                                   Step(1, 4, CHAPTER, "SelectChapterOkBtn()")};
    OrviUiChapter& chapter = *w.chapter;
    OrviUiChapterSelect& select = *chapter.selectPage;
    guide->StartGuide();
    // Node names depend on the map, so the name is read from it instead of being written out.
    const std::string node = chapter.index->map->normaNodelList[0]->object()->name();
    // The markers are made before the copy they belong to, in the order the target names them.
    ASSERT_EQ(Shown(page), (Strings{"hand", "ring", node}));
    // FirstNode stores the node here, and the later steps must carry the same 101 into the select
    // page.
    EXPECT_EQ(guide->fun->chapter->nodeID, 101);

    ASSERT_EQ(ClickCopy(w.world, page, node), plat::Input::Result::Clicked);
    EXPECT_TRUE(Showing(chapter.nodeInfo.get()));
    ASSERT_EQ(Shown(page), (Strings{"enterBtn"}));
    ASSERT_EQ(ClickCopy(w.world, page, "enterBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Showing(chapter.nodeInfo.get()));
    EXPECT_TRUE(Showing(&select));
    EXPECT_EQ(select.nodeID, 101);
    ASSERT_EQ(Shown(page), (Strings{select.addBtnList[0]->object()->name()}));
    ASSERT_EQ(ClickCopy(w.world, page, select.addBtnList[0]->object()->name()), plat::Input::Result::Clicked);
    EXPECT_TRUE(Showing(chapter.selectCharacter.get()));
    // The cast list hides the select panel, and the OK button of step 4 with it.
    EXPECT_FALSE(Showing(&select));
    EXPECT_EQ(Where(*guide), "1.4 waiting") << "the OK button waits for its panel";

    // The list refuses to close with fewer than three, then shows the step.
    select.SelectCharacter(21, false);
    chapter.selectCharacter->CloseBtnClick();
    EXPECT_TRUE(Showing(chapter.selectCharacter.get()));
    EXPECT_EQ(Where(*guide), "1.4 waiting");
    select.SelectCharacter(25, false);
    select.SelectCharacter(22, false);
    // With three picked the list closes, and the returning panel brings up the waiting step
    // without another press.
    chapter.selectCharacter->CloseBtnClick();
    EXPECT_TRUE(Showing(&select));
    EXPECT_EQ(Where(*guide), "1.4");
    EXPECT_EQ(Shown(page), (Strings{"okBtn"}));
}

TEST(OrviUiGuideChapter, WithoutANodeTheEnterButtonBindsNodeZero) {
    chaptertest::ChapterWorld w;
    ASSERT_TRUE(w.chapter) << w.error;
    w.lab->canvasRoot = plat::RefOf(&w.world.app.canvas());
    OrviUiGuide* guide = AttachGuide(w.world);
    ASSERT_TRUE(guide) << w.world.lastError;
    w.world.ui->OpenUi(Page::CHAPTER);
    auto& map = *w.chapter->index->map;
    // Leaves FirstNode without a node to copy before the step is bound.
    for (auto& n : map.normaNodelList) n->object()->Destroy();
    plat::Object::FreeDestroyed();
    w.world.config().guide.Data = {Step(1, 1, CHAPTER, "FirstNode();NodeEnterBtn()")};
    // A stale value, so that the 0 expected below proves a reset and not just an untouched
    // default.
    guide->fun->chapter->nodeID = 5;
    // There is no node to press, so the info panel and its button are brought up by hand for
    // NodeEnterBtn to copy.
    w.chapter->nodeInfo->Open();
    w.chapter->nodeInfo->enterBtn->object()->SetActive(true);
    guide->StartGuide();
    EXPECT_EQ(guide->fun->chapter->nodeID, 0);
    // FirstNode adds nothing to the overlay, yet the second entry of the same step is still run.
    ASSERT_EQ(Shown(*guide->page), (Strings{"enterBtn"}));
    ASSERT_EQ(ClickCopy(w.world, *guide->page, "enterBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(w.chapter->selectPage->nodeID, 0);
}

// Steps 1 and 2 name the same button on purpose: the first press opens the roster over the panel,
// the second closes it. Each press still counts as one step.
TEST(OrviUiGuideCompany, TheRosterButtonOpensThenClosesTheRoster) {
    companytest::CompanyWorld c;
    ASSERT_TRUE(c.Build()) << c.world.lastError;
    OrviUiGuide* guide = AttachGuide(c.world);
    ASSERT_TRUE(guide) << c.world.lastError;
    c.world.ui->OpenUi(Page::INDEX);
    c.world.ui->OpenUi(Page::COMPANY);
    c.world.config().guide.Data = {Step(1, 1, COMPANY, "GirlBtn()"), Step(1, 2, COMPANY, "GirlBtn()"),
                                   Step(1, 3, COMPANY, "BackBtn()")};
    guide->StartGuide();
    ASSERT_EQ(ClickCopy(c.world, *guide->page, "girlBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(Showing(&c.roster()));
    EXPECT_FALSE(Showing(&c.panel()));
    EXPECT_EQ(Where(*guide), "1.2");
    ASSERT_EQ(ClickCopy(c.world, *guide->page, "girlBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Showing(&c.roster()));
    ASSERT_EQ(ClickCopy(c.world, *guide->page, "backBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(c.world.ui->uiPage, Page::INDEX);
    // The back button belonged to the last step, so the guide ends along with the page.
    EXPECT_EQ(Where(*guide), "idle");
}

// Both copies belong to one step. Only the back button may finish it, so pressing the single draw
// must change neither the step nor the page.
TEST(OrviUiGuideLuckDraw, TheSingleDrawCopyOnlyShowsAndBackMovesOn) {
    orvidrawtest::DrawWorld d;
    ASSERT_TRUE(d.Build()) << d.world.lastError;
    OrviUiLuckDraw* draw = d.Make<OrviUiLuckDraw>("orvi_ui_luck_draw");
    ASSERT_TRUE(draw) << d.world.lastError;
    d.world.ui->luckDraw = plat::RefOf(draw);
    draw->Init();
    OrviUiGuide* guide = AttachGuide(d.world);
    ASSERT_TRUE(guide) << d.world.lastError;
    d.world.ui->OpenUi(Page::LUCKDRAW);
    d.world.config().guide.Data = {Step(1, 1, LUCKDRAW, "GirlOneBtn(orvi_ui_guide_ring);BackBtn()")};
    guide->StartGuide();
    // A single marker name is enough for this target, while a home button given only one name
    // places none.
    ASSERT_EQ(Shown(*guide->page), (Strings{"ring", "girlOneBtn", "backBtn"}));
    // The result of the press is left unchecked; what counts is that nothing moved.
    ClickCopy(d.world, *guide->page, "girlOneBtn");
    EXPECT_EQ(Where(*guide), "1.1");
    EXPECT_EQ(d.world.ui->uiPage, Page::LUCKDRAW);
    ASSERT_EQ(ClickCopy(d.world, *guide->page, "backBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(d.world.ui->uiPage, Page::INDEX);
    EXPECT_EQ(Where(*guide), "idle");
}

}  // namespace
