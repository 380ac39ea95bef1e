// The home gift bag over the open scene: the price label by channel, the
// button following the player's purchase, the page and its effects, the
// purchase through the shop request or the channel bridge, and the payment
// notice.
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "platform/io/Files.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "suvex/config/LanguageSuvex.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/index/SuvexUiIndexWorld.h"

namespace {

using suvexindex::ChargeRecorder;
using suvexindex::IndexWorld;
using Calls = std::vector<std::string>;
using Shop = ConfigDefSuvex::SuvexShop;
namespace P = GameProtocolClient;

// Channel 2 takes the dollar price and "$"; the other channels listed take the plain price and
// "¥". The row with 68 and 9.99 gives "68¥" on channel 1 and "9.99$" on channel 2. A whole dollar
// amount prints without decimals, and an empty row gives "0¥" rather than an empty label.
TEST(SuvexUiIndexGiftBagPrice, TheSignFollowsTheNumberByChannel) {
    struct Case {
        int channel;
        int price;
        float priceUSD;
        const char* text;
    };
    const Case cases[] = {{1, 68, 9.99f, "68¥"}, {2, 68, 9.99f, "9.99$"}, {2, 10, 10, "10$"},
                          {3, 6, 0.99f, "6¥"},   {5, 6, 0.99f, "6¥"},     {0, 0, 0, "0¥"}};
    for (const Case& c : cases) {
        Shop row;
        row.price = c.price;
        row.priceUSD = c.priceUSD;
        EXPECT_EQ(SuvexUiIndexGiftBag::PriceText(row, c.channel), c.text) << c.channel;
    }
}

// Runs the gift bag with two process-wide settings swapped: the channel bridge, replaced by a
// recorder, and the folder of packed pictures. Both are put back after each test, so that other
// fixtures find what they had before.
class SuvexUiIndexGiftBagTest : public IndexWorld {
protected:
    void SetUp() override {
        // The purchase notice is built from this text, with "<?>" standing where the bag's title
        // goes: the title "新手禮包" gives "新手禮包購買成功". The row is added before the base set-up runs,
        // as the menu fixture does with its captions.
        extraLanguage.push_back(Row(4, 16, 2, "<?>購買成功"));
        IndexWorld::SetUp();
        if (HasFatalFailure()) return;
        bag = index->giftBag.get();
        ASSERT_TRUE(bag);
        // The old bridge is kept before the recorder takes its place. The recorder lives on an
        // object that is a member of the fixture, so the global reference must not outlast the
        // test.
        sdkBefore = Kelvaro::sdkMgr;
        Kelvaro::sdkMgr = plat::RefOf(sdkObj.AddComponent<ChargeRecorder>());
        packedBefore = plat::Files::PackedDir();
        // The game's built-in icons are the packed "1images/" pictures.
        plat::Files::SetPackedDir(std::string(KELVARO_SOURCE_DIR) + "/assets");
        // Subtype 0 is the starting state, a bag bought inside the game. Tests of the other path
        // put the rows again.
        PutRows(0);
    }
    // The globals are restored before the base goes down and before the members are destroyed, the
    // recorder's object among them.
    void TearDown() override {
        Kelvaro::sdkMgr = sdkBefore;
        plat::Files::SetPackedDir(packedBefore);
        IndexWorld::TearDown();
    }
    // The base row names shop row 9101 as the gift bag. Row 9102 has the same type but is not
    // named there, so it can show that the id decides and not the type. The subtype picks the way
    // the purchase is made.
    void PutRows(int subtype) {
        PutTable("basicInfo", {{{"storyID", 1}, {"giftBagShopID", 9101}}});
        PutTable("shangchengInfo", {{{"id", 9101},
                                     {"payid", "suvex.giftbag.1"},
                                     {"type", 4},
                                     {"subtype", subtype},
                                     {"price", 68},
                                     {"priceUSD", 1.99},
                                     {"icon", "suvex_shop_gift"},
                                     {"title", "新手禮包"}},
                                    {{"id", 9102}, {"type", 4}, {"title", "另一個"}}});
    }
    // The cast holds because the set-up installed a ChargeRecorder as the bridge; it would not
    // hold after a test put another object there.
    ChargeRecorder& Recorder() { return *static_cast<ChargeRecorder*>(Kelvaro::sdkMgr.get()); }
    bool PageShown() { return Shown(bag->gifeBagPage); }
    // Hands a finished reply straight to the command manager under the given method name, so the
    // handlers run before this returns and a test can check the result on its next line.
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }

    SuvexUiIndexGiftBag* bag = nullptr;
    plat::Object sdkObj{"sdk"};
    plat::Ref<SDKMgrSlot> sdkBefore;
    std::string packedBefore;
};

// The label is made in Init and not when the price is read, so each change of channel or table
// here is followed by another Init.
TEST_F(SuvexUiIndexGiftBagTest, ThePriceLabelIsMadeAtStartForTheChannel) {
    for (auto [channel, text] : std::vector<std::pair<int, std::string>>{{1, "68¥"}, {2, "1.99$"}}) {
        Kelvaro::dataMgr->login->platformType = channel;
        bag->Init();
        EXPECT_EQ(bag->priceText->text(), text) << channel;
    }
    // Without the base row's shop row the label stays empty.
    PutTable("shangchengInfo", nlohmann::json::array());
    bag->Init();
    EXPECT_EQ(bag->priceText->text(), "");
}

