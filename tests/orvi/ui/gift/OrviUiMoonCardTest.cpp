// The moon card: the card on sale, its days and claim button, the question
// before buying and the worded claim results, over a real game connection.

#include <gtest/gtest.h>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gift/OrviUiMoonCardEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/gift/OrviUiGiftWorld.h"

namespace {

using namespace gifttest;
using namespace QuonGameProtocolClient;

// Trailing zeros must go and float noise must not show: 30.0f prints as 30, and 4.99f, which
// binary cannot hold exactly, as 4.99. The dollar sign leads on the price label but follows the
// number in the question.
TEST(OrviUiMoonCardTexts, PriceAndQuestionPrintTheShortestNumber) {
    struct Case {
        float price;
        const char* shown;
        const char* asked;
    };
    const Case cases[] = {
        {4.99f, "$4.99", "妳是否願意花費4.99$購買月卡？"},
        {30.0f, "$30", "妳是否願意花費30$購買月卡？"},
        {0.5f, "$0.5", "妳是否願意花費0.5$購買月卡？"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrviUiMoonCard::PriceText(c.price), c.shown);
        EXPECT_EQ(OrviUiMoonCard::AskText(c.price), c.asked);
    }
}

D::OrviEquip Item(int id, const std::string& name, const std::string& des) {
    D::OrviEquip row;
    row.gid = 2;
    row.id = id;
    row.name = name;
    row.des = des;
    return row;
}

class OrviUiMoonCardTest : public GiftFixture {
protected:
    void SetUp() override {
        GiftFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the table would be filled in a world that was not built.
        if (HasFatalFailure()) return;
        // Item 9 has an empty description on purpose, for the bubble test.
        Items() = {Item(1001, "體力藥水", "回復體力"), Item(8, "花", "送她一朵"), Item(9, "沒說明", "")};
    }
    // The card on sale with goods 601 of that price kind; items as "id,count".
    void Card(float price, int subtype, std::vector<D::OrviMoonCardItem> items) {
        // This row comes first and leaves current unset, so code that took the first row instead
        // of the current one would end up with shop id 600.
        D::OrviMoonCard old;
        old.gid = 2;
        old.shopid = 600;
        D::OrviMoonCard card;
        card.gid = 2;
        card.current = 1;
        card.desc = "每日領取";
        card.price = price;
        card.shopid = 601;
        card.itemList = std::move(items);
        world.config().moonCard.Data = std::vector<D::OrviMoonCard>{old, card};
        // The goods carry their own prices, 30 and 4.99, whatever price the card has, so a check
        // can tell which row a number came from.
        ShopRows() = {Goods(601, subtype, 30, 4.99f)};
    }
    // at() throws for an index past the last cell instead of reading out of bounds.
    OrviUiMoonCardEquipItem& Cell(size_t i) { return *moonCard->itemList.at(i); }
    // Hands the reply straight to the command handler, so no connection is needed.
    void Info(int type, int64_t days) {
        SC_PlayerVipInfo info;
        info.type = type;
        info.remainday = days;
        OrviUiLinks::Command()->RtGetMoonCardInfo(info);
    }
};

// Items take cells by position. The unknown 7777 hides the second cell and leaves a gap instead of
// moving the later items up, and the fifth item finds no cell.
TEST_F(OrviUiMoonCardTest, FillsFromTheCardOnSaleAndShowsTheLastInfo) {
    // Five items for four cells; one item the tables lack.
    Card(30, 3, {{1001, 1}, {7777, 2}, {8, 2}, {9, 1}, {1001, 9}});
    ASSERT_TRUE(BuildHome()) << world.lastError;
    EXPECT_FALSE(moonCard->IsOpen());
    world.ui->index->PopUp("OrviUiMoonCard.Open");
    ASSERT_TRUE(moonCard->IsOpen());
    EXPECT_EQ(moonCard->descText->text(), "每日領取");
    EXPECT_EQ(moonCard->priceText->text(), "$30");
    EXPECT_EQ(moonCard->dayText->text(), "0");
    EXPECT_FALSE(moonCard->getBtn->object()->activeSelf()) << "hidden until the first info";
    ASSERT_EQ(moonCard->itemList.size(), 4u);
    const std::pair<bool, const char*> cells[] = {
        {true, "體力藥水 x1"}, {false, ""}, {true, "花 x2"}, {true, "沒說明 x1"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(i).object()->activeSelf(), cells[i].first) << i;
        EXPECT_EQ(Cell(i).equipText->text(), cells[i].second) << i;
    }

    struct Step {
        int type;
        int64_t days;
        const char* dayText;
        bool claimable;
    };
    // The button follows the type alone: type 0 shows it even with 0 days left, type 1 hides it.
    // 5000000000 does not fit in 32 bits, so a narrowed day count would print another number.
    const Step steps[] = {{0, 0, "0", true}, {1, 12, "12", false}, {0, 5000000000LL, "5000000000", true}};
    for (const Step& s : steps) {
        Info(s.type, s.days);
        EXPECT_EQ(moonCard->dayText->text(), s.dayText);
        EXPECT_EQ(moonCard->getBtn->object()->activeSelf(), s.claimable) << s.type;
    }
    // Closed, it follows the replies too, and opening shows the last one.
    moonCard->Close();
    Info(1, 3);
    moonCard->Open();
    EXPECT_EQ(moonCard->dayText->text(), "3");
    EXPECT_FALSE(moonCard->getBtn->object()->activeSelf());
}

// The press must count as Clicked, which proves the button was reachable and that the missing
// card, not a blocked press, kept the question away.
TEST_F(OrviUiMoonCardTest, WithoutACardOnSaleTheBuyButtonAsksNothing) {
    ASSERT_TRUE(BuildHome());
    moonCard->Open();
    EXPECT_EQ(moonCard->priceText->text(), "");
    for (auto& cell : moonCard->itemList) EXPECT_FALSE(cell->object()->activeSelf());
    ASSERT_EQ(Click("orvi_ui_moon_card/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(TipText(), "");
}

// Subtype 3 is paid through the game server and must send one market frame and no charge. Subtype
// 1 goes to the channel bridge and must record one charge and send no frame.
TEST_F(OrviUiMoonCardTest, BuyingAsksFirstAndPaysByThePriceKind) {
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    struct Case {
        int subtype;
        size_t charges;
        size_t frames;
    };
    for (const Case& c : {Case{3, 0, 1}, Case{1, 1, 0}}) {
        SCOPED_TRACE(c.subtype);
        Card(4.99f, c.subtype, {});
        ASSERT_TRUE(BuildHome());
        moonCard->Open();
        // Frames are counted from here, so whatever an earlier round sent does not disturb the
        // checks below.
        const size_t before = game.Received();
        Recorder().charges.clear();

        moonCard->buyBtn->onClick();
        EXPECT_EQ(TipText(), "妳是否願意花費4.99$購買月卡？");
        world.tip->PageCancelBtnClick();
        EXPECT_EQ(TipText(), "");
        EXPECT_TRUE(game.Quiet(before)) << "cancel buys nothing";

        // Cancelling dropped the question, so the button has to be pressed again before OK can
        // buy.
        moonCard->buyBtn->onClick();
        world.tip->PageOkBtnClick();
        EXPECT_EQ(TipText(), "");
        if (c.frames) {
            EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=601 count=1 ");
        }
        // Looks past the expected frame: after one market request nothing more may follow, and for
        // a channel purchase nothing at all.
        EXPECT_TRUE(game.Quiet(before + c.frames));
        EXPECT_EQ(Recorder().charges.size(), c.charges);
        if (c.charges) {
            // Each value comes from the goods row: payid, price 30, dollar price 4.99, title and
            // id.
            EXPECT_EQ(Recorder().charges[0], "pay.601 30 4.99 goods601 601");
        }
        EXPECT_TRUE(moonCard->IsOpen()) << "open until the server reports the payment";
        moonCard->Close();
    }
}

// The buyId of the payment is matched with the shop id of the card, so 777 leaves the card open
// and 601 closes it.
TEST_F(OrviUiMoonCardTest, APaymentForTheCardClosesItWithItsTip) {
    Card(4.99f, 1, {});
    ASSERT_TRUE(BuildHome());
    moonCard->Open();
    SC_NotifyPaymentDone other;
    other.buyId = 777;
    OrviUiLinks::Command()->RtPaymentDone(other);
    EXPECT_TRUE(moonCard->IsOpen());
    SC_NotifyPaymentDone done;
    done.buyId = 601;
    OrviUiLinks::Command()->RtPaymentDone(done);
    EXPECT_EQ(TipText(), OrviUiMoonCard::BUY_OK_TEXT);
    EXPECT_FALSE(moonCard->IsOpen());
    // Dismisses the success tip, so the next text can only come from the failure. That one is
    // raised while the card is already closed.
    world.tip->PageOkBtnClick();
    moonCard->BuyGiftBagFail(601, -1);
    EXPECT_EQ(TipText(), OrviUiMoonCard::BUY_FAIL_TEXT);
}

TEST_F(OrviUiMoonCardTest, TheClaimAsksTheServerAndWordsItsAnswer) {
    Card(4.99f, 3, {});
    ASSERT_TRUE(BuildHome());
    orviuitest::GameConnection game;
    ASSERT_TRUE(game.Open());
    // The claim button stays hidden until an info reply of type 0, so without this the click below
    // would not reach it.
    Info(0, 0);
    moonCard->Open();
    const size_t before = game.Received();
    ASSERT_EQ(Click("orvi_ui_moon_card/panel/getBtn"), plat::Input::Result::Clicked);
    // The claim request carries no fields, hence the empty text.
    EXPECT_EQ(game.Next<CS_PlayerVipReward>(before), "");

    // 0, -1 and -2 have wordings of their own. Another code is appended as a number, so -5 ends
    // the failure text with "-5".
    const std::pair<int, const char*> answers[] = {{0, "領取成功"},
                                                   {-1, "領取奖励失敗：已領取"},
                                                   {-2, "領取奖励失敗：月卡已過期或未購買"},
                                                   {-5, "領取奖励失敗：-5"}};
    for (const auto& [result, text] : answers) {
        SC_PlayerVipReward reply;
        reply.result = result;
        OrviUiLinks::Command()->RtMoonCardReward(reply);
        EXPECT_EQ(TipText(), text) << result;
        world.tip->PageOkBtnClick();
    }
    // A claim result, even a successful one, does not touch the button.
    EXPECT_TRUE(moonCard->getBtn->object()->activeSelf()) << "until the next info reply";
}

TEST_F(OrviUiMoonCardTest, AnItemBubbleTogglesAndMovesToTheItemPressed) {
    Card(4.99f, 3, {{1001, 1}, {8, 2}, {9, 1}});
    ASSERT_TRUE(BuildHome());
    moonCard->Open();
    Cell(0).itemBtn->onClick();
    ASSERT_TRUE(moonCard->equipTip);
    EXPECT_EQ(moonCard->equipTip->GetEquipID(), 1001);
    EXPECT_EQ(moonCard->equipTip->tipText->text(), "回復體力");
    // Bubble and cell share a parent, so their local positions can be compared directly, and the
    // larger y means the bubble sits above the cell.
    EXPECT_EQ(moonCard->equipTip->object()->parent(), Cell(0).object()->parent());
    EXPECT_GT(plat::RectTransform::Of(moonCard->equipTip->object())->localPosition().y,
              plat::RectTransform::Of(Cell(0).object())->localPosition().y);

    // Pressed while the first bubble is still open: the bubble changes to item 8 instead of just
    // closing.
    Cell(1).itemBtn->onClick();
    ASSERT_TRUE(moonCard->equipTip);
    EXPECT_EQ(moonCard->equipTip->GetEquipID(), 8);
    Cell(1).itemBtn->onClick();
    EXPECT_FALSE(moonCard->equipTip) << "a second press closes it";
    Cell(2).itemBtn->onClick();
    EXPECT_FALSE(moonCard->equipTip) << "an item without a description has none";

    Cell(0).itemBtn->onClick();
    // Taken before Close, because the card's own reference is cleared either way. This one turns
    // null only when the object itself is gone.
    plat::Ref<plat::Object> bubble = moonCard->equipTip->object()->SelfRef();
    moonCard->Close();
    EXPECT_FALSE(moonCard->equipTip);
    EXPECT_FALSE(bubble) << "closing destroys the bubble";
}

}  // namespace
