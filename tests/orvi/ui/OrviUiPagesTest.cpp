/*
 * Drives an OrviUi inside a test world and checks which screen methods run, and in what order, as
 * pages open and close. Screen calls land as strings in world.calls, a log shared by the whole
 * world, so a test empties it just before the step it measures and then compares the complete
 * list. Comparing whole lists also catches calls that should not have happened. The current page
 * is checked separately, through uiPage and the IsPage queries, because closing a screen does not
 * change it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;
using Page = OrviUi::UI_PAGE;
using Calls = std::vector<std::string>;

// One answer per IsPage query. Queries{} value-initialises all the flags to false, so it stands
// for a page that none of these queries recognises.
struct Queries {
    bool index, stroyLine, shop, luckDraw, company, wardrobe, chapter;
    bool operator==(const Queries&) const = default;
};

// The initialisers are matched to the fields by position and are all bool, so swapping two of them
// would still compile; keep them in the order of the struct.
Queries Read(const OrviUi& ui) {
    return {ui.IsPageIndex(),   ui.IsPageStroyLine(), ui.IsPageShop(),   ui.IsPageLuckDraw(),
            ui.IsPageCompany(), ui.IsPageWardrobe(),  ui.IsPageChapter()};
}

class OrviUiPages : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference
    // world.ui without checking it.
    void SetUp() override { ASSERT_TRUE(world.BuildUi()) << world.lastError; }
    OrviUiWorld world;
};

TEST_F(OrviUiPages, InitLeavesTheHomePageCurrent) {
    EXPECT_EQ(world.ui->uiPage, Page::INDEX);
    EXPECT_TRUE(world.ui->IsPageIndex());
    EXPECT_FALSE(world.app.Find("popPrize")) << "the prize popup starts hidden";
}

TEST_F(OrviUiPages, OpenUiOpensThePageScreenAfterClearingTheEffects) {
    struct Case {
        Page page;
        const char* open;
        const char* close;
        Queries queries;
    };
    // Several pages can share one screen: the four SHOP pages all answer IsPageShop and close
    // through the same Close, though they open through three different methods. An empty last
    // entry means that no query in Queries is true for that page.
    const std::vector<Case> cases = {
        {Page::INDEX, "OrviUiIndex.Open", "OrviUiIndex.Close", {true, false, false, false, false, false, false}},
        {Page::STROY_LINE,
         "OrviUiStroyLine.Open",
         "OrviUiStroyLine.Close",
         {false, true, false, false, false, false, false}},
        {Page::STROY, "OrviUiStroy.Open", "OrviUiStroy.Close", {}},
        {Page::GALLERY, "OrviUiGallery.Open", "OrviUiGallery.Close", {}},
        {Page::GALLERY_PHONE, "OrviUiGallery.OpenPhone", "OrviUiGallery.Close", {}},
        {Page::SHOP, "OrviUiShop.Open", "OrviUiShop.Close", {false, false, true, false, false, false, false}},
        {Page::SHOP_RMB, "OrviUiShop.Open", "OrviUiShop.Close", {false, false, true, false, false, false, false}},
        {Page::SHOP_MONEY,
         "OrviUiShop.OpenMoney",
         "OrviUiShop.Close",
         {false, false, true, false, false, false, false}},
        {Page::SHOP_EQUIP,
         "OrviUiShop.OpenEquip",
         "OrviUiShop.Close",
         {false, false, true, false, false, false, false}},
        {Page::BAG, "OrviUiBag.Open", "OrviUiBag.Close", {}},
        {Page::MESSAGE, "OrviUiMessage.Open", "OrviUiMessage.Close", {}},
        {Page::MESSAGE_WEIXIN, "OrviUiMessage.OpenWeiXin", "OrviUiMessage.Close", {}},
        {Page::MESSAGE_PHONE, "OrviUiMessage.OpenPhone", "OrviUiMessage.Close", {}},
        {Page::CHAPTER, "OrviUiChapter.Open", "OrviUiChapter.Close", {false, false, false, false, false, false, true}},
        {Page::COMPANY, "OrviUiCompany.Open", "OrviUiCompany.Close", {false, false, false, false, true, false, false}},
        {Page::MAIL, "OrviUiMail.Open", "OrviUiMail.Close", {}},
        {Page::LUCKDRAW,
         "OrviUiLuckDraw.Open",
         "OrviUiLuckDraw.Close",
         {false, false, false, true, false, false, false}},
        {Page::RENAME, "OrviUiRename.Open", "OrviUiRename.Close", {}},
        {Page::DAILY, "OrviUiDaily.Open", "OrviUiDaily.Close", {}},
        {Page::WARDROBE,
         "OrviUiWardrobe.Open",
         "OrviUiWardrobe.Close",
         {false, false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        world.calls.clear();
        world.ui->OpenUi(c.page);
        // The exact list shows that OpenUi does not close the page it leaves. From the second case
        // on, uiPage still holds the previous page, yet the effect clear and the one open call are
        // all that is logged.
        EXPECT_EQ(world.calls, (Calls{"OrviUiEffect.Clear", c.open}));
        EXPECT_EQ(world.ui->uiPage, c.page);
        EXPECT_EQ(Read(*world.ui), c.queries);
        // Closing leaves the page current.
        world.calls.clear();
        world.ui->CloseUi(c.page);
        EXPECT_EQ(world.calls, (Calls{"OrviUiEffect.Clear", c.close}));
        EXPECT_EQ(world.ui->uiPage, c.page);
        EXPECT_EQ(Read(*world.ui), c.queries);
    }
}

TEST_F(OrviUiPages, AValueOutsideThePagesOpensAndClosesNothing) {
    // The table in the test above lists twenty pages; these values probe just below them, just
    // above them and a negative one.
    for (int value : {0, 21, -1}) {
        SCOPED_TRACE(value);
        // Starting from a real page on every pass makes the later NULL_ check meaningful; without
        // it, the second pass would begin with uiPage already NULL_.
        world.ui->OpenUi(Page::SHOP);
        world.calls.clear();
        world.ui->OpenUi(static_cast<Page>(value));
        EXPECT_EQ(world.calls, Calls{"OrviUiEffect.Clear"});
        // The raw value is not stored: 21 and -1 both end up as NULL_.
        EXPECT_EQ(world.ui->uiPage, Page::NULL_);
        EXPECT_EQ(Read(*world.ui), Queries{});
        world.calls.clear();
        world.ui->CloseUi(static_cast<Page>(value));
        EXPECT_EQ(world.calls, Calls{"OrviUiEffect.Clear"});
    }
}

// The new page is opened before the old one is closed. That order works only because CloseUi
// leaves uiPage alone; if it reset the page, the final close would wipe out INDEX.
TEST_F(OrviUiPages, ASidewaysMoveLeavesTheNewPageCurrent) {
    world.ui->OpenUi(Page::STROY_LINE);
    world.ui->OpenUi(Page::INDEX);
    world.ui->CloseUi(Page::STROY_LINE);
    EXPECT_TRUE(world.ui->IsPageIndex());
    EXPECT_FALSE(world.ui->IsPageStroyLine());
}

TEST_F(OrviUiPages, CloseAllClosesEveryScreenInOrderAndKeepsThePage) {
    // A page other than INDEX is used, so that keeping the page can be told apart from falling
    // back to the one Init selects.
    world.ui->OpenUi(Page::SHOP_MONEY);
    // The tip and the prize popup add no entry to the expected call list, so they are opened here
    // and their closing is checked through their own state below.
    world.tip->Open1("up", false, false);
    world.ui->popPrize->Open();
    world.calls.clear();
    world.ui->CloseAll();
    EXPECT_EQ(world.calls,
              (Calls{"OrviUiIndex.Close", "OrviUiStroyLine.Close", "OrviUiStroy.Close", "OrviUiStroySettlement.Close",
                     "OrviUiGallery.Close", "OrviUiShop.Close", "OrviUiBag.Close", "OrviUiDaily.Close",
                     "OrviUiMessage.Close", "OrviUiChapter.Close", "OrviUiCompany.Close", "OrviUiWardrobe.Close",
                     "OrviUiMail.Close", "OrviUiLuckDraw.Close", "OrviUiLoadingRes.Close", "OrviUiEquipNumInfo.Clear",
                     "OrviUiEffect.Clear", "OrviUiGuide.Clear", "OrviUiRename.Close"}));
    EXPECT_EQ(world.ui->uiPage, Page::SHOP_MONEY);
    EXPECT_FALSE(world.tip->tipPage);
    EXPECT_FALSE(world.app.Find("popPrize"));
}

TEST_F(OrviUiPages, TipOpen1GoesToTheTipOrIsSkippedWithoutOne) {
    world.ui->TipOpen1("體力不足", true, true);
    EXPECT_EQ(world.app.TextOf("tipText"), "體力不足");
    // Only the reference held by the UI is dropped, so TipOpen1 has nothing to forward to and must
    // return without touching any screen.
    world.ui->tip.reset();
    world.calls.clear();
    world.ui->TipOpen1("again", true, true);
    EXPECT_EQ(world.calls, Calls{});
}

TEST(OrviUiRoot, MissingScreensAreSkipped) {
    OrviUiWorld world;
    // The component is added by hand to an empty node, so no screen is bound to it from a
    // template. Each call below has to cope with the missing references.
    OrviUi* ui = world.app.canvas().AddChild("bare")->AddComponent<OrviUi>();
    ui->Init();
    ui->Run(1.0f);
    ui->UpdateUi();
    ui->CloseAll();
    // Init selects INDEX even though there is no index screen to show, and CloseAll keeps that
    // choice.
    EXPECT_EQ(ui->uiPage, OrviUi::UI_PAGE::INDEX);
}

}  // namespace
