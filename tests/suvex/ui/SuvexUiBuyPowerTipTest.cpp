// The buy-stamina dialog over the open Suvex scene: the price, the
// question, the purchase sent to the game server, the reply's success and
// failure, and the home effects around it.
#include <algorithm>
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "shell/SceneWaitMask.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiPrizeTip.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;
namespace P = GameProtocolClient;

// The price rises by addPrice for each earlier purchase, and addPriceMax limits the number of
// steps, not the price itself. With 7 purchases and a limit of 3 it is 10 + 5 * 3 = 25. A negative
// step is ignored: -1 after 2 purchases gives 10, not 8.
TEST(SuvexUiBuyPowerTipPrice, RisesPerEarlierPurchaseUpToTheCap) {
    struct Case {
        int addPrice;
        int bought;
        int price;
    };
    const Case cases[] = {{5, 0, 10}, {5, 1, 15}, {5, 3, 25}, {5, 7, 25}, {0, 7, 10}, {-1, 2, 10}};
    for (const Case& c : cases) {
        SuvexDataShopBuyItem item;
        item.price = 10;
        item.addPrice = c.addPrice;
        item.addPriceMax = 3;
        item.buyCount = c.bought;
        EXPECT_EQ(SuvexUiBuyPowerTip::GetPrice(item), c.price) << c.addPrice << " after " << c.bought;
    }
}

// Runs the dialog in a full Suvex scene with a login server that records what is sent. The tests
// read the question from the shared tip box, press its buttons and compare the requests and the
// recorded calls.
class SuvexUiBuyPowerTipTest : public SuvexUiWorld {
protected:
    void SetUp() override {
        for (auto [index, text] : std::vector<std::pair<int, std::string>>{
                 {1, "花"}, {2, "钻石"}, {3, "元"}, {4, "金币"}, {5, "没有体力可买"}, {6, "购买中"}})
            extraLanguage.push_back(Row(4, 13, index, text));
        extraLanguage.push_back(Row(1, 0, 22, "买体力"));
        SuvexUiWorld::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // setup would go on with a half-built world.
        if (HasFatalFailure()) return;
        // The rows form a chain: basicInfo names shop row 77, the first item of that row is 5001,
        // and its value of 60 is the amount in the question.
        PutTable("basicInfo", {{{"storyID", 1}, {"powerShopID", 77}}});
        PutTable("itemInfo", {{{"id", 5001}, {"effect", 9}, {"value", 60}}});
        PutShop("5001,5002");
    }
    // The item list is a parameter so that a test can replace the row with one whose items cannot
    // be read.
    void PutShop(const std::string& items) {
        PutTable("shangchengInfo", {{{"id", 77},
                                     {"type", 3},
                                     {"items", items},
                                     {"subtype", 2},
                                     {"price", 10},
                                     {"addprice", 5},
                                     {"addmaxnum", 3}}});
    }
    // The home stat bar's own dialog, where the root sends the home's replies.
    SuvexUiBuyPowerTip& Dialog() {
        // Falls back to the separate home dialog when the stat bar or its dialog does not exist.
        if (ui->indexMyInfo && ui->indexMyInfo->buyPowerTip) return *ui->indexMyInfo->buyPowerTip;
        return *ui->indexBuyPowerTip;
    }
    void Reply(const char* method, const ReplyArgs& args) {
        // Goes through the command manager, so the root's own routing decides which dialog hears
        // of the reply.
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    bool MaskShown() const {
        SceneWaitMask* mask = shell.scenes().waitMask.get();
        return mask && mask->mask;
    }
    // The requests sent from `from` on, as "CS_MarketItem 77x1".
    std::vector<std::string> Requests(size_t from) {
        // Wait for the marker before copying the frames, so that the copy holds all the requests
        // counted here. Entry i of the protocols then belongs to frame from + i.
        std::vector<int> protocols = SentUntilMarker(from);
        auto frames = loginServer.Frames();
        std::vector<std::string> out;
        for (size_t i = 0; i < protocols.size(); ++i) {
            DedudPexoDLL::OutStream s(frames[from + i].bytes);
            // Two shorts precede the message fields and must be read past before the fields can be
            // decoded.
            s.ReadShort();
            s.ReadShort();
            if (protocols[i] == P::CS_MarketItem::PROTOCOL) {
                P::CS_MarketItem m;
                netform::ReadFields(s, m);
                out.push_back("CS_MarketItem " + std::to_string(m.id) + "x" + std::to_string(m.count));
            } else if (protocols[i] == P::CS_PlayerUseItem::PROTOCOL) {
                P::CS_PlayerUseItem m;
                netform::ReadFields(s, m);
                out.push_back("CS_PlayerUseItem " + std::to_string(m.itemid) + "x" + std::to_string(m.itemcount));
            } else {
                // Other requests are listed by number instead of being dropped, so an unexpected
                // one makes the comparison fail.
                out.push_back(std::to_string(protocols[i]));
            }
        }
        return out;
    }
};

// The purchase takes two steps. OK sends the shop request and raises the wait mask; the success
// reply lowers it, forgets the purchase and sends a second request to use the bought item.
TEST_F(SuvexUiBuyPowerTipTest, OkBuysTheRowAndSuccessUsesThePowerItem) {
    calls.clear();
    Dialog().Open();
    EXPECT_EQ(Tip1Text(), "花10钻石60买体力？");
    ASSERT_TRUE(Dialog().buyData);
    EXPECT_EQ(Dialog().buyData->ID, 77);
    EXPECT_EQ(Dialog().buyData->equipID, 5001);
    EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiIndexMenu.CloseLoveBtnEffect",
                                               "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));

    // Taken just before the click, so only what the click sends is compared.
    const size_t from = Settled();
    Tip().OkBtnClick();
    EXPECT_FALSE(Tip().tipPage1);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Requests(from), (std::vector<std::string>{"CS_MarketItem 77x1"}));

