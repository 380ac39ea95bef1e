// The activity screen and its page over the open Suvex scene: the button
// column, the list reply, the banner over real HTTP (stored, failing, busy),
// the description of every goal type, the prize slots, the buttons by
// state, the go targets, the claim and the item tip.
#include <string>
#include <vector>

#include "shell/LoadingMgr.h"
#include "shell/LoadingUrl.h"
#include "suvex/data/SuvexDataActivity.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/activity/SuvexUiActivity.h"
#include "suvex/ui/activity/SuvexUiActivityBtn.h"
#include "suvex/ui/activity/SuvexUiActivityPage.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"
#include "tests/suvex/ui/activity/SuvexUiActivityWorld.h"

namespace {

using activitytest::Act;
using activitytest::Activity;

// The two ways in differ: Store only fills the data, while ListReply goes through the command
// handler, which also redraws an open screen. The helpers look up the screen, page and buttons on
// each call, because a list reply or a close replaces or drops the buttons.
class SuvexUiActivityTest : public activitytest::ActivityWorld {
protected:
    // Draws nothing by itself, so the tests follow it with ActivityShow or with SetData on the
    // page.
    void Store(const std::vector<Activity>& list) { root->data->activity->SaveActivityList(&list); }
    void ListReply(const std::vector<Activity>& list) {
        GameProtocolClient::SC_BillActivityList reply;
        reply.playeractivitylist = list;
        CommandSuvex::Current()->GetRtActivityList(reply);
    }
    SuvexUiActivity* Screen() {
        SuvexUiActivity* page = ui->ActivityPage();
        EXPECT_NE(page, nullptr);
        return page;
    }
    SuvexUiActivityPage* Page() { return Screen()->activityPage.get(); }
    // The pointers do not own the buttons. Call this again after a list reply, a new show or a
    // close instead of keeping an old vector.
    std::vector<SuvexUiActivityBtn*> Buttons() {
        std::vector<SuvexUiActivityBtn*> out;
        for (auto& b : Screen()->btnItemList)
            if (b) out.push_back(b.get());
        return out;
    }
    plat::RectTransform* Content() { return Screen()->btnList->Content(); }
    bool Selected(SuvexUiActivityBtn* b) { return b->btnImg->sprite() == b->selectSprite; }
    static LoadingUrl* Loader() { return Kelvaro::loadingMgr->loadingUrl.get(); }
    // True while either callback is still set. Once a download has ended, failed or been abandoned
    // both must be empty, as the loader is shared and a later result would reach the old listener.
    bool LoaderHooked() {
        return static_cast<bool>(Loader()->loadingComplete) || static_cast<bool>(Loader()->loadingFail);
    }
    size_t BannerRequests(const std::string& name) {
        return server->RequestCount("/" + std::string(LoadingMgr::CONFIG_FOLDER) + "/" + name);
    }
    // A hidden slot yields "-" instead of being skipped, so a comparison also checks at which
    // place each prize stands.
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (size_t i = 0; i < Page()->equipList.size(); ++i)
            out.push_back(Shown(Page()->equipList[i].get()) ? Page()->equipTextList[i]->text() : "-");
        return out;
    }
    // Ids run from 1 to n, which lets the tests expect button i to carry ID i + 1.
    std::vector<Activity> Several(int n) {
        std::vector<Activity> list;
        for (int i = 1; i <= n; ++i) list.push_back(Act(i, 4, "100", "20"));
        return list;
    }
};

