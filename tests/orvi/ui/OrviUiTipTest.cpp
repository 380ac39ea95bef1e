/*
 * Tests the tip popup and the stamina purchase built on it, by clicking real buttons and watching
 * callbacks, page changes and messages sent to a test game server. A tip shows one page at a time,
 * and its OK and cancel callbacks belong to that page: they are set after opening, and replacing
 * an unanswered page runs its cancel. The purchase relies on this rule. Its question stores the
 * pending goods in buyData, OK sends the order, and the server's answer, a cancel or a replaced
 * page clears it again.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

using orviuitest::OrviUiWorld;
using Calls = std::vector<std::string>;

class OrviUiTipClicks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.BuildUi()) << world.lastError; }

    // Dereferences world.tip unchecked, which relies on SetUp having built the UI.
    OrviUiTip& tip() { return *world.tip; }
    // Counts the runs of each callback.
    void Count() {
        // Call this after opening a page, since opening starts with empty callbacks. Some tests
        // deliberately call it with no page open, to show that such callbacks are not run.
        tip().okBtnClickFun = [this] { ++oks; };
        tip().cancelBtnClickFun = [this] { ++cancels; };
    }

    OrviUiWorld world;
    int oks = 0;
    int cancels = 0;
};

TEST_F(OrviUiTipClicks, EachButtonFollowsItsOwnDeleteFlag) {
    struct Case {
        const char* button;
        bool okDel, cancelDel;
        int oks, cancels;
        bool pageLeft;
    };
    // Only the clicked button's own flag decides whether the page goes. In the second row OK is
    // clicked with its flag false, so the page stays even though the cancel flag is true.
    const std::vector<Case> cases = {
        {"okBtn", true, false, 1, 0, false},
        {"okBtn", false, true, 1, 0, true},
        {"cancelBtn", false, true, 0, 1, false},
        {"cancelBtn", true, false, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " ok " + std::to_string(c.okDel) + " cancel " +
                     std::to_string(c.cancelDel));
        tip().Clear();
        // The counters are zeroed after Clear, so anything a page left over from the previous case
        // runs on its way out is not counted in this one.
        oks = cancels = 0;
        tip().Open2("question", c.okDel, c.cancelDel);
        Count();
        ASSERT_EQ(world.app.Click(c.button), plat::Input::Result::Clicked);
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(static_cast<bool>(tip().tipPage), c.pageLeft);
        // A page left open keeps both callbacks; a deleted one drops both.
        EXPECT_EQ(tip().okBtnClickFun.IsSet(), c.pageLeft);
        EXPECT_EQ(tip().cancelBtnClickFun.IsSet(), c.pageLeft);
        if (c.pageLeft) {
            ASSERT_EQ(world.app.Click(c.button), plat::Input::Result::Clicked);
            // The other button's counter stays at 0, so the sum is 1 + 1 for whichever button is
            // being tested.
            EXPECT_EQ(oks + cancels, 2) << "a second click runs the callback again";
        } else {
            EXPECT_FALSE(world.app.Find("tipText"));
        }
    }
}

TEST_F(OrviUiTipClicks, AReplacedPageTakesItsActionsWithIt) {
    tip().Open2("first", false, false);
    Count();
    // This reference does not keep the page alive: it turns false once the page is destroyed,
    // which is how the test sees the replacement.
    plat::Ref<OrviUiTipPage> first = tip().tipPage;
    // Opening over an unanswered page first runs that page's cancel callback, then drops both
    // callbacks before the new page takes over.
    tip().Open1("second", true, true);
    EXPECT_FALSE(first) << "the first page is destroyed";
    EXPECT_EQ(cancels, 1) << "an unanswered question counts as cancelled";
    EXPECT_EQ(oks, 0);
    world.app.Frame();
    EXPECT_EQ(world.app.canvas().GetComponentsInChildren<OrviUiTipPage>().size(), 1u);
    EXPECT_EQ(world.app.TextOf("tipText"), "second");
    EXPECT_FALSE(tip().okBtnClickFun.IsSet());
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(oks, 0) << "OK on the new page runs nothing of the old one";
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(tip().tipPage);

    // Actions set before opening belong to no page: the new one starts empty.
    Count();
    tip().Open2("third", true, true);
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    // The total of 1 is the cancel counted when "first" was replaced; the OK on "third" adds
    // nothing, because opening it discarded the callbacks set just before.
    EXPECT_EQ(oks + cancels, 1);
}

TEST_F(OrviUiTipClicks, ACancelThatOpensAPageGivesWayToTheReplacingOne) {
    tip().Open2("question", true, true);
    // Opening "notice" runs this cancel, which itself opens "refused" in the middle of the
    // replacement. The page that started the replacement must still win, and "refused" goes
    // without running its own cancel, or the count would be 2.
    tip().cancelBtnClickFun = [this] {
        ++cancels;
        tip().Open2("refused", true, true);
        tip().cancelBtnClickFun = [this] { ++cancels; };
    };
    tip().Open1("notice", true, true);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(world.app.TextOf("tipText"), "notice");
    EXPECT_FALSE(tip().cancelBtnClickFun.IsSet());
    world.app.Frame();
    EXPECT_EQ(world.app.canvas().GetComponentsInChildren<OrviUiTipPage>().size(), 1u);
}

TEST_F(OrviUiTipClicks, NoCallbackRunsWithoutAnOpenPage) {
    // The callbacks are set but there is no page, so the two click handlers must do nothing. The
    // second half repeats this after a page has been opened and closed, in case closing leaves
    // something behind.
    Count();
    tip().PageOkBtnClick();
    tip().PageCancelBtnClick();
    tip().Open1("gone", true, true);
    tip().Close();
    Count();
    tip().PageOkBtnClick();
    tip().PageCancelBtnClick();
    EXPECT_EQ(oks + cancels, 0);
}

TEST_F(OrviUiTipClicks, ACallbackThatOpensAnotherPageKeepsIt) {
    tip().Open2("question", true, true);
    // This callback replaces okBtnClickFun while it is itself running, and opens a page although
    // the answered one is due for deletion. The tip must survive both and delete only the answered
    // page.
    tip().okBtnClickFun = [this] {
        tip().Open1("follow-up", true, true);
        tip().okBtnClickFun = [this] { ++oks; };
    };
    tip().cancelBtnClickFun = [this] { ++cancels; };
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(cancels, 0) << "the answered question is not cancelled";
    ASSERT_TRUE(tip().tipPage);
    EXPECT_EQ(world.app.TextOf("tipText"), "follow-up");
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    // The first OK does not touch the counter, so 1 can only come from the callback set for the
    // follow-up page.
    EXPECT_EQ(oks, 1) << "the follow-up page runs the callback set for it";
    EXPECT_FALSE(tip().tipPage);
}

TEST_F(OrviUiTipClicks, JumpTipsTakeThePlayerToTheirPage) {
    struct Case {
        void (OrviUiTip::*open)(const std::string&, bool, bool);
        OrviUi::UI_PAGE page;
        Calls last;  // the calls after CloseAll, or all of them for a sideways move
        bool closesAll;
    };
    // The shop jumps close every screen and then open the shop. The STROY_LINE jumps open the new
    // page first and then close the old one, so they never go through CloseAll. Both CloseUi and
    // OpenUi clear the effects first, hence the repeated entry.
    const std::vector<Case> cases = {
        {&OrviUiTip::OpenShopMoney, OrviUi::UI_PAGE::SHOP_MONEY, {"OrviUiEffect.Clear", "OrviUiShop.OpenMoney"}, true},
        {&OrviUiTip::OpenShopDiamond, OrviUi::UI_PAGE::SHOP_RMB, {"OrviUiEffect.Clear", "OrviUiShop.Open"}, true},
        {&OrviUiTip::OpenShopEquip, OrviUi::UI_PAGE::SHOP_EQUIP, {"OrviUiEffect.Clear", "OrviUiShop.OpenEquip"}, true},
        {&OrviUiTip::OpenStroyLineToChapter,
         OrviUi::UI_PAGE::CHAPTER,
         {"OrviUiEffect.Clear", "OrviUiChapter.Open", "OrviUiEffect.Clear", "OrviUiStroyLine.Close"},
         false},
        {&OrviUiTip::OpenStroyLineToDaily,
         OrviUi::UI_PAGE::DAILY,
         {"OrviUiEffect.Clear", "OrviUiDaily.Open", "OrviUiEffect.Clear", "OrviUiStroyLine.Close"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last[1]);
        // Every case starts from STROY_LINE, the page that the sideways jumps close.
        world.ui->OpenUi(OrviUi::UI_PAGE::STROY_LINE);
        (tip().*c.open)("短缺", true, true);
        EXPECT_EQ(world.app.TextOf("tipText"), "短缺");
        world.calls.clear();
        ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
        // Guards the iterator arithmetic below, which would step before the start of a shorter
        // list, and also front(), which needs a non-empty one.
        ASSERT_GE(world.calls.size(), c.last.size());
        EXPECT_EQ(Calls(world.calls.end() - static_cast<std::ptrdiff_t>(c.last.size()), world.calls.end()), c.last);
        // CloseAll begins with OrviUiIndex.Close, so the first entry alone tells whether it ran.
        EXPECT_EQ(world.calls.front() == "OrviUiIndex.Close", c.closesAll);
        EXPECT_EQ(world.ui->uiPage, c.page);
        EXPECT_FALSE(tip().tipPage);
        EXPECT_FALSE(tip().okBtnClickFun.IsSet());
    }
}

TEST_F(OrviUiTipClicks, AJumpWithoutItsTemplateShowsNothing) {
    // Without this template the jump cannot build its page. It must still drop the callbacks set
    // beforehand, so they cannot end up attached to a later page.
    tip().tipObj3 = nullptr;
    Count();
    tip().OpenShopMoney("金幣不足", true, true);
    EXPECT_FALSE(tip().tipPage);
    EXPECT_FALSE(tip().okBtnClickFun.IsSet());
    EXPECT_FALSE(tip().cancelBtnClickFun.IsSet());
}

using orviuitest::GameConnection;

class OrviUiBuyPower : public ::testing::Test {
protected:
    void SetUp() override {
        // The world has to be built before the tables are filled, because they live in its config
        // and data.
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        FillTables();
    }
    // The stamina goods 501 (item 3001 of 60 stamina) bought 5 times before.
    void FillTables() {
        ConfigOrvi& config = world.config();
        ConfigOrvi::D::OrviBase base;
        base.storyID = 2;
        // The rows form a chain: this id selects the shop row 501, the first number in its
        // shopitems selects the item row 3001, and that row's value of 60 is the stamina named in
        // the question.
        base.powerShopID = 501;
        config.basicInfo.Data = std::vector<ConfigOrvi::D::OrviBase>{base};
        ConfigOrvi::D::OrviShop shop;
        shop.gid = 2;
        shop.id = 501;
        shop.shopitems = "3001,1";
        shop.subtype = 2;
        shop.price = 50;
        shop.addprice = 10;
        // With 5 earlier purchases the cap applies: 50 + 3 * 10 = 80, where an uncapped price
        // would be 100.
        shop.addmaxnum = 3;
        config.shopInfo.Data = std::vector<ConfigOrvi::D::OrviShop>{shop};
        ConfigOrvi::D::OrviEquip stamina;
        stamina.gid = 2;
        stamina.id = 3001;
        stamina.value = 60;
        config.equip.Data = std::vector<ConfigOrvi::D::OrviEquip>{stamina};
        world.data().shop->countList = {{501, 5}};
    }
    OrviUiTipBuyPower& buyPower() { return *world.tip->buyPower; }
    // Refers into the current shop table. FillTables replaces that vector, so do not hold the
    // reference across a call to it.
    ConfigOrvi::D::OrviShop& shopRow() { return (*world.config().shopInfo.Data)[0]; }

    OrviUiWorld world;
};

TEST_F(OrviUiBuyPower, AsksThePriceAfterEarlierPurchases) {
    buyPower().Open();
    // 50 + 10 per purchase, counted at most 3 times.
    EXPECT_EQ(world.app.TextOf("tipText"), "您是否花費80鉆石購買60體力？");
    // buyData is the pending purchase. It is set as soon as the question is shown, before the
    // player has answered.
    ASSERT_TRUE(buyPower().buyData);
    EXPECT_EQ(buyPower().buyData->ID, 501);
    EXPECT_EQ(buyPower().equipID, 3001);
    EXPECT_TRUE(world.app.Find("cancelBtn")) << "the two-button page";

    buyPower().Clear();
    // The price type picks the currency word: 2 reads as diamonds and 3 as gold, while the amount
    // stays the same. Type 1 is refused in the next test.
    shopRow().subtype = 3;
    buyPower().Open();
    EXPECT_EQ(world.app.TextOf("tipText"), "您是否花費80金幣購買60體力？");
}

TEST_F(OrviUiBuyPower, ATableThatCannotSellStaminaSaysSo) {
    struct Case {
        const char* what;
        void (*spoil)(ConfigOrvi&);
    };
    // Each entry breaks a single link between the tables, or the price type, and all of them must
    // end in the same one-button error tip.
    const std::vector<Case> cases = {
        {"no shop row", [](ConfigOrvi& c) { (*c.shopInfo.Data)[0].id = 502; }},
        {"items not a number", [](ConfigOrvi& c) { (*c.shopInfo.Data)[0].shopitems = "x3001"; }},
        {"no item row", [](ConfigOrvi& c) { (*c.equip.Data)[0].id = 3002; }},
        {"another price type", [](ConfigOrvi& c) { (*c.shopInfo.Data)[0].subtype = 1; }},
        {"no base row", [](ConfigOrvi& c) { c.basicInfo.Data.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the full tables first, so each case carries only its own damage and not that of
        // the cases before it.
        FillTables();
        c.spoil(world.config());
        buyPower().Open();
        EXPECT_EQ(world.app.TextOf("tipText"), "配置表错误");
        EXPECT_FALSE(world.app.Find("cancelBtn"));
        EXPECT_FALSE(buyPower().buyData) << "nothing is pending";
        ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
        EXPECT_FALSE(world.tip->tipPage);
    }
}

TEST_F(OrviUiBuyPower, BuysOnOkAndUsesTheItemOnceTheServerConfirms) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    buyPower().Open();
    // Marks how much the server has received so far, so that Next looks only at what the click
    // sends.
    size_t before = game.Received();
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_MarketItem>(before), "id=501 count=1 ");
    // OK closes the question, but buyData has to outlive it: the answer comes later and is matched
    // against the goods id 501.
    EXPECT_FALSE(world.tip->tipPage);

    // Answers for other goods leave the purchase pending.
    buyPower().BuyFail(777);
    buyPower().BuyComplete(777);
    ASSERT_TRUE(buyPower().buyData);
    EXPECT_FALSE(world.tip->tipPage);

    // A new mark is taken so that the earlier purchase message is not read again in place of the
    // use-item message.
    before = game.Received();
    buyPower().BuyComplete(501);
    EXPECT_EQ(world.app.TextOf("tipText"), "購買體力成功");
    // The item sent is the equipID remembered from the question, 3001, not the goods id 501 that
    // the server confirmed.
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_PlayerUseItem>(before), "itemid=3001 itemcount=1 unlockid=0 all=0 ");
    EXPECT_FALSE(buyPower().buyData);
    EXPECT_EQ(buyPower().equipID, 0);

    // A second confirmation finds nothing pending.
    world.tip->Clear();
    buyPower().BuyComplete(501);
    EXPECT_FALSE(world.tip->tipPage);
}

TEST_F(OrviUiBuyPower, AFailedPurchaseOffersTheDiamondShop) {
    buyPower().Open();
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    // The server's refusal is played by calling the handler directly. It clears the pending
    // purchase and opens a tip whose OK leads to the shop.
    buyPower().BuyFail(501);
    EXPECT_FALSE(buyPower().buyData);
    EXPECT_EQ(world.app.TextOf("tipText"), "購買體力失败：鉆石不足");
    world.calls.clear();
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    ASSERT_FALSE(world.calls.empty());
    EXPECT_EQ(world.calls.back(), "OrviUiShop.Open");
    EXPECT_EQ(world.ui->uiPage, OrviUi::UI_PAGE::SHOP_RMB);
}

TEST_F(OrviUiBuyPower, APushedNoticeOverTheQuestionBuysNothing) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    buyPower().Open();
    ASSERT_TRUE(buyPower().buyData);
    QuonGameProtocolClient::SC_PlayerChangeSceneId pushed;
    pushed.result = 0;
    pushed.sceneid = 2;
    // The push handler opens its notice on top of the unanswered question, which counts as a
    // cancel and so forgets the purchase.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtChangeIndexBg(pushed);
    EXPECT_EQ(world.app.TextOf("tipText"), "主界面女主形象已更換，快去看看吧！");
    EXPECT_FALSE(buyPower().buyData) << "the replaced question is cancelled";

    const size_t before = game.Received();
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(world.tip->tipPage);
    EXPECT_TRUE(game.Quiet(before)) << "OK on the notice sends no purchase";
    // A confirmation arriving now finds nothing pending, so it must neither show a tip nor use the
    // item.
    buyPower().BuyComplete(501);
    EXPECT_FALSE(world.tip->tipPage) << "no success tip, no item used";
}

TEST_F(OrviUiBuyPower, AskingAgainKeepsTheNewPurchase) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    buyPower().Open();
    // Replacing the first question runs its cancel, which forgets a pending purchase. The purchase
    // belonging to the second question must outlast that cancel, or its OK would have nothing to
    // send.
    buyPower().Open();
    ASSERT_TRUE(buyPower().buyData) << "the replaced question's Cancel is not the new one's";
    const size_t before = game.Received();
    ASSERT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<QuonGameProtocolClient::CS_MarketItem>(before), "id=501 count=1 ");
}

TEST_F(OrviUiBuyPower, CancelAndCloseForgetThePurchase) {
    buyPower().Open();
    ASSERT_EQ(world.app.Click("cancelBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(buyPower().buyData);
    EXPECT_FALSE(world.tip->tipPage);

    buyPower().Open();
    // The question is opened again because the cancel above already cleared everything; this time
    // CloseAll has to clear both the page and the purchase.
    world.ui->CloseAll();
    EXPECT_FALSE(buyPower().buyData);
    EXPECT_FALSE(world.tip->tipPage);
}

}  // namespace
