/*
 * Checks the heroine panel of the company page: her level, experience and income texts, the
 * level-up and flower buttons, the switch to the roster, and the outfit video with its voices. The
 * fixture fills the config before it builds the world, and each test then sets the owned
 * characters or the home background before it opens the page, because opening reads them. Later
 * data changes reach the panel through a refresh of the screen root. The last test has a world of
 * its own and feeds level-up replies straight into the command handler to follow them to the
 * panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"
#include "platform/content/Bundle.h"
#include "platform/media/AudioSource.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/company/OrviUiCompanyWorld.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using namespace companytest;
using Page = OrviUi::UI_PAGE;
using QuonGameProtocolClient::CS_PlayerCharacterLevelUp;

// The heroine (1) with a level range row for levels 1 and 2, and three
// company levels: 1 needs 100 (100 in all), 2 needs 200 (300), 3 is the top.
class CompanyIndex : public ::testing::Test {
protected:
    void SetUp() override {
        D::OrviCharacter heroine = Character(1, 1);
        // The range is stored in tenths of a percent, so 15 and 20 show as 1.5% and 2%.
        heroine.levelUplist[0].minTotal = 15;
        heroine.levelUplist[0].maxTotal = 20;
        D::OrviCharacterLevelUp two;
        two.level = 2;
        two.minTotal = 25;
        two.maxTotal = 125;
        // Level 3 gets no row here on purpose; the case for it relies on the gap.
        heroine.levelUplist.push_back(two);
        c.SetCharacters({heroine, Character(12, 2)});
        std::vector<D::OrviMainLevel> levels;
        // The fields are level, experience for this level, running total and gold. The total
        // includes the level itself: 100, then 100 + 200 = 300, then 300 + 300 = 600.
        for (auto [lv, mainExp, totalExp, gold] :
             std::vector<std::tuple<int, int, int, int>>{{1, 100, 100, 10}, {2, 200, 300, 20}, {3, 300, 600, 30}}) {
            D::OrviMainLevel m;
            m.gid = 2;
            m.lv = lv;
            m.mainExp = mainExp;
            m.totalExp = totalExp;
            m.mainGold = gold;
            levels.push_back(m);
        }
        c.world.config().mainLevel.Data = levels;
        ASSERT_TRUE(c.Build()) << c.world.lastError;
    }

    // The order here is the order of the strings in the expected lists: level, experience, income
    // range, cost.
    std::vector<std::string> Shown() {
        OrviUiCompanyIndex& p = c.panel();
        return {c.Text(p.levelText), c.Text(p.expText), c.Text(p.addText), c.Text(p.levelUpMoneyText)};
    }
    float Fill() { return c.panel().expBar->fillAmount(); }
    std::string TipText() {
        OrviUiTipPage* page = c.world.tip->tipPage.get();
        return page && page->tipText ? page->tipText->text() : "<no tip>";
    }

    CompanyWorld c;
};

TEST_F(CompanyIndex, HeroineValuesFollowHerLevelAndExperience) {
    struct Case {
        int level, exp;
        std::vector<std::string> shown;
        float fill;
    };
    // Owned experience is a running total, and the panel takes off what the levels below needed.
    // At level 2 with 150 that leaves 150 - 100 = 50 of 200, a quarter of the bar.
    const Case cases[] = {
        {1, 30, {"1", "30/100", "1.5% ~ 2%", "x10"}, 0.3f},
        {1, 150, {"1", "150/100", "1.5% ~ 2%", "x10"}, 1.0f},  // more than needed: the real numbers, a full bar
        {2, 150, {"2", "50/200", "2.5% ~ 12.5%", "x20"}, 0.25f},
        {3, 700, {"3", "MAX", "2.5% ~ 12.5%", "x30"}, 1.0f},  // the top; no range row for 3 keeps the last one
    };
    c.world.ui->OpenUi(Page::COMPANY);
    // The panel stays open across the cases, so their order matters: the level 3 case expects the
    // range that the level 2 case before it left on the panel.
    for (const Case& k : cases) {
        c.SetOwned({Owned(1, k.level, k.exp)});
        c.world.ui->CompanyIndexUpdateUi();
        EXPECT_EQ(Shown(), k.shown) << "level " << k.level << " exp " << k.exp;
        EXPECT_FLOAT_EQ(Fill(), k.fill) << "level " << k.level << " exp " << k.exp;
    }
}

TEST_F(CompanyIndex, WithoutTheHeroineTheClearedValuesStay) {
    // Only character 12 is owned, so there is no entry for the heroine to show.
    c.SetOwned({Owned(12, 2, 50)});
    c.world.ui->OpenUi(Page::COMPANY);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "0/0", "0%", "x0"}));
    EXPECT_EQ(c.Text(c.panel().levelTitleText), "IlvaneLv : ");
    EXPECT_EQ(c.Text(c.panel().addTitleText), "額外收益增加");
}

TEST(CompanyIndexText, IncomeRangePrintsInShortForm) {
    // A whole number loses its decimal, so 20 prints as 2% and not 2.0%.
    EXPECT_EQ(OrviUiCompanyIndex::AddRangeText(15, 20), "1.5% ~ 2%");
    EXPECT_EQ(OrviUiCompanyIndex::AddRangeText(0, 1), "0% ~ 0.1%");
    // Large values print in full without an exponent. A negative bound keeps its sign, and a
    // minimum above the maximum is printed as given, not swapped.
    EXPECT_EQ(OrviUiCompanyIndex::AddRangeText(1234567, -5), "123456.7% ~ -0.5%");
}

TEST_F(CompanyIndex, LevelUpAsksForTheHeroine) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    c.SetOwned({Owned(1, 1, 30)});
    c.world.ui->OpenUi(Page::COMPANY);
    size_t before = game.Received();
    ASSERT_EQ(c.world.app.Click("company/index/statPanel/levelUpBtn"), plat::Input::Result::Clicked);
    // The request carries only the character id; the level and experience come back in the reply.
    EXPECT_EQ(game.Next<CS_PlayerCharacterLevelUp>(before), "persionid=1 ");
}

TEST_F(CompanyIndex, FlowerButtonUsesAFlowerOrOffersTheShop) {
    c.world.ui->OpenUi(Page::COMPANY);
    const char* flower = "company/index/statPanel/flowerBtn";

    // No flower and no item row: the fixed text; OK goes to the item shop.
    ASSERT_EQ(c.world.app.Click(flower), plat::Input::Result::Clicked);
    EXPECT_EQ(TipText(), "妳還沒有永生花，要去商城購買嗎？");
    c.world.calls.clear();
    ASSERT_EQ(c.world.app.Click("okBtn"), plat::Input::Result::Clicked);
    // OK leaves the company page for the shop, so the page has to be opened again before the next
    // press.
    EXPECT_EQ(c.world.ui->uiPage, Page::SHOP_EQUIP);
    EXPECT_FALSE(c.company->object()->activeSelf()) << "the company closes behind the shop";

    // With the item row its name is asked for.
    D::OrviEquip item;
    item.gid = 2;
    item.id = 8;
    item.name = "玫瑰";
    c.world.config().equip.Data = std::vector<D::OrviEquip>{item};
    c.world.ui->OpenUi(Page::COMPANY);
    ASSERT_EQ(c.world.app.Click(flower), plat::Input::Result::Clicked);
    // The name comes from the equip row with id 8, the same id the bag entry below uses.
    EXPECT_EQ(TipText(), "妳還沒有玫瑰,要去商城購買嗎？");
    c.world.tip->Close();

    // With one flower the use dialog opens for the heroine.
    QuonGamePexoDLL::ItemInfo flowers;
    // The item id has to match the flower's id 8, and a count of one is already enough for the use
    // dialog instead of the shop offer.
    flowers.itemid = 8;
    flowers.itemcount = 1;
    std::vector<QuonGamePexoDLL::ItemInfo> bag{flowers};
    c.world.data().bag->SaveEquipList(&bag);
    ASSERT_EQ(c.world.app.Click(flower), plat::Input::Result::Clicked);
    // The dialog pointer is checked with ASSERT because the lines below go through it.
    ASSERT_TRUE(c.company->equipUse);
    EXPECT_TRUE(c.company->equipUse->object()->activeSelf());
    EXPECT_EQ(c.company->equipUse->characterID, 1);
}

TEST_F(CompanyIndex, RosterAndBackButtonsSwitchThePanels) {
    // The index page is opened first, and the last back press of this test has to end there.
    c.world.ui->OpenUi(Page::INDEX);
    c.world.ui->OpenUi(Page::COMPANY);
    ASSERT_TRUE(c.Shown(&c.panel()));
    EXPECT_FALSE(c.Shown(&c.roster()));

    ASSERT_EQ(c.world.app.Click("company/index/girlBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(c.Shown(&c.roster()));
    EXPECT_FALSE(c.Shown(&c.panel()));
    ASSERT_EQ(c.world.app.Click("company/character/backBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(c.Shown(&c.panel()));
    EXPECT_FALSE(c.Shown(&c.roster()));

    // A new Open starts on the heroine panel with the roster closed.
    c.roster().Open();
    // The page is closed while the roster is showing, so the next Open cannot just bring back the
    // panels as they were.
    c.world.ui->CloseUi(Page::COMPANY);
    c.world.ui->OpenUi(Page::COMPANY);
    EXPECT_TRUE(c.Shown(&c.panel()));
    EXPECT_FALSE(c.Shown(&c.roster()));
    // The cards are gone too, so the roster was closed and not merely hidden.
    EXPECT_TRUE(c.roster().cardList.empty());

    ASSERT_EQ(c.world.app.Click("company/index/backBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(c.world.ui->uiPage, Page::INDEX);
    EXPECT_FALSE(c.company->object()->activeSelf());
}

// The outfit of the home background (orvi_cloth 7) plays; opening again on
// the same file resumes it instead of loading it anew.
TEST_F(CompanyIndex, OutfitVideoResumesOnTheSameFile) {
    std::vector<D::OrviWardrobe> outfits(2);
    outfits[0].gid = outfits[1].gid = 2;
    outfits[0].id = 1;
    outfits[0].playvideo = "sample_intro";
    outfits[1].id = 7;
    outfits[1].playvideo = "memory_1001";
    c.world.config().wardrobe.Data = outfits;
    // The background is set before the page opens, since opening picks the outfit by this id.
    // Outfit 1 comes first in the list, so playing the first one would show up as a wrong file.
    c.world.data().role->indexBgID = 7;
    c.load().SaveVideo("memory_1001", SampleVideo("memory_1001"));
    MyRawImgVideoPlayer& video = *c.panel().videoPlayer;

    c.world.ui->OpenUi(Page::COMPANY);
    ASSERT_TRUE(video.object()->activeSelf());
    plat::VideoPlayer& player = *video.videoPlayer;
    EXPECT_EQ(player.url(), SampleVideo("memory_1001"));
    // Thirty frames make one second of play. The check for more than 0.5 leaves room for the time
    // the player needs to prepare.
    for (int i = 0; i < 30; ++i) c.world.app.Frame(1.0 / 30);
    ASSERT_TRUE(player.IsPlaying());
    double t = player.time();
    EXPECT_GT(t, 0.5);
    // Asking for the file that already plays must not load it again: a reload would send the time
    // back towards zero and fail the comparison with t.
    c.panel().PlayWardrobeVideo("memory_1001");
    c.world.app.Frame(1.0 / 30);
    EXPECT_GE(player.time(), t) << "the same file goes on";
    EXPECT_TRUE(player.IsPrepared());

    c.panel().PlayWardrobeVideo("sample_intro");  // not downloaded
    // Without a local file the video object is hidden, so the old outfit's picture does not stay
    // on screen.
    EXPECT_FALSE(video.object()->activeSelf());
    c.world.ui->CloseUi(Page::COMPANY);
    EXPECT_FALSE(player.IsPlaying());
}

// Opening the company selects the outfit of the home background in the
// heroine wardrobe: its video plays and the voice buttons speak at once.
TEST_F(CompanyIndex, OpeningSelectsTheHomeBackgroundOutfitForTheVoices) {
    std::vector<D::OrviWardrobe> outfits(2);
    outfits[0].gid = outfits[1].gid = 2;
    outfits[0].id = 1;
    outfits[0].playvideo = "sample_intro";
    outfits[0].audio1 = "v_1_1";
    outfits[1].id = 7;
    outfits[1].playvideo = "memory_1001";
    outfits[1].audio1 = "v_7_1";
    c.world.config().wardrobe.Data = outfits;
    c.load().SaveVideo("memory_1001", SampleVideo("memory_1001"));
    // Both voices are stored, so the wrong outfit's voice would play as well and be caught by its
    // clip name.
    for (const char* voice : {"v_1_1", "v_7_1"}) {
        const auto bytes = testbench::BundleBuilder().Audio(voice, testbench::MakeWav(2205)).Bytes();
        c.load().SaveResources(voice, plat::Bundle::LoadFromBytes(voice, bytes));
    }
    OrviUiCompanyIndex& panel = c.panel();
    plat::AudioSource& source = *panel.audioSource;

    c.world.data().role->indexBgID = 7;
    c.world.ui->OpenUi(Page::COMPANY);
    ASSERT_TRUE(c.world.ui->companyWardrobe);
    const OrviUiCompanyWardrobeItem* selected = c.world.ui->companyWardrobe->GetCurrentItem();
    // The item is checked before use because GetCurrentItem gives null when nothing is selected,
    // as the second half of this test expects.
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->GetVideoID(), 7);
    EXPECT_EQ(panel.videoPlayer->videoPlayer->url(), SampleVideo("memory_1001"));
    // The first voice button plays audio1 of the selected outfit, here v_7_1.
    panel.audioBtn0->onClick();
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name, "v_7_1");
    EXPECT_TRUE(source.IsPlaying());

    // No outfit is the home background: the first shows, unselected, and
    // the voices wait for a choice.
    c.world.ui->CloseUi(Page::COMPANY);
    // No outfit has the id 42. The panel falls back to outfit 1, whose video was never stored, so
    // the video object stays hidden.
    c.world.data().role->indexBgID = 42;
    c.world.ui->OpenUi(Page::COMPANY);
    EXPECT_FALSE(c.world.ui->companyWardrobe->GetCurrentItem());
    EXPECT_FALSE(panel.videoPlayer->object()->activeSelf()) << "its video is not on the device";
    panel.audioBtn0->onClick();
    // The clip from the first half must be gone too, or the button would repeat the voice of an
    // outfit that is no longer selected.
    EXPECT_FALSE(source.clip());
}

}  // namespace

namespace {

using namespace companytest;

// The level-up reply reaches the open panel through the screen root; a
// refused one leaves it as it was.
TEST(CompanyReplies, LevelUpReplyRefreshesTheHeroinePanel) {
    CompanyWorld c;
    c.SetCharacters({Character(1, 1)});
    D::OrviMainLevel one, two;
    // The running totals matter here: level 2 starts at 100, which the reply's experience is
    // measured against.
    one.gid = two.gid = 2;
    one.lv = 1;
    one.mainExp = one.totalExp = 100;
    two.lv = 2;
    two.mainExp = 200;
    two.totalExp = 300;
    two.mainGold = 20;
    // The third level exists so that level 2 is not the top one, where the panel would show MAX
    // instead of numbers.
    D::OrviMainLevel three = two;
    three.lv = 3;
    c.world.config().mainLevel.Data = std::vector<D::OrviMainLevel>{one, two, three};
    ASSERT_TRUE(c.Build()) << c.world.lastError;
    c.SetOwned({Owned(1, 1, 30)});
    c.world.ui->OpenUi(OrviUi::UI_PAGE::COMPANY);
    ASSERT_EQ(c.Text(c.panel().expText), "30/100");

    QuonGameProtocolClient::SC_PlayerCharacterLevelUp refused;
    // The refused reply names the right character and a higher level, so only the result can keep
    // the panel unchanged.
    refused.result = -1;
    refused.persionid = 1;
    refused.level = 2;
    // The handler is called directly, so no game connection is needed.
    static_cast<CommandOrvi&>(*Kelvaro::commandMgr->orvi).RtcharacterLevelUp(refused);
    EXPECT_EQ(c.Text(c.panel().expText), "30/100");

    // The result keeps its default here, which the handler takes as success.
    QuonGameProtocolClient::SC_PlayerCharacterLevelUp reply;
    reply.persionid = 1;
    reply.exp = 150;
    reply.level = 2;
    static_cast<CommandOrvi&>(*Kelvaro::commandMgr->orvi).RtcharacterLevelUp(reply);
    EXPECT_EQ(c.Text(c.panel().levelText), "2");
    // The reply's 150 is a running total: 150 - 100 = 50 of the 200 that level 2 needs.
    EXPECT_EQ(c.Text(c.panel().expText), "50/200");
    EXPECT_EQ(c.Text(c.panel().levelUpMoneyText), "x20");
}

}  // namespace