// Every round opens and closes the same screen, so a button or a content height left over from one
// count would break the next round.
TEST_F(SuvexUiActivityTest, ButtonsStackDownwardsAndTheContentGrowsOnceTheyNoLongerFit) {
    const float width = Content()->width();
    const float height = Content()->height();
    ASSERT_GT(height, 0);
    struct Case {
        int count;
        float contentHeight;
    };
    const float b = 90;  // the button template's height
    // The table below rests on this height: five buttons need 450 and fit in 520, while six need
    // 540 and seven 630, and then the content takes the buttons' height.
    ASSERT_EQ(height, 520);
    const Case cases[] = {{1, 520}, {5, 520}, {6, 540}, {7, 630}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Store(Several(c.count));
        ui->ActivityShow();
        ASSERT_TRUE(Screen()->IsShow());
        auto buttons = Buttons();
        ASSERT_EQ(buttons.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(buttons[i]->GetBtnHeight(), b);
            EXPECT_EQ(Pos(buttons[i]).x, width);
            // The first button sits at 0 and each next one 90 lower, so the third is at -180.
            EXPECT_EQ(Pos(buttons[i]).y, -b * static_cast<float>(i));
            EXPECT_EQ(buttons[i]->GetActivityData()->ID, i + 1);
            EXPECT_EQ(Selected(buttons[i]), i == 0);
        }
        EXPECT_EQ(buttons[0]->btnText->text(), "儲值好禮");
        EXPECT_EQ(Content()->height(), c.contentHeight);
        EXPECT_EQ(Page()->activityID, 1);

        calls.clear();
        Screen()->CloseBtnClick();
        EXPECT_FALSE(Screen()->IsShow());
        EXPECT_TRUE(Buttons().empty());
        EXPECT_EQ(Content()->height(), height);
        // Closing by the button switches the home screen's effects back on; leaving through the go
        // button does not, as the go test checks.
        EXPECT_EQ(Count("SuvexUiIndexMenu.CheckLoveBtnEffect true"), 1);
        EXPECT_EQ(Count("SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"), 1);
    }
}

TEST_F(SuvexUiActivityTest, AListReplyRedrawsOnlyAnOpenScreenFromItsFirstActivity) {
    // Fetches the page without showing it, so the reply below meets a hidden screen.
    Screen();
    ListReply(Several(2));
    EXPECT_TRUE(Buttons().empty()) << "hidden: the list is only stored";
    EXPECT_EQ(root->data->activity->GetActivityList().size(), 2u);

    std::vector<Activity> list = Several(2);
    list[0].reward = list[1].reward = "601001,1";
    Store(list);
    ui->ActivityShow();
    // Moves away from the first activity, so the return to it after the reply can be told from no
    // change at all.
    Buttons()[1]->BtnClick();
    EXPECT_EQ(Page()->activityID, 2);
    Screen()->OpenEquipTip(Page()->equipList[0].get());
    ASSERT_TRUE(Screen()->equipTip);

    ListReply(Several(3));
    ASSERT_EQ(Buttons().size(), 3u);
    EXPECT_TRUE(Selected(Buttons()[0]));
    EXPECT_FALSE(Selected(Buttons()[1]));
    EXPECT_EQ(Page()->activityID, 1);
    EXPECT_FALSE(Screen()->equipTip) << "the list rebuild closes the tip";
}

TEST_F(SuvexUiActivityTest, ABannerIsDownloadedOnceAndKeptInTheRecord) {
    // The address must be stored before ActivityShow, because drawing the first activity starts
    // its download at once.
    Serve();
    Store({Act(1, 4, "1", "0", 0, "", "suvex_banner_topup.png"), Act(2, 4, "1", "0", 0, "", "")});
    ui->ActivityShow();
    ASSERT_TRUE(RunUntil([&] { return Screen()->urlImg->texture() != nullptr; }));
    const plat::TexturePtr banner = Screen()->urlImg->texture();
    // The texture is kept in the stored record, and the button's data sees the same one; this is
    // what lets a later selection skip the download.
    EXPECT_EQ(root->data->activity->GetActivity(1)->imgTexture, banner);
    EXPECT_EQ(Buttons()[0]->GetActivityData()->imgTexture, banner);
    EXPECT_FALSE(LoaderHooked());
    EXPECT_EQ(BannerRequests("suvex_banner_topup.png"), 1u);

    // No address: the banner shown stays.
    Buttons()[1]->BtnClick();
    Frames(5);
    EXPECT_EQ(Screen()->urlImg->texture(), banner);
    // Back to the first: the stored picture, no new download.
    Buttons()[0]->BtnClick();
    Frames(5);
    EXPECT_EQ(Screen()->urlImg->texture(), banner);
    EXPECT_EQ(BannerRequests("suvex_banner_topup.png"), 1u);
}

