// The gift shelf and its four purchase pages over the packed templates.

#include <gtest/gtest.h>

#include <functional>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/gift/OrviUiGiftWorld.h"

namespace {

using namespace gifttest;
using namespace QuonGameProtocolClient;
using Def = OrviDataGiftDef;

// The whole numbers matter most here: 10.0 must lose its decimals, and 1234567 must print in full,
// where a default stream or %g would switch to an exponent.
TEST(OrviUiGiftPrices, PrintInTheirShortestFormWithTheDollarAfter) {
    const std::pair<float, const char*> cases[] = {{4.99f, "4.99$"}, {10.0f, "10$"},           {0.99f, "0.99$"},
                                                   {19.9f, "19.9$"}, {1234567.0f, "1234567$"}, {0, "0$"}};
    for (const auto& [price, text] : cases) EXPECT_EQ(OrviUiGiftBag::PriceText(price), text) << price;
}

// Entries are addressed by shelf position, which follows the order of the gift rows, not by goods
// id.
class OrviUiGiftTest : public GiftFixture {
protected:
    OrviUiGiftItem& Entry(size_t i) { return *gift->itemList.at(i); }
    float EntryX(size_t i) { return plat::RectTransform::Of(Entry(i).object())->localPosition().x; }
    plat::RectTransform& Content() { return *gift->itemScroll->Content(); }
    // Hands the payment notice straight to the command handler, so no game connection is needed to
    // simulate a finished payment.
    void Pay(int buyID) {
        SC_NotifyPaymentDone done;
        done.buyId = buyID;
        OrviUiLinks::Command()->RtPaymentDone(done);
    }
};

// Each entry starts where the previous one ends plus a gap of 20. Widths 200, 150 and 200 give 0,
// 0+200+20=220 and 220+150+20=390. The width needed counts the gap after the last entry too: five
// of 200 need 5*220=1100, which exceeds 900 and widens the content, while the first case needs 610
// and keeps 900.
TEST_F(OrviUiGiftTest, ShelfStepsByEachPictureAndWidensOnlyWhenThePacksNeedIt) {
    pictures = {{"p200", {200, 260}}, {"p150", {150, 200}}};
    struct Case {
        std::vector<std::string> icons;
        std::vector<float> xs;
        float contentWidth;
    };
    // The template's content is 900 wide; a pack without a picture keeps the
    // entry's own 200.
    const Case cases[] = {
        {{"p200", "p150", ""}, {0, 220, 390}, 900},
        {{"p200", "p200", "p200", "p200", "p200"}, {0, 220, 440, 660, 880}, 1100},
        {{}, {}, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icons.size());
        // The tables outlive one pass of the loop, so rows of the previous case must go before the
        // home page is built again.
        GiftRows().clear();
        for (size_t i = 0; i < c.icons.size(); ++i)
            GiftRows().push_back(Gift(801 + static_cast<int>(i), Def::TYPE_BAG, c.icons[i]));
        // Another game's pack is not on this shelf.
        GiftRows().push_back(Gift(900, Def::TYPE_BAG, "p200", "", 1));
        ASSERT_TRUE(BuildHome()) << world.lastError;
        // Also proves that the extra pack with gid 1 made no entry, and guards the indexing below.
        ASSERT_EQ(gift->itemList.size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(EntryX(i), c.xs[i]) << i;
        EXPECT_FLOAT_EQ(Content().width(), c.contentWidth);
        EXPECT_FLOAT_EQ(Content().height(), 380);
        EXPECT_FALSE(gift->object()->activeSelf()) << "closed after Init";
    }
}

TEST_F(OrviUiGiftTest, APackAtItsLifetimeLimitStaysSoldOut) {
    // The last argument is the lifetime limit. With the history below, 801 has 1 of 1 bought and
    // is sold out, 802 has limit 0, which means unlimited even after 99, and 803 has 1 of 2 and
    // can still be bought.
    ShopRows() = {Goods(801, 2, 50, 0, 1), Goods(802, 2, 50, 0, 0), Goods(803, 2, 50, 0, 2)};
    GiftRows() = {Gift(801, Def::TYPE_BAG, ""), Gift(802, Def::TYPE_BAG, ""), Gift(803, Def::TYPE_BAG, "")};
    ASSERT_TRUE(BuildHome());
    world.data().shop->allCountList = {{801, 1}, {802, 99}, {803, 1}};
    // The shelf takes the new history in through this update; changing the list alone is not what
    // the test relies on.
    world.ui->GiftUpdateUi();
    gift->Open();
    EXPECT_TRUE(Entry(0).overIcon->object()->activeSelf());
    EXPECT_FALSE(Entry(1).overIcon->object()->activeSelf()) << "no limit";
    EXPECT_FALSE(Entry(2).overIcon->object()->activeSelf()) << "one of two bought";
    // The icon is not just decoration: a click on a sold-out entry must open no page.
    Entry(0).itemBtn->onClick();
    EXPECT_FALSE(gift->giftBag->IsOpen());

    // A later history without the purchase does not bring it back.
    world.data().shop->allCountList = {};
    world.ui->GiftUpdateUi();
    gift->Close();
    gift->Open();
    EXPECT_TRUE(Entry(0).overIcon->object()->activeSelf());
    Entry(0).itemBtn->onClick();
    EXPECT_FALSE(gift->giftBag->IsOpen());
    // The counterpart to the refused clicks: the same page does open for a pack with purchases
    // left, so the earlier closed page was due to the limit.
    Entry(2).itemBtn->onClick();
    EXPECT_TRUE(gift->giftBag->IsOpen());
}

TEST_F(OrviUiGiftTest, EachKindOpensItsPageOverTheShelf) {
    pictures = {{"big801", {300, 180}}};
    ShopRows() = {Goods(801, 1, 60, 1.99f), Goods(802, 2, 120), Goods(803, 2, 10), Goods(804, 2, 30), Goods(805, 2, 1)};
    // Kind 9 matches none of the four page kinds and sits last, at entry 4, so entries 0 to 3 line
    // up with `pages`.
    GiftRows() = {Gift(801, Def::TYPE_BAG, ""), Gift(802, Def::TYPE_VIDEO, "", "clip"), Gift(803, Def::TYPE_CARD, ""),
                  Gift(804, Def::TYPE_DAILY, ""), Gift(805, 9, "")};
    ASSERT_TRUE(BuildHome());
    // Opened through the index as a pop-up, so that the `Clear()` further down closes the shelf as
    // well.
    world.ui->index->PopUp("OrviUiGift.Open");
    ASSERT_TRUE(gift->IsOpen());
    Entry(4).itemBtn->onClick();
    const OrviUiGiftBagPage* pages[] = {gift->giftBag.get(), gift->giftVideoBag.get(), gift->giftCardBag.get(),
                                        gift->giftDailyBag.get()};
    for (const auto* page : pages) EXPECT_FALSE(page->IsOpen()) << "an unknown kind opens nothing";
    for (size_t i = 0; i < 4; ++i) {
        Entry(i).itemBtn->onClick();
        // Pages pile up instead of replacing each other: after entry 2 is clicked, pages 0, 1 and
        // 2 are open and page 3 is not.
        for (size_t j = 0; j < 4; ++j) EXPECT_EQ(pages[j]->IsOpen(), j <= i) << i << " " << j;
        ASSERT_TRUE(pages[i]->giftConfig);
        EXPECT_EQ(pages[i]->giftConfig->shopid, 801 + static_cast<int>(i));
    }
    EXPECT_EQ(gift->giftBag->priceText->text(), "1.99$");
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(gift->giftBag->icon->object())->width(), 300) << "the picture's size";
    EXPECT_EQ(gift->giftVideoBag->giftVideoName, "clip");

    // Closing the shelf closes its pages; opening it shows none.
    world.ui->index->Clear();
    EXPECT_FALSE(gift->IsOpen());
    gift->Open();
    for (const auto* page : pages) EXPECT_FALSE(page->IsOpen());
}

TEST_F(OrviUiGiftTest, RealMoneyGoesToTheChannelAndOtherPricesToTheShopRequest) {
    // The second argument selects the way to pay: 1 goes to the payment channel at the dollar
    // price, while 2 and 3 are sent to the game server as a shop request. 899 gets a gift row
    // below but no goods row here.
    ShopRows() = {Goods(801, 1, 60, 1.99f), Goods(803, 2, 150), Goods(804, 3, 500)};
    GiftRows() = {Gift(801, Def::TYPE_BAG, ""), Gift(803, Def::TYPE_CARD, ""), Gift(804, Def::TYPE_DAILY, ""),
                  Gift(899, Def::TYPE_BAG, "")};
    ASSERT_TRUE(BuildHome());
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    gift->Open();

    // The baseline for the message checks: the requests expected later are the ones at `before`
    // and `before + 1`.
    size_t before = game.Received();
    gift->giftBag->Open(801);
    ASSERT_EQ(Click("giftBag/panel/buyBtn"), plat::Input::Result::Clicked);
    // One recorded charge carries the goods' values in a single string, so a wrong amount, price
    // or id fails this comparison.
    EXPECT_EQ(Recorder().charges, std::vector<std::string>{"pay.801 60 1.99 goods801 801"});
    EXPECT_TRUE(game.Quiet(before));
    EXPECT_TRUE(gift->giftBag->IsOpen()) << "the page waits for the payment";

    gift->giftCardBag->Open(803);
    ASSERT_EQ(Click("giftCardBag/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=803 count=1 ");
    gift->giftDailyBag->Open(804);
    ASSERT_EQ(Click("giftDailyBag/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_MarketItem>(before + 1), "id=804 count=1 ");
    EXPECT_TRUE(gift->giftCardBag->IsOpen());
    // Leaves the bag page as the only one open for the clicks that follow.
    gift->giftCardBag->Close();
    gift->giftDailyBag->Close();

    // A pack without its goods row, or a goods id without its pack, buys
    // nothing and keeps the page's last picture and price.
    for (int missing : {899, 777}) {
        SCOPED_TRACE(missing);
        gift->giftBag->Open(missing);
        EXPECT_EQ(gift->giftBag->priceText->text(), "1.99$");
        ASSERT_EQ(Click("giftBag/panel/buyBtn"), plat::Input::Result::Clicked);
    }
    EXPECT_EQ(Recorder().charges.size(), 1u) << "never the pack shown before";
    // Two requests were sent above, so quiet from `before + 2` means the two failed openings sent
    // none.
    EXPECT_TRUE(game.Quiet(before + 2));
}

// A payment for a pack of the shelf is confirmed once, whatever became of
// its page while the payment ran; the page open on it closes, a page showing
// another pack stays. Goods the shelf does not hold are not answered here.
TEST_F(OrviUiGiftTest, APaymentForAShelfPackIsConfirmedWhereverItsPageIs) {
    ShopRows() = {Goods(801, 1, 60, 1.99f), Goods(802, 1, 60, 2.99f), Goods(803, 1, 60, 4.99f),
                  Goods(804, 1, 60, 0.99f), Goods(805, 1, 60, 0.99f), Goods(806, 1, 60, 0.99f)};
    // 805 has goods but no pack, and 806 has a pack of game 1, so neither is on this shelf.
    GiftRows() = {Gift(801, Def::TYPE_BAG, ""), Gift(802, Def::TYPE_VIDEO, ""), Gift(803, Def::TYPE_CARD, ""),
                  Gift(804, Def::TYPE_BAG, ""), Gift(806, Def::TYPE_BAG, "", "", 1)};
    ASSERT_TRUE(BuildHome());
    OrviUiGiftBagPage& bag = *gift->giftBag;
    OrviUiGiftBagPage& card = *gift->giftCardBag;
    struct Case {
        const char* what;
        // Runs after the shelf and the card page are open and before the payment arrives.
        std::function<void()> before;
        int paid;
        bool tip;
        bool bagOpen;  // afterwards
    };
    // `bagOpen` follows from what the bag page shows when 801 is paid: on 801 it closes, moved on
    // to 804 it stays. The row that closes the shelf also leaves the bag closed, the state the
    // next row expects since its own step does nothing.
    const Case cases[] = {
        {"its page open", [&] { bag.Open(801); }, 801, true, false},
        {"its page closed while paying", [&] { bag.Open(801), bag.Close(); }, 801, true, false},
        {"its page moved on to another pack", [&] { bag.Open(801), bag.Open(804); }, 801, true, true},
        {"the shelf closed", [&] { bag.Open(801), gift->Close(); }, 801, true, false},
        {"a pack whose page was never opened", [] {}, 802, true, false},
        {"goods of no pack", [&] { bag.Open(801); }, 805, false, true},
        {"a pack of another game", [&] { bag.Open(801); }, 806, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gift->Open();
        card.Open(803);
        c.before();
        world.calls.clear();
        Pay(c.paid);
        EXPECT_EQ(TipText(), c.tip ? OrviUiGiftBagPage::BUY_OK_TEXT : "");
        EXPECT_EQ(bag.IsOpen(), c.bagOpen);
        // The card page shows 803, which no case pays for, so it can close only together with the
        // shelf.
        EXPECT_EQ(card.IsOpen(), gift->IsOpen()) << "another page stays";
        // Dismisses the tip so that its text cannot carry over into the next case, where an empty
        // text may be expected.
        if (c.tip) world.tip->PageOkBtnClick();
    }

    struct Fail {
        OrviUiGiftBagPage* page;
        int shopID;
        const char* text;
    };
    // The two texts differ in their last character, so each page is checked against its own exact
    // string.
    const Fail fails[] = {{gift->giftBag.get(), 801, "购买失败"}, {gift->giftVideoBag.get(), 802, "购买失敗"}};
    for (const Fail& c : fails) {
        c.page->Open(c.shopID);
        // A failure for goods the page does not show must be ignored: no tip, and the page stays
        // open. Only the page's own id shows the text and closes it.
        c.page->BuyGiftBagFail(805, -1);
        EXPECT_EQ(TipText(), "");
        EXPECT_TRUE(c.page->IsOpen());
        c.page->BuyGiftBagFail(c.shopID, -1);
        EXPECT_EQ(TipText(), c.text);
        EXPECT_FALSE(c.page->IsOpen());
        world.tip->PageOkBtnClick();
    }
}

}  // namespace