// Only id 0 means not bought. Id 1 hides the button just like 9101, although it is not the bag's
// shop row, and the last case shows that the button comes back when the id returns to 0.
TEST_F(SuvexUiIndexGiftBagTest, TheButtonShowsWhileTheBagIsNotBought) {
    for (auto [giftBagID, shown] : std::vector<std::pair<int, bool>>{{0, true}, {9101, false}, {1, false}, {0, true}}) {
        Role().giftBagID = giftBagID;
        ui->UpdateRoleInfo();
        EXPECT_EQ(Shown(bag->gifeBagBtn), shown) << giftBagID;
    }
    bag->Hide();
    EXPECT_FALSE(Shown(bag->gifeBagBtn));
    EXPECT_FALSE(PageShown());
}

TEST_F(SuvexUiIndexGiftBagTest, ThePageShowsTheBagAndHoldsTheHomeEffectsBackUntilClosed) {
    ui->UpdateRoleInfo();
    // Cleared after the refresh, so the comparison below sees only the calls caused by the click.
    // The comparison covers the full list, so one more recorded call or another order fails it.
    calls.clear();
    ASSERT_EQ(shell.app().Click("giftBag/gifeBagBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(calls, (Calls{"SuvexUiIndexMenu.CloseLoveBtnEffect", "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));
    ASSERT_TRUE(bag->gifeBagPageIcon->texture());
    EXPECT_TRUE(Shown(bag->gifeBagPageIcon));
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(bag->gifeBagPageIcon->object())->width(), 200);

    calls.clear();
    ASSERT_EQ(shell.app().Click("gifeBagPageCloseBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(calls,
              (Calls{"SuvexUiIndexMenu.CheckLoveBtnEffect true", "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"}));
    EXPECT_TRUE(Shown(bag->gifeBagBtn));
}

// The page closes at the click without waiting for the server. The request carries the shop row's
// id and a count of 1, and the bridge records nothing.
TEST_F(SuvexUiIndexGiftBagTest, AnInGameBagIsBoughtThroughTheShopRequest) {
    bag->OpenGifeBagPage();
    // Taken after the page is open and before the click, so that only requests sent by the
    // purchase are listed.
    const size_t from = Settled();
    ASSERT_EQ(shell.app().Click("gifeBagPageBuyBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(Requests(from), (Calls{"CS_MarketItem id=9101 count=1"}));
    EXPECT_TRUE(Recorder().charges.empty());
    // The reply serves the shop and the stamina dialogs: the button follows
    // the next player info.
    Reply("RtShopBuy", suvexreply::Make<P::SC_MarketItem>([](auto& m) { m.id = 9101; }));
    EXPECT_TRUE(Shown(bag->gifeBagBtn));
}

// The rows are put again with the real-money subtype before the page opens. The bridge then gets
// the pay id, both prices, the title and the row id, and no shop request goes to the server: a
// purchase takes one way or the other.
TEST_F(SuvexUiIndexGiftBagTest, ARealMoneyBagGoesToTheChannelBridge) {
    PutRows(SuvexUiIndexGiftBag::SUBTYPE_RMB);
    bag->OpenGifeBagPage();
    const size_t from = Settled();
    bag->GifeBagPageBuyBtnClick();
    EXPECT_FALSE(PageShown());
    // The recorder joins its arguments with spaces: pay id, price 68, dollar price 1.99, title and
    // shop row id 9101.
    EXPECT_EQ(Recorder().charges, (Calls{"suvex.giftbag.1 68 1.99 新手禮包 9101"}));
    EXPECT_TRUE(Requests(from).empty());
}

// The whole shop table is emptied, so the id in the base row finds nothing. The page still opens
// and can be closed with the buy button, but neither the server nor the bridge hears of it.
TEST_F(SuvexUiIndexGiftBagTest, WithoutTheShopRowBuyingOnlyClosesThePage) {
    PutTable("shangchengInfo", nlohmann::json::array());
    bag->OpenGifeBagPage();
    EXPECT_TRUE(PageShown());
    // Either a hidden icon or one without a texture passes; only a visible picture would be wrong
    // here.
    EXPECT_FALSE(Shown(bag->gifeBagPageIcon) && bag->gifeBagPageIcon->texture());
    const size_t from = Settled();
    bag->GifeBagPageBuyBtnClick();
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(Requests(from).empty());
    EXPECT_TRUE(Recorder().charges.empty());
}

// The button goes away on the notice itself, without a new player info: the test never changes the
// role's gift bag id. The button is first brought up by a refresh, so that its hiding can be seen.
TEST_F(SuvexUiIndexGiftBagTest, ThePaymentNoticeOfThisBagNamesItAndHidesTheButton) {
    ui->UpdateRoleInfo();
    ASSERT_TRUE(Shown(bag->gifeBagBtn));
    // Another gift-bag row changes nothing here.
    Reply("RtPaymentDone", suvexreply::Make<P::SC_NotifyPaymentDone>([](auto& m) { m.buyId = 9102; }));
    EXPECT_TRUE(Shown(bag->gifeBagBtn));
    EXPECT_FALSE(TipShown());

    Reply("RtPaymentDone", suvexreply::Make<P::SC_NotifyPaymentDone>([](auto& m) { m.buyId = 9101; }));
    EXPECT_FALSE(Shown(bag->gifeBagBtn));
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "新手禮包購買成功");
    Tip().OkBtnClick();
    EXPECT_FALSE(TipShown());
}

}  // namespace