    calls.clear();
    const size_t after = loginServer.Frames().size();
    // The id equals the pending row 77, and that match is what triggers the use of item 5001.
    ui->IndexMyInfoBuyPowerBuyComplete(77);
    EXPECT_FALSE(Dialog().buyData);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Requests(after), (std::vector<std::string>{"CS_PlayerUseItem 5001x1"}));
    EXPECT_EQ(Count("SuvexUiIndexMenu.CheckLoveBtnEffect true"), 1);
    EXPECT_EQ(Count("SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"), 1);
}

TEST_F(SuvexUiBuyPowerTipTest, TheShopAndUseRepliesReachTheDialogAndTheRewardTips) {
    // A refusal: the waiting dialog forgets its purchase and its bar words it.
    ui->calendarBuyPowerTip->Open();
    Tip().OkBtnClick();
    ClearCalls();
    // Several dialogs share this reply. Only the calendar's is waiting, so the refusal goes to its
    // bar with the code -3 and the shop's own failure handler is not called.
    Reply(CommandDef::SUVEX_SHOP_BUY, suvexreply::Refusal<P::SC_MarketItem>(-3));
    EXPECT_FALSE(ui->calendarBuyPowerTip->buyData);
    EXPECT_EQ(
        std::count(screens.calls.begin(), screens.calls.end(), suvexscreen::CalendarMyInfoOpenBuyPowerFailTip(-3)), 1);
    EXPECT_EQ(Count("SuvexUiShop.BuyFail -3"), 0);

    // Success: the power item is used, and its use reply queues the tip.
    const size_t from = Settled();
    Dialog().Open();
    Tip().OkBtnClick();
    Reply(CommandDef::SUVEX_SHOP_BUY, suvexreply::Make<P::SC_MarketItem>([](auto& m) { m.id = 77; }));
    EXPECT_EQ(Requests(from), (std::vector<std::string>{"CS_MarketItem 77x1", "CS_PlayerUseItem 5001x1"}));
    // The tip depends on the use reply and not on the purchase reply, since the power is gained
    // only when the item is used.
    Reply(CommandDef::SUVEX_USE_EQUIP, suvexreply::Make<P::SC_PlayerUseItem>([](auto& m) {
              m.itemid = 5001;
              m.itemcount = 1;
          }));
    ASSERT_EQ(ui->prizeTip->tipItemList.size(), 1u);
    EXPECT_EQ(ui->prizeTip->tipItemList[0]->img->sprite()->name, "体力");
    // One picture per character: the plus sign, 6 and 0.
    EXPECT_EQ(ui->prizeTip->tipItemList[0]->numberList.size(), 3u);  // +60
}

