/*
 * Tests the activity pop-up from the wording of its goals to the banners it downloads. Server
 * records enter through ListReply and AddReply, become rows in titleItemList, and the selected row
 * fills the info page, whose text, buttons and rewards are then checked by node path. Claims are
 * watched on a game connection and page changes in world.calls. The banner tests add a local
 * resource server and let real time pass between frames, because the downloads run on a worker.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "orvi/data/OrviDataActivityItem.h"
#include "orvi/ui/activity/OrviUiActivityInfoPage.h"
#include "orvi/ui/activity/OrviUiActivityItem.h"
#include "orvi/ui/activity/OrviUiActivityTitleItem.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/activity/OrviActivityWorld.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

using namespace activitytest;
using QuonGameProtocolClient::CS_BillActivityReward;
using Page = OrviUi::UI_PAGE;

namespace {

// Builds the home screen on top of the base fixture and keeps a shortcut to the info page. The
// ASSERTs stop a test early if the pop-up or its page is missing, since the helpers use both
// unchecked.
class OrviUiActivityTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        ASSERT_TRUE(BuildHome()) << world.lastError;
        ASSERT_TRUE(activity && activity->infoPage);
        page = activity->infoPage.get();
    }
    // at() throws for a row that does not exist instead of reading past the list.
    OrviUiActivityTitleItem* Row(size_t i) { return activity->titleItemList.at(i).get(); }
    // Row pictures are compared by address: a row shows a named picture when it holds the very
    // texture the assets have under that name.
    plat::Texture* RowSprite(size_t i) { return Row(i)->itemImg->sprite().get(); }
    plat::Texture* Sprite(const char* name) { return world.app.assets().FindTexture(name).get(); }

    OrviUiActivityInfoPage* page = nullptr;
};

// GoalText gets its tables as an argument, so this test needs neither a world nor a screen.
TEST(OrviUiActivityGoalText, EveryGoalTypeReadsAsTheServerSentIt) {
    ConfigOrvi config;
    // Rows are looked up for the current game, and the items and the chapter below all carry gid
    // 2.
    config.sources.gameID = [] { return 2; };
    config.equip.Data = std::vector<Item>{ItemRow(1, "金幣"), ItemRow(1002, "巧克力")};
    ConfigOrvi::D::OrviChapter node;
    node.gid = 2;
    // Node 205 is the fifth of chapter 2, which the type 17 goal prints as "2-5".
    node.id = 205;
    node.chapter = 2;
    node.order = 5;
    config.chapter.Data = std::vector<ConfigOrvi::D::OrviChapter>{node};
    struct Case {
        int type;
        const char* target;
        const char* current;
        const char* text;
    };
    // Types 2, 9 and 16 carry lists. Type 2 has "id,count" entries split by ";" and finds the
    // progress by id, so "1002,5" against "1002,4" reads 4/5. Types 9 and 16 hold an amount of
    // money and one of favor, a zero goal drops its line, and each line ends with a line break.
    // Type 11 is a start hour and a length: "12,2" runs from 12 to 14. Malformed pairs and unknown
    // types give an empty text.
    const Case cases[] = {
        {1, "300", "120", "充值300鉆石 (120/300)"},
        {2, "1,2;1002,5", "1,1;1002,4", "購買2个金幣 (1/2)\n購買5个巧克力 (4/5)"},
        // An unknown item and a one-number entry are skipped; progress the
        // server left out reads as none.
        {2, "999,1;1;1002,5", "999,1", "購買5个巧克力 (0/5)"},
        {2, "", "", ""},
        {3, "4", "1", "購買任意道具4个 (1/4)"},
        {4, "50", "0", "消耗50鉆石 (0/50)"},
        {5, "1000", "999", "消耗1000金幣 (999/1000)"},
        {6, "30", "12", "消耗30體力 (12/30)"},
        {7, "2", "2", "購買2次體力 (2/2)"},
        {8, "7", "3", "累计登录7天 (3/7)"},
        {9, "0,50", "100,20", "好感度到达50 (20/50)\n"},
        {9, "500,10", "200,3", "金幣到达500 (200/500)\n好感度到达10 (3/10)\n"},
        {9, "500", "200,3", ""},
        {9, "abc,1", "0,0", ""},
        {10, "3", "1", "点击直播链接3次 (1/3)"},
        {11, "12,2", "", "12点到14点在线"},
        {11, "12", "", ""},
        {12, "10", "4", "累计解鎖10个视频 (4/10)"},
        {13, "3", "1", "解鎖3个主线视频 (1/3)"},
        {14, "2", "0", "解鎖2个主界面视频 (0/2)"},
        {15, "5", "5", "解鎖5个珍藏视频 (5/5)"},
        {16, "100,0", "30,0", "金幣增加100 (30/100)\n"},
        {16, "100,5", "30,1", "金幣增加100 (30/100)\n好感度增加5 (1/5)\n"},
        {17, "205", "", "通过第 2-5 關卡"},
        {17, "999", "", "通过第  關卡"},
        {17, "x", "", "通过第  關卡"},
        {18, "1", "1", ""},
        {0, "1", "1", ""},
    };
    for (const Case& c : cases) {
        // A new item for each case, so no field carries over from the one before.
        OrviDataActivityItem item;
        item.type = c.type;
        item.targetVal = c.target;
        item.currentVal = c.current;
        EXPECT_EQ(OrviUiActivityInfoPage::GoalText(item, &config), c.text)
            << "type " << c.type << " T=" << c.target << " C=" << c.current;
    }
}

// No list reply has arrived, so there is no row to select and the page has nothing to show.
TEST_F(OrviUiActivityTest, AnEmptyListOpensWithNoRowsAndAHiddenPage) {
    EXPECT_FALSE(activity->IsOpen()) << "closed after Init";
    world.ui->ActivityOpen();
    EXPECT_TRUE(activity->IsOpen());
    EXPECT_TRUE(activity->titleItemList.empty());
    EXPECT_FALSE(page->object()->activeSelf());
    EXPECT_EQ(Text("infoPage/infoText"), "");
}

TEST_F(OrviUiActivityTest, RowsStackFromTheTopAndTheFirstIsSelectedOnOpen) {
    std::vector<Record> list;
    // Goals run from 100 to 900, so the number in the page text tells which row filled it.
    for (int id = 1; id <= 9; ++id) list.push_back(Activity(id, 1, std::to_string(id * 100), "50"));
    ListReply(list);  // while closed: rows built, nothing selected
    ASSERT_EQ(activity->titleItemList.size(), 9u);
    EXPECT_FALSE(activity->currentTitleItem);

    world.ui->ActivityOpen();
    ASSERT_EQ(activity->titleItemList.size(), 9u);
    // The row height comes from the template, so the expected positions are worked out from it and
    // not written as fixed numbers.
    const float h = Row(0)->GetHeight();
    ASSERT_GT(h, 0);
    for (size_t i = 0; i < 9; ++i) {
        plat::Vec3 at = plat::RectTransform::Of(Row(i)->object())->localPosition();
        EXPECT_FLOAT_EQ(at.x, activity->scrollWidth) << i;
        // Ten units of space come before each row. With a height of 50, row 0 would be at -10, row
        // 1 at -70 and row 2 at -130.
        EXPECT_FLOAT_EQ(at.y, -10 - static_cast<float>(i) * (h + 10)) << i;
    }
    auto* content = activity->titleList->Content();
    // The top gap plus nine rows with their gaps: a height of 50 would give 10 + 9 * 60 = 550. The
    // content takes this only when it exceeds scrollHeight, so it never gets smaller than the
    // saved size.
    const float total = 10 + 9 * (h + 10);
    EXPECT_FLOAT_EQ(content->height(), std::max(total, activity->scrollHeight));
    EXPECT_EQ(activity->currentTitleItem.get(), Row(0));
    EXPECT_EQ(RowSprite(0), Sprite("orvi_activity_row_on"));
    EXPECT_EQ(RowSprite(1), Sprite("orvi_activity_row"));
    EXPECT_EQ(Text("infoPage/infoText"), "充值100鉆石 (50/100)");
    EXPECT_EQ(Text("title1/itemImg/nameText"), "activity 1");

    // Another row moves the highlight and refills the page; the same row again changes nothing.
    ASSERT_EQ(Click("title3/itemImg"), plat::Input::Result::Clicked);
    EXPECT_EQ(RowSprite(0), Sprite("orvi_activity_row"));
    EXPECT_EQ(RowSprite(2), Sprite("orvi_activity_row_on"));
    EXPECT_EQ(Text("infoPage/infoText"), "充值300鉆石 (50/300)");
    // Filling the page would overwrite this text, so finding it after the second click proves that
    // choosing the selected row again does nothing.
    page->infoText->SetText("marker");
    ASSERT_EQ(Click("title3/itemImg"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("infoPage/infoText"), "marker");

    // A short list keeps the saved content size; closing empties everything.
    activity->Close();
    // One row needs less than the scroll area, so the height falls back from the nine-row total to
    // scrollHeight.
    ListReply({Activity(1, 1, "1", "0")});
    EXPECT_FLOAT_EQ(content->height(), activity->scrollHeight);
    // Closing the home page takes the pop-up and its rows along, although only the home is named.
    world.ui->CloseUi(Page::INDEX);
    EXPECT_FALSE(activity->IsOpen());
    EXPECT_TRUE(activity->titleItemList.empty());
}

TEST_F(OrviUiActivityTest, PushesRefreshInPlaceOrRebuildWithoutAHighlight) {
    // Activity 1 is finished but unclaimed (state 1), so it offers the prize button and hides the
    // go button. Being first, it is the one selected on open.
    ListReply({Activity(1, 8, "7", "6", 1, "1,100"), Activity(2, 3, "5", "1")});
    world.ui->ActivityOpen();
    EXPECT_TRUE(Shown("infoPage/prizeBtn"));
    EXPECT_FALSE(Shown("infoPage/goPageBtn"));

    // Only known activities change: the page of the selected one follows.
    AddReply({Activity(1, 8, "7", "7", 2, "1,100")});
    // The row is kept and only its record changed, so the selection survives. With state 2 the
    // reward has been taken and neither button remains.
    EXPECT_EQ(activity->currentTitleItem.get(), Row(0));
    EXPECT_EQ(Text("infoPage/infoText"), "累计登录7天 (7/7)");
    EXPECT_FALSE(Shown("infoPage/prizeBtn"));
    EXPECT_FALSE(Shown("infoPage/goPageBtn"));

    // A new one rebuilds the rows: nothing highlighted, the page as it was.
    AddReply({Activity(3, 5, "10", "1")});
    // Two records were there and the push added one, so the rows are made anew and the old
    // selection does not carry over.
    ASSERT_EQ(activity->titleItemList.size(), 3u);
    EXPECT_FALSE(activity->currentTitleItem);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(RowSprite(i), Sprite("orvi_activity_row")) << i;
    EXPECT_EQ(Text("infoPage/infoText"), "累计登录7天 (7/7)");
    world.ui->ActivityUpdateUi();
    EXPECT_EQ(Text("infoPage/infoText"), "累计登录7天 (7/7)") << "no selection: the page is not refilled";

    // A list reply replaces the records; the rows follow.
    ListReply({Activity(9, 4, "20", "0")});
    // Only activity 9 is left: a list reply drops the records it does not contain, unlike the
    // pushes above.
    ASSERT_EQ(activity->titleItemList.size(), 1u);
    ASSERT_EQ(Click("title9/itemImg"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("infoPage/infoText"), "消耗20鉆石 (0/20)");
}

TEST_F(OrviUiActivityTest, RewardsSkipUnknownItemsAndTheirBubbleToggles) {
    // Three entries of "id,count", the middle one for an item the table does not have.
    ListReply({Activity(1, 1, "10", "0", 0, "1,2;999,1;3,4")});
    world.ui->ActivityOpen();
    EXPECT_TRUE(Shown("infoPage/prizeTitleText"));
    EXPECT_EQ(Text("infoPage/prizeTitleText"), "即可獲得：");
    // Cells keep the position of their entry: the unknown second reward leaves cell1 hidden, and
    // the third stays in cell2 instead of moving up.
    EXPECT_TRUE(Shown("equipItemList/cell0"));
    EXPECT_FALSE(Shown("equipItemList/cell1"));
    EXPECT_TRUE(Shown("equipItemList/cell2"));
    EXPECT_FALSE(Shown("equipItemList/cell3"));
    EXPECT_EQ(Text("equipTextList/text0"), "金幣 x2");
    EXPECT_EQ(Text("equipTextList/text1"), "");
    EXPECT_EQ(Text("equipTextList/text2"), "鉆石 x4");

    ASSERT_EQ(Click("equipItemList/cell0"), plat::Input::Result::Clicked);
    ASSERT_TRUE(page->equipTip);
    EXPECT_EQ(page->equipTip->GetEquipID(), 1);
    EXPECT_EQ(Text("orvi_ui_equip_tip/tipText"), "買東西用");
    auto* cell = plat::RectTransform::Of(world.app.Find("equipItemList/cell0"));
    auto* bubble = plat::RectTransform::Of(page->equipTip->object());
    // Both have the same parent, so the local positions compared next are in the same space.
    EXPECT_EQ(page->equipTip->object()->parent(), cell->object()->parent());
    // The bubble sits above its cell: from the cell's centre up half the cell, a gap of 5, then
    // the bubble's own height. A cell at 0 with height 40 and a bubble of 30 would give 0 + 30 +
    // 20 + 5 = 55.
    EXPECT_FLOAT_EQ(bubble->localPosition().y,
                    cell->localPosition().y + page->equipTip->GetHeight() + cell->height() / 2 + 5);

    ASSERT_EQ(Click("equipItemList/cell2"), plat::Input::Result::Clicked);
    ASSERT_TRUE(page->equipTip);
    EXPECT_EQ(page->equipTip->GetEquipID(), 3) << "another reward moves the bubble";
    ASSERT_EQ(Click("equipItemList/cell2"), plat::Input::Result::Clicked);
    EXPECT_FALSE(page->equipTip) << "the same reward again closes it";

    // An empty reward list hides the caption.
    AddReply({Activity(1, 1, "10", "0", 0, "")});
    // The push updates the selected activity in place, so the open page is refilled and the old
    // rewards disappear from it.
    EXPECT_FALSE(Shown("infoPage/prizeTitleText"));
    EXPECT_FALSE(Shown("equipItemList/cell0"));
}

TEST_F(OrviUiActivityTest, TheClaimAsksOnlyForAFinishedActivity) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // Activity 41 is finished and can be claimed; 42 is at 3 of 10 and still under way.
    ListReply({Activity(41, 1, "10", "10", 1), Activity(42, 1, "10", "3", 0)});
    world.ui->ActivityOpen();
    // Remembers how many messages have already arrived, so that the wait below looks only at what
    // the click sends.
    size_t before = game.Received();
    ASSERT_EQ(Click("infoPage/prizeBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_BillActivityReward>(before), "taskid=41 ");
    EXPECT_TRUE(Shown("infoPage/prizeBtn")) << "unchanged until the server's push";

    ASSERT_EQ(Click("title42/itemImg"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown("infoPage/prizeBtn"));
    // The button is hidden now, so its handler is called directly to check that it refuses by
    // itself.
    page->PrizeBtnClick();
    // The one message beyond before is the claim for 41; nothing may follow it.
    EXPECT_TRUE(game.Quiet(before + 1)) << "an activity under way is not claimed";
}

// Each target number is tried from a freshly opened home and pop-up, and the result is read from
// the reported calls, the pop-up and the current page.
TEST_F(OrviUiActivityTest, TheGoButtonOpensItsPageAndClosesTheHome) {
    struct Case {
        int target;
        const char* opened;  // the page's reported opening, "" for none
        bool closesPopUp;
    };
    // Three outcomes occur. Most targets open a page and close the pop-up; 3, 8 and 12 do nothing;
    // 6 closes the pop-up but opens no page, so the home stays current.
    const Case cases[] = {
        {1, "OrviUiShop.Open", true},
        {2, "OrviUiShop.OpenEquip", true},
        {3, "", false},
        {4, "OrviUiBag.Open", true},
        {5, "OrviUiGallery.Open", true},
        {6, "", true},
        {7, "OrviUiStroyLine.Open", true},
        {8, "", false},
        {9, "OrviUiChapter.Open", true},
        {12, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Record r = Activity(1, 1, "1", "0");
        r.target = c.target;
        ListReply({r});
        // The round before may have left another page open, so the home is opened again. The calls
        // are cleared after both openings so that only the click is recorded.
        world.ui->OpenUi(Page::INDEX);
        world.ui->ActivityOpen();
        world.calls.clear();
        ASSERT_EQ(Click("infoPage/goPageBtn"), plat::Input::Result::Clicked);
        // For a target that opens nothing the name is the empty string, which is not expected
        // among the calls, so opened is false.
        const bool opened = std::find(world.calls.begin(), world.calls.end(), c.opened) != world.calls.end();
        EXPECT_EQ(opened, *c.opened != 0);
        EXPECT_EQ(activity->IsOpen(), !c.closesPopUp);
        EXPECT_EQ(world.ui->uiPage == Page::INDEX, *c.opened == 0);
    }
}

// Banners over real HTTP on 127.0.0.1: the config folder of the resource
// server holds one; the other answers an error.
class OrviUiActivityBannerTest : public OrviUiActivityTest {
protected:
    // The base SetUp comes first because it creates the loading data that receives the server's
    // address at the end.
    void SetUp() override {
        OrviUiActivityTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("kelvaro_banner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "AndroidConfigGG2p5" / "banner");
        // The width of 30 is what the test later looks for, to know that this picture was decoded.
        // The space in the file name makes the request need escaping.
        std::vector<uint8_t> png = testbench::MakePng(30, 10, 240, 120, 160);
        std::ofstream(dir / "AndroidConfigGG2p5" / "banner" / "top up.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        server = std::make_unique<testbench::ResourceServer>(dir.string());
        ASSERT_GT(server->port(), 0);
        // Saved only once the server runs, because the address contains its port.
        Kelvaro::dataMgr->loading->SaveResourcesAddress(server->Url("/"));
    }
    void TearDown() override {
        // The server stops before the folder it serves is removed. The error code keeps a failed
        // removal from throwing, so the base TearDown still runs.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        OrviUiActivityTest::TearDown();
    }
    bool RunUntil(const std::function<bool()>& done) {
        // The requests run on the client's worker: real time passes between frames.
        for (int i = 0; i < 1000 && !done(); ++i) {
            world.app.Frame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return done();
    }

    // Frames over that much real time.
    void Settle(double seconds) {
        // Waits without a condition, so that a request too many has time to reach the server
        // before the counts are checked.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            world.app.Frame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<testbench::ResourceServer> server;
};

TEST_F(OrviUiActivityBannerTest, ABannerIsFetchedOnceAndKeptOnItsActivity) {
    // The escaped form of the banner's path. The count below adds up both spellings, so it is
    // right whichever one the server records.
    const std::string path = "/AndroidConfigGG2p5/banner/top%20up.png";
    ListReply({Activity(1, 1, "1", "0", 0, "", "banner/top up.png"), Activity(2, 1, "2", "0")});
    world.ui->ActivityOpen();
    EXPECT_FALSE(Shown("infoPage/girlImg")) << "hidden while it downloads";
    ASSERT_TRUE(RunUntil([&] { return Shown("infoPage/girlImg"); }));
    ASSERT_TRUE(page->girlImg->texture());
    EXPECT_EQ(page->girlImg->texture()->width, 30);
    EXPECT_EQ(server->RequestCount("/AndroidConfigGG2p5/banner/top up.png") + server->RequestCount(path), 1u);

    // Another activity has none; back again, the kept picture shows at once.
    ASSERT_EQ(Click("title2/itemImg"), plat::Input::Result::Clicked);
    // The banner of activity 1 must not stay on the page of an activity that has none.
    EXPECT_FALSE(Shown("infoPage/girlImg"));
    ASSERT_EQ(Click("title1/itemImg"), plat::Input::Result::Clicked);
    EXPECT_TRUE(Shown("infoPage/girlImg"));
    activity->Close();
    world.ui->ActivityOpen();
    EXPECT_TRUE(Shown("infoPage/girlImg"));
    // Counts requests of every kind: neither reselecting the row nor reopening the pop-up
    // downloaded the picture again.
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(OrviUiActivityBannerTest, AFailingBannerIsTriedThreeTimesEachTimeThePageIsFilled) {
    server->FailWithStatus("/AndroidConfigGG2p5/banner/gone.png", 500);
    ListReply({Activity(1, 1, "1", "0", 0, "", "banner/gone.png"), Activity(2, 1, "2", "0")});
    world.ui->ActivityOpen();
    // Reaching 3 alone does not show that the tries have ended, so the wait after it leaves room
    // for a fourth request to turn up.
    ASSERT_TRUE(RunUntil([&] { return page->urlLoadingFailCount == 3; }));
    Settle(0.3);
    EXPECT_EQ(server->RequestCount("/AndroidConfigGG2p5/banner/gone.png"), 3u);
    // The total must equal the count for the one path; a retry that changed the address would
    // raise the total alone.
    EXPECT_EQ(server->Requests().size(), 3u) << "every retry asks for the same relative address";
    EXPECT_FALSE(Shown("infoPage/girlImg"));

    // Filled again: three more tries.
    ASSERT_EQ(Click("title2/itemImg"), plat::Input::Result::Clicked);
    // Activity 1 was selected already and clicking it again would change nothing, so the detour
    // over activity 2 is what makes the page fill anew.
    ASSERT_EQ(Click("title1/itemImg"), plat::Input::Result::Clicked);
    ASSERT_TRUE(RunUntil([&] { return page->urlLoadingFailCount == 3; }));
    Settle(0.3);
    // Three tries from the first filling and three from the second.
    EXPECT_EQ(server->RequestCount("/AndroidConfigGG2p5/banner/gone.png"), 6u);

    // Closed while failing: no retry.
    const size_t sent = server->Requests().size();
    world.ui->ActivityOpen();
    activity->Close();
    Settle(0.5);
    // Opening may send one request before Close comes; when that one fails, no other may follow.
    EXPECT_LE(server->Requests().size(), sent + 1);
}

}  // namespace
