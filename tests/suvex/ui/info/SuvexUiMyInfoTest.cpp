// The stat bars over the open Suvex scene: their numbers from the player
// record, the stamina '+' through the shop and item requests to the reward
// tip, the refill bubble, the failure tip and the shop shortcuts.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "shell/SceneTip.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/suvex/ui/info/SuvexUiInfoWorld.h"

namespace {

using Calls = std::vector<std::string>;

// The wanted calls, in their order, among those made: a page that is built
// reports its own opening steps in between.
bool InOrder(const Calls& made, const Calls& wanted) {
    // next counts the wanted calls matched so far, and calls that don't match are passed over.
    // With made {A, X, B}, wanted {A, B} ends at 2 and holds, while wanted {B, A} stops at 1 and
    // fails. Unexpected extra calls are therefore not detected, and an empty wanted list holds.
    size_t next = 0;
    for (const std::string& call : made)
        if (next < wanted.size() && call == wanted[next]) ++next;
    return next == wanted.size();
}
using suvexinfo::P::SC_MarketItem;
using suvexinfo::P::SC_PlayerUseItem;

// Exercises the home's stat bar, together with the gallery, wardrobe, shop and calendar bars,
// against a small set of tables. SetUp links those tables so that one stamina purchase can be
// followed from the '+' button to the reward tip. Replies are injected through Reply or
// PlayerInfo, except in the refresh test, where the test server answers over its connection. The
// bar belongs to the scene, so the fixture merely points at it.
class SuvexUiMyInfoTest : public suvexinfo::SuvexUiInfoWorld {
protected:
    void SetUp() override {
        // The language rows are queued before the base SetUp, while the game tables below are put
        // in after it. The refill bubble replaces <?> with the number of minutes.
        extraLanguage.push_back(Row(1, 0, 1, "<?>分钟回复"));
        extraLanguage.push_back(Row(1, 0, 22, "体力"));
        extraLanguage.push_back(Row(1, 0, 33, "去商城"));
        SuvexUiInfoWorld::SetUp();
        if (HasFatalFailure()) return;
        // The rows form a chain: powerShopID 77 names the shop row, which sells item 5001 at price
        // 10, and that item's value is 60. The purchase tests expect exactly these ids and
        // numbers.
        PutTable("basicInfo", {{{"storyID", 1}, {"powerShopID", 77}, {"refreshPower", 330}}});
        PutTable("itemInfo", {{{"id", 5001}, {"effect", 9}, {"value", 60}}});
        PutTable("shangchengInfo", {{{"id", 77}, {"type", 3}, {"items", "5001"}, {"subtype", 2}, {"price", 10}}});
        // The home's own bar, made from its template with the scene.
        ASSERT_TRUE(ui->index && ui->index->myInfo);
        bar = ui->index->myInfo.get();
        // Scene-level updates go through ui->indexMyInfo, so it has to be the same object as the
        // home's bar.
        ASSERT_EQ(ui->indexMyInfo.get(), bar);
    }
    SuvexUiIndexMyInfo* bar = nullptr;
};

TEST_F(SuvexUiMyInfoTest, BarsShowThePlayerRecordFromTheInfoReply) {
    auto& gallery = Make<SuvexUiGalleryMyInfo>("suvex_ui_my_info_gallery");
    auto& wardrobe = Make<SuvexUiWardrobeMyInfo>("suvex_ui_my_info_wardrobe");
    auto& shop = Make<SuvexUiShopMyInfo>("suvex_ui_my_info_shop");
    ui->galleryMyInfo = plat::RefOf(&gallery);
    ui->wardrobeMyInfo = plat::RefOf(&wardrobe);
    ui->shopMyInfo = plat::RefOf(&shop);
    EXPECT_EQ(bar->powerText->text(), "0");
    EXPECT_EQ(bar->moneyText->text(), "0");
    EXPECT_FALSE(Shown(shop.moneyBtn.get()));
    EXPECT_FALSE(Shown(shop.diamondBtn.get()));
    EXPECT_FALSE(Shown(gallery.equipBtn.get()));

    // A single reply must refresh both the home bar and the shop bar, with no update call from the
    // test. The crystal value is what appears as diamonds.
    PlayerInfo([](auto& p) {
        p.power = 37;
        p.money = 1200;
        p.crystal = 56;
    });
    EXPECT_EQ(bar->powerText->text(), "37");
    EXPECT_EQ(bar->moneyText->text(), "1200");
    EXPECT_EQ(bar->diamondText->text(), "56");
    EXPECT_EQ(shop.moneyText->text(), "1200");
    EXPECT_EQ(shop.diamondText->text(), "56");
    EXPECT_EQ(gallery.equipText->text(), "0");  // none of the item in the bag

    // The equipment count comes from the bag, not from the player record, so the reply above left
    // it at 0. Gallery and wardrobe show the same item, hence 4 in both.
    std::vector<GamePexoDLL::ItemInfo> bag(1);
    bag[0].itemid = SuvexUiGalleryMyInfo::BUY_EQUIP_ID;
    bag[0].itemcount = 4;
    root->data->equip->SaveEquipList(&bag);
    ui->GalleryMyInfoUpdateUi();
    ui->WardrobeMyInfoUpdateUi();
    EXPECT_EQ(gallery.equipText->text(), "4");
    EXPECT_EQ(wardrobe.equipText->text(), "4");
}

TEST_F(SuvexUiMyInfoTest, PowerPlusBuysStaminaUsesItAndTheTipRisesForItsFrames) {
    const size_t from = Settled();
    ASSERT_EQ(shell.app().Click("myInfo/powerTipBtn/powerBtn"), plat::Input::Result::Clicked);
    // The two literals join into one string: the price 10 from the shop row, then the 60 from the
    // item row with the name of stamina.
    EXPECT_EQ(Tip1Text(),
              "10"
              "60体力？");
    ASSERT_TRUE(bar->buyPowerTip->buyData);
    EXPECT_FALSE(ui->indexBuyPowerTip->buyData);  // the bar's own dialog asks
    Tip().OkBtnClick();
    EXPECT_EQ(Requests(from), (Calls{"CS_MarketItem 77x1"}));

    // A new starting point, so the purchase request checked above is not counted again.
    const size_t bought = Settled();
    // A successful purchase does two things: it clears the pending buyData and at once asks to use
    // the bought item, 5001, taken from the items of shop row 77.
    Reply(CommandDef::SUVEX_SHOP_BUY, suvexreply::Make<SC_MarketItem>([](auto& m) { m.id = 77; }));
    EXPECT_FALSE(bar->buyPowerTip->buyData);
    EXPECT_EQ(Requests(bought), (Calls{"CS_PlayerUseItem 5001x1"}));

    Reply(CommandDef::SUVEX_USE_EQUIP, suvexreply::Make<SC_PlayerUseItem>([](auto& m) {
              m.itemid = 5001;
              m.itemcount = 1;
          }));
    ASSERT_EQ(ui->prizeTip->tipItemList.size(), 1u);
    EXPECT_EQ(ui->prizeTip->tipItemList[0]->img->sprite()->name, "体力");
    // The tip's life is measured in frames. The limit of 100 ends the loop if the tip is never
    // removed, and the check for 35 then fails.
    int frames = 0;
    while (!ui->prizeTip->tipItemList.empty() && frames < 100) {
        shell.app().Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 35);
}

TEST_F(SuvexUiMyInfoTest, RefillBubbleTogglesAndShowsWholeMinutes) {
    bar->PowerTipBtnClick();
    EXPECT_TRUE(bar->powerTip->activeSelf());
    // 330 / 60 = 5.5, and the half minute is dropped.
    EXPECT_EQ(bar->powerTipText->text(), "5分钟回复");  // 330 s
    bar->PowerTipBtnClick();
    EXPECT_FALSE(bar->powerTip->activeSelf());

    // With a refresh time of 0 there is nothing to announce, so the click must leave the bubble
    // closed.
    PutTable("basicInfo", {{{"storyID", 1}, {"powerShopID", 77}, {"refreshPower", 0}}});
    bar->PowerTipBtnClick();
    EXPECT_FALSE(bar->powerTip->activeSelf());
}

TEST_F(SuvexUiMyInfoTest, RefusedPurchaseOffersTheShopOnlyForAMissingBalance) {
    struct Case {
        int result;
        bool offered;
    };
    // Results -3 and -6 lead to an offer to visit the shop; -1 must leave no dialog open.
    for (const Case c : {Case{-1, false}, Case{-3, true}, Case{-6, true}}) {
        SCOPED_TRACE(c.result);
        // Clears what the previous case left in the dialog, so that tipPage1 below reflects this
        // refusal.
        Tip().Clear();
        bar->PowerBtnClick();
        Tip().OkBtnClick();
        calls.clear();
        Reply(CommandDef::SUVEX_SHOP_BUY, suvexreply::Refusal<SC_MarketItem>(c.result));
        // A refusal must drop the pending purchase too, whether or not the shop is offered.
        EXPECT_FALSE(bar->buyPowerTip->buyData);
        if (!c.offered) {
            EXPECT_FALSE(Tip().tipPage1);
            continue;
        }
        // The message is the error text for this result followed by language row 33.
        EXPECT_EQ(Tip1Text(), ui->errorTip->ShopBuyFail(c.result, false) + "，去商城");
        calls.clear();
        Tip().OkBtnClick();
        EXPECT_FALSE(Tip().tipPage1);
        // These are the arguments the diamond shortcut also passes to the shop.
        EXPECT_TRUE(InOrder(calls, {"SuvexUiShop.Show 1 0 0", "SuvexUiIndexLive.HideTip true"}))
            << testing::PrintToString(calls);
    }
}

// The game server answers every player-info request with the next stamina
// value; the first answer starts the refresh timer.
TEST_F(SuvexUiMyInfoTest, StaminaIsAskedForAgainEachRefreshPeriodAndTheBarShowsIt) {
    // The counter is shared between the test and the server's handler. The shared pointer keeps it
    // alive for as long as the handler is stored, and the atomic allows access from another
    // thread.
    auto power = std::make_shared<std::atomic<int>>(20);
    auto info = [power] {
        suvexinfo::P::SC_PlayerInfo m;
        m.playerinfo = GamePexoDLL::PlayerInfo{};
        m.playerinfo->power = power->load();
        return gamekit::EncodeFrame(m);
    };
    loginServer.On(suvexinfo::P::CS_PlayerInfo::PROTOCOL,
                   [power, info](testsupport::TcpTestServer& server, const auto&) {
                       // Raised before answering, so the first requested reply carries 21; the 20
                       // comes from the frame the test sends itself.
                       ++*power;
                       server.Send(info());
                   });
    Kelvaro::netMgr->callBack.SelectGame(true);
    Kelvaro::netMgr->SetNetPhase(NetDef::GAME);
    // Frames of `dt` seconds until the bar shows `text`; each frame waits a
    // little for the listener.
    auto shows = [&](const std::string& text, double dt) {
        // The sleep gives the connection real time, while dt moves the simulated clock. At 0.001 a
        // frame, 2000 passes add at most 2 s, little against a period of 390 s.
        for (int i = 0; i < 2000 && bar->powerText->text() != text; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            shell.app().Frame(dt);
        }
        return bar->powerText->text() == text;
    };
    ASSERT_TRUE(loginServer.Send(info()));
    ASSERT_TRUE(shows("20", 0.001));

    // refreshPower 330 + 60: nothing is asked before the period is over.
    size_t from = Settled();
    // One long frame stands in for the wait: 389 s is short of 390, and the 2 s frame after it
    // brings the total to 391.
    shell.app().Frame(389);
    EXPECT_TRUE(SentUntilMarker(from).empty());
    EXPECT_EQ(bar->powerText->text(), "20");
    shell.app().Frame(2);
    ASSERT_TRUE(shows("21", 0.001));

    // And again one period after that request, not before.
    from = Settled();
    // 385 s leaves 5 s of room for the frames already run since the last request; the further 6 s
    // make 391 and pass the period.
    shell.app().Frame(385);
    EXPECT_TRUE(SentUntilMarker(from).empty());
    shell.app().Frame(6);
    ASSERT_TRUE(shows("22", 0.001));
}

TEST_F(SuvexUiMyInfoTest, ShortcutsOpenTheirPages) {
    auto& calendar = Make<SuvexUiCalendarMyInfo>("suvex_ui_my_info_calendar");
    auto& gallery = Make<SuvexUiGalleryMyInfo>("suvex_ui_my_info_gallery");
    struct Case {
        plat::Button* button;
        Calls calls;
    };
    // The three numbers after Show differ by shortcut: diamonds set the first, money the second
    // and equipment the third.
    const Case cases[] = {
        {bar->moneyBtn.get(), {"SuvexUiShop.Show 0 1 0", "SuvexUiIndexLive.HideTip true"}},
        {bar->diamondBtn.get(), {"SuvexUiShop.Show 1 0 0", "SuvexUiIndexLive.HideTip true"}},
        // The settings panel opens and closes the home's effects.
        {bar->setBtn.get(),
         {"SuvexUiGameSet.Show", "SuvexUiIndexMenu.CloseLoveBtnEffect", "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}},
        {calendar.backBtn.get(), {"SuvexUiIndex.videoBg.Play", "SuvexUiCalendar.Close"}},
        {gallery.equipBtn.get(), {"SuvexUiShop.Show 0 0 1", "SuvexUiIndexLive.HideTip true"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.button);
        calls.clear();
        // Calling onClick directly bypasses the pointer, so it works for a button that is not
        // shown, as the gallery's equipBtn is after Init.
        c.button->onClick();
        // InOrder is used because an opening page may record steps of its own between the expected
        // calls.
        EXPECT_TRUE(InOrder(calls, c.calls)) << c.button->object()->name() << testing::PrintToString(calls);
    }
}

}  // namespace