TEST_F(SuvexUiBuyPowerTipTest, PriceFollowsEarlierPurchasesAndTheCurrency) {
    std::vector<GamePexoDLL::BuyItemInfo> bought(1);
    bought[0].itemid = 77;
    bought[0].itemcount = 2;
    // Saved before the dialog opens, because the count goes into the purchase data built by Open:
    // 10 + 5 * 2 = 20.
    root->data->shop->SaveBuyList(&bought);
    Dialog().Open();
    EXPECT_EQ(Tip1Text(), "花20钻石60买体力？");
    EXPECT_EQ(Dialog().buyData->buyCount, 2);
}

TEST_F(SuvexUiBuyPowerTipTest, SuccessForAnotherRowForgetsThePurchaseWithoutUsingAnything) {
    const size_t from = Settled();
    Dialog().Open();
    Tip().OkBtnClick();
    // Row 40 is not the pending 77. The wait still ends, but no use request follows the purchase.
    ui->IndexMyInfoBuyPowerBuyComplete(40);
    EXPECT_FALSE(Dialog().buyData);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Requests(from), (std::vector<std::string>{"CS_MarketItem 77x1"}));
}

// The result tells the caller whether this dialog was the one waiting. Asking the home dialog
// first gives false and leaves the daily one's purchase pending.
TEST_F(SuvexUiBuyPowerTipTest, FailureIsTrueOnlyForTheDialogThatWaited) {
    ui->dailyBuyPowerTip->Open();
    Tip().OkBtnClick();
    EXPECT_FALSE(ui->IndexMyInfoBuyPowerBuyFail());
    EXPECT_TRUE(ui->DailyMyInfoBuyPowerBuyFail());
    EXPECT_FALSE(MaskShown());
    // The first failure already forgot the purchase, so a repeated one finds nothing waiting.
    EXPECT_FALSE(ui->DailyMyInfoBuyPowerBuyFail());
}

TEST_F(SuvexUiBuyPowerTipTest, CancelOverTheDailyScreenLeavesTheHomeEffectsHidden) {
    for (bool daily : {true, false}) {
        SCOPED_TRACE(daily);
        // Answers true only to the question whether the daily screen is shown, and only in the
        // first pass.
        SuvexUi::Answer() = [daily](std::string_view q) { return daily && q == "SuvexUiDaily.IsShow"; };
        Dialog().Open();
        // Opening records calls of its own, so they are cleared to leave only those made by
        // cancelling.
        calls.clear();
        Tip().CancelBtnClick();
        EXPECT_FALSE(Tip().tipPage1);
        EXPECT_FALSE(Dialog().buyData);
        // Over the daily screen the love effect is checked with false and the power effect is not
        // reopened at all; at home both are called with true.
        if (daily)
            EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiIndexMenu.CheckLoveBtnEffect false"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"SuvexUiIndexMenu.CheckLoveBtnEffect true",
                                                       "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"}));
    }
    // The hook is reached through a static function and outlives the fixture, so it has to be
    // reset for the tests that follow.
    SuvexUi::Answer() = nullptr;
}

// The two cases end differently for the player. An unreadable item list opens nothing and shows no
// message, while a missing shop row shows the "nothing to buy" text.
TEST_F(SuvexUiBuyPowerTipTest, MissingRowsLeaveNothingPending) {
    PutShop("x");  // not an item id
    Dialog().Open();
    EXPECT_FALSE(Dialog().buyData);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(Tip().tipPage1);

    PutTable("shangchengInfo", nlohmann::json::array());
    Dialog().Open();
    EXPECT_FALSE(Dialog().buyData);
    EXPECT_EQ(TipText(), "没有体力可买");
    // No question is open, so this click must not start a purchase; the failure call below
    // confirms that nothing is waiting.
    Tip().OkBtnClick();
    EXPECT_FALSE(ui->IndexMyInfoBuyPowerBuyFail());
}

}  // namespace