TEST_F(SuvexUiActivityTest, AFailingBannerIsNotAskedForAgainAndAgain) {
    Serve();
    Store({Act(1, 4, "1", "0", 0, "", "suvex_banner_topup.png"), Act(2, 4, "1", "0", 0, "", "no_such_banner.png")});
    ui->ActivityShow();
    ASSERT_TRUE(RunUntil([&] { return Screen()->urlImg->texture() != nullptr; }));
    const plat::TexturePtr banner = Screen()->urlImg->texture();

    Buttons()[1]->BtnClick();
    // A request that reached the server does not mean the loader has handled the answer, so both
    // are awaited.
    ASSERT_TRUE(RunUntil([&] { return BannerRequests("no_such_banner.png") >= 1 && !Loader()->IsLoading(); }));
    // One second of frame time, so that a retry made on every frame would show up in the count.
    Frames(60);
    EXPECT_EQ(BannerRequests("no_such_banner.png"), 1u) << "one failure, no request loop";
    EXPECT_FALSE(LoaderHooked());
    EXPECT_EQ(Screen()->urlImg->texture(), banner) << "until a new picture comes, the old one stays";
    // Selecting it again asks once more.
    Buttons()[1]->BtnClick();
    ASSERT_TRUE(RunUntil([&] { return BannerRequests("no_such_banner.png") >= 2 && !Loader()->IsLoading(); }));
    Frames(60);
    EXPECT_EQ(BannerRequests("no_such_banner.png"), 2u);
}

TEST_F(SuvexUiActivityTest, ABusyLoaderEmptiesTheBannerAndItsLateResultIsDropped) {
    Serve();
    const std::string held = "/" + std::string(LoadingMgr::CONFIG_FOLDER) + "/suvex_banner_topup.png";
    // Holding the answer keeps the loader busy for as long as the test needs, instead of racing a
    // fast local download.
    server->Hold(held);
    Store(
        {Act(1, 4, "1", "0", 0, "", "suvex_banner_topup.png"), Act(2, 4, "1", "0", 0, "", "suvex_banner_diamond.png")});
    ui->ActivityShow();
    ASSERT_TRUE(Loader()->IsLoading());
    // The switch comes while the first download still runs. The second activity cannot start its
    // own, so the banner is cleared and the callbacks are taken off; otherwise the first picture
    // would appear under the second activity.
    Buttons()[1]->BtnClick();
    EXPECT_EQ(Screen()->urlImg->texture(), nullptr);
    EXPECT_FALSE(LoaderHooked());
    server->Release(held);
    ASSERT_TRUE(RunUntil([&] { return !Loader()->IsLoading(); }));
    Frames(5);
    EXPECT_FALSE(root->data->activity->GetActivity(1)->imgTexture) << "nobody listens for it any more";
    // The second banner was not queued either: the loader is idle and still nothing is fetched for
    // it.
    EXPECT_EQ(Screen()->urlImg->texture(), nullptr);
    // Once the loader is idle, selecting it downloads its own.
    Buttons()[1]->BtnClick();
    ASSERT_TRUE(RunUntil([&] { return Screen()->urlImg->texture() != nullptr; }));
    EXPECT_TRUE(root->data->activity->GetActivity(2)->imgTexture);
}

TEST_F(SuvexUiActivityTest, EachGoalTypeDescribesItsGoalAndProgress) {
    struct Case {
        int type;
        std::string target;
        std::string current;
        std::string text;
    };
    // Types 9 and 16 read eight values by position and skip zero goals: 50 at index 1 uses row 16
    // + 1 for type 9 and 35 + 1 for type 16, hence "R17" or "R36" followed by 50. Seven values or
    // an empty progress give no text. Type 11 prints 3 and the sum 3 + 4. Type 2 writes one line
    // for each id and count pair. Type 17 has no description and stays blank.
    const Case cases[] = {
        {1, "300", "120", "A44[300] (120/300)"},
        {3, "2", "1", "A2[2] (1/2)"},
        {4, "100", "20", "A3[100] (20/100)"},
        {8, "7", "3", "A7[7] (3/7)"},
        {10, "1", "0", "A9[1] (0/1)"},
        {15, "5", "5", "A14[5] (5/5)"},
        {9, "0,50,0,0,0,0,0,10", "0,20,0,0,0,0,0,3", "R1750 (20/50)\nR2310 (3/10)\n"},
        {16, "0,50,0,0,0,0,0,10", "0,20,0,0,0,0,0,3", "R3650 (20/50)\nR4210 (3/10)\n"},
        {9, "0,50,0,0,0,0,10", "0,20,0,0,0,0,3", ""},
        {16, "0,50,0,0,0,0,0,10", "", ""},
        {11, "3,4", "", "A10[3-7]"},
        {11, "3", "", ""},
        {2, "601001,5;603001,2", "601001,1;603001,2", "A15[5個能量飲料] (1/5)\nA15[2個回憶碎片] (2/2)"},
        // A pair the progress lacks counts none done; an unknown item is left out.
        {2, "601001,5;9999,1;603001,2", "601001,1", "A15[5個能量飲料] (1/5)\nA15[2個回憶碎片] (0/2)"},
        {2, "", "", ""},
        {17, "1", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.target);
        Store({Act(1, c.type, c.target, c.current)});
        Page()->SetData(1);
        EXPECT_EQ(Page()->descText->text(), c.text);
    }
}

TEST_F(SuvexUiActivityTest, PrizeSlotsKeepTheirPlaceAndTheButtonsFollowTheState) {
    struct Case {
        std::string prize;
        std::vector<std::string> slots;
    };
    // The first text has four entries for three slots: the unknown 9999 leaves slot 1 empty, and
    // the fourth entry does not move up into the gap. In the second text each entry fails in its
    // own way: no count, an id that is no number, a count that is no number.
    const Case cases[] = {
        {"601001,5;9999,1;603001,2;602001,1", {"能量飲料x5", "-", "回憶碎片x2"}},
        {"601001;abc,2;603001,x", {"-", "-", "-"}},
        {"", {"-", "-", "-"}},
        {"603001,3", {"回憶碎片x3", "-", "-"}},
    };
    ASSERT_EQ(Page()->equipList.size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        Store({Act(1, 4, "1", "0", 0, c.prize)});
        Page()->SetData(1);
        EXPECT_EQ(Slots(), c.slots);
    }
    Store({Act(1, 4, "1", "0", 0, "601001,5")});
    Page()->SetData(1);
    // The item holds the count but does not draw it, since the slot's own text already says x5.
    EXPECT_EQ(Page()->equipList[0]->GetEquipItemData().count, 5);
    EXPECT_FALSE(Page()->equipList[0]->isShowCount);

    struct State {
        int state;
        bool go;
        bool claim;
    };
    // State 0 offers the go button and 1 the claim button; 2 has neither, and the unknown 7 is
    // drawn the same way.
    for (const State& s :
         {State{0, true, false}, State{1, false, true}, State{2, false, false}, State{7, false, false}}) {
        SCOPED_TRACE(s.state);
        Store({Act(1, 4, "1", "0", s.state)});
        Page()->SetData(1);
        EXPECT_EQ(Shown(Page()->goBtn.get()), s.go);
        EXPECT_EQ(Shown(Page()->prizeBtn.get()), s.claim);
    }
    // A gone activity leaves the page empty.
    Page()->SetData(99);
    // No activity has id 99, so SetData must drop its data and clear what the last draw left
    // behind.
    EXPECT_EQ(Page()->activityData, nullptr);
    EXPECT_FALSE(Shown(Page()->goBtn.get()));
    EXPECT_EQ(Page()->descText->text(), "");
}

TEST_F(SuvexUiActivityTest, GoOpensTheTargetsScreenAndClosesTheActivities) {
    struct Case {
        int page;
        std::string call;
        bool closes;
    };
    // Targets 1 to 8 close the screen, 6 without opening another; 9 and 12 lead nowhere and leave
    // it open.
    const Case cases[] = {
        {1, "SuvexUiShop.Show 1 0 0", true},
        {2, "SuvexUiShop.Show 0 0 1", true},
        {3, "SuvexUiCalendar.Open", true},
        {4, "SuvexUiBag.Show", true},
        {5, "SuvexUiGallery.Show", true},
        {6, "", true},
        {7, "SuvexUiStroyLine.Show", true},
        {8, "SuvexUiDaily.Show", true},
        {9, "", false},
        {12, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Store({Act(1, 4, "1", "0", 0, "", "", c.page)});
        ui->ActivityShow();
        calls.clear();
        Page()->GoBtnClick();
        EXPECT_EQ(Screen()->IsShow(), !c.closes);
        if (!c.call.empty()) {
            EXPECT_EQ(Count(c.call), 1) << ::testing::PrintToString(calls);
        }
        // Going home leaves the home effects off: nothing re-arms them.
        EXPECT_EQ(Count("SuvexUiIndexMenu.CheckLoveBtnEffect true"), 0);
        if (c.page == 6 || c.page >= 9) {
            EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
        }
        // Targets 9 and 12 leave the screen open, so it is hidden by hand before the next case.
        if (Screen()->IsShow()) Screen()->Hide();
    }
}

TEST_F(SuvexUiActivityTest, AClaimSendsTheActivityAndItsReplyShowsWhatWasGained) {
    // State 1 makes the claim button visible. Id 7 differs from the activity's place in the list,
    // so the request shows which of the two is sent.
    Store({Act(7, 4, "1", "1", 1, "601001,2")});
    ui->ActivityShow();
    ASSERT_TRUE(Shown(Page()->prizeBtn.get()));
    const size_t from = Settled();
    ASSERT_EQ(shell.app().Click("activityPage/prizeBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests<GameProtocolClient::CS_BillActivityReward>("CS_BillActivityReward", from),
              std::vector<std::string>{"CS_BillActivityReward taskid=7"});

    // The bag grows, then the claim is accepted: the tips of the difference.
    std::vector<GamePexoDLL::ItemInfo> gained(1);
    gained[0].itemid = 601001;
    gained[0].itemcount = 2;
    // The order matters: the tip is worked out from the change in the bag, so the bag must grow
    // before the reply arrives.
    root->data->equip->AddEquip(&gained);
    calls.clear();
    GameProtocolClient::SC_BillActivityReward reply;
    reply.result = 0;
    CommandSuvex::Current()->RtActivityPrize(reply);
    EXPECT_EQ(Count("SuvexUiPrizeTip.Equip 601001 2"), 1) << ::testing::PrintToString(calls);
    EXPECT_TRUE(Shown(Page()->prizeBtn.get())) << "the next list reply redraws the page";
}

TEST_F(SuvexUiActivityTest, APrizeItemOpensOneTipAboveItsLeftEdge) {
    Store({Act(1, 4, "1", "0", 0, "601001,2;603001,1"), Act(2, 4, "1", "0")});
    ui->ActivityShow();
    SuvexUiEquipItem* item = Page()->equipList[1].get();
    ASSERT_TRUE(Shown(item));
    item->ItemClick();
    item->ItemClick();
    ASSERT_TRUE(Screen()->equipTip);
    SuvexUiEquipTip* tip = Screen()->equipTip.get();
    int tips = 0;
    // The tip is a sibling of the item, so one left behind by the first click would turn up among
    // the parent's children.
    for (const auto& child : item->object()->parent()->children())
        tips += child->GetComponent<SuvexUiEquipTip>() != nullptr;
    EXPECT_EQ(tips, 1) << "a second click replaces the tip";
    EXPECT_EQ(tip->object()->parent(), item->object()->parent());
    EXPECT_EQ(tip->descText->text(), "解鎖回憶");
    const plat::Vec3 p = Pos(item);
    const float s = plat::RectTransform::Of(item->object())->localScale().x;
    const float tw = plat::RectTransform::Of(tip->tipImg->object())->width();
    // Half the scaled item width to the left and half the tip width back to the right puts both
    // left edges in line. With an item of 100, a scale of 0.5 and a tip of 200, the tip lies 75 to
    // the right of the item.
    EXPECT_FLOAT_EQ(Pos(tip).x, p.x - item->GetWidth() * s / 2 + tw / 2);
    EXPECT_FLOAT_EQ(Pos(tip).y, p.y + item->GetHeight() * s / 2);

    // Selecting another activity closes the tip, as its item belongs to the prizes just left.
    Buttons()[1]->BtnClick();
    EXPECT_FALSE(Screen()->equipTip);
    Screen()->OpenEquipTip(nullptr);
    EXPECT_FALSE(Screen()->equipTip);
}

}  // namespace
