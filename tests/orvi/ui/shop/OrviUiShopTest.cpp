/*
 * Plays the shop from the outside: table rows go in before the shop is built, then pages are
 * opened, buttons clicked and the shown texts, open states and requests compared. OrviUiShopTest
 * covers the tabs and the currency slots, OrviUiShopItemsTest the item entries and their buy
 * dialog. Purchases share one pattern: a click sends a request, further clicks are ignored, and
 * the reply for the same goods ends the wait. Answer sends such a reply over the real connection,
 * while direct calls on the UI root stand in for replies that name other goods.
 */
#include <gtest/gtest.h>

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/shop/OrviUiEquipBuy.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiShopBtnBar.h"
#include "orvi/ui/shop/OrviUiShopBuyPage.h"
#include "orvi/ui/shop/OrviUiShopEquipList.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/shop/OrviUiShopWorld.h"
#include "tests/support/tcp/WireWriter.h"

namespace {

using namespace shoptest;
using QuonGameProtocolClient::CS_MarketItem;

// The game server answers the purchase over the connection and the client's
// frames run until the answer was handled, which ends the purchase's wait.
void Answer(GameConnection& game, int32_t result, int32_t id, int32_t count = 1) {
    using QuonGameProtocolClient::SC_MarketItem;
    // The handlers are installed once per connection, and Init follows the install. A later Answer
    // in the same test reuses them.
    if (!game.commands.orvi) {
        CommandOrvi::Install(game.commands);
        game.commands.Init();
    }
    // The reply carries result, goods id and count in this order. The helper returns void because
    // the ASSERT macros need that.
    ASSERT_TRUE(
        game.server.Send(testsupport::WireWriter().Int(result).Int(id).Int(count).Frame(SC_MarketItem::PROTOCOL)));
    // The loop ends as soon as the purchase is no longer awaited and gives up after 5000 rounds.
    // It asks for one frame more than has arrived, so without new requests the call is just a
    // short pause before the client runs again.
    for (int i = 0; i < 5000 && NetService::Awaited.IsWaiting(CS_MarketItem::PROTOCOL); ++i) {
        game.server.WaitForFrames(game.Received() + 1, 0.001);
        game.net.Run(0);
    }
    ASSERT_FALSE(NetService::Awaited.IsWaiting(CS_MarketItem::PROTOCOL)) << "answer not handled";
}

class OrviUiShopTest : public ShopFixture {
protected:
    // Real-money rows first (type 1), then gold for diamonds (type 3).
    void FillCurrencyRows(int rmbRows) {
        // The ids run upwards from 101. The bonus rows below are inserted in front, so the table
        // starts 120, 121, 122, 101.
        for (int i = 0; i < rmbRows; ++i) {
            Shop row = Row(101 + i, 1, 1, 30);
            row.diamond = 60;
            row.priceUSD = 0.99f;
            row.desc = "first";
            row.desc2 = "normal";
            Rows().push_back(row);
        }
        Shop bonus = Row(120, 1, 1, 30);
        bonus.diamond = 60;
        // The bonus counts until the first charge: 60 diamonds plus 40 make the 100 that the slot
        // shows, and later it shows 60.
        bonus.firstblood = 40;
        bonus.priceUSD = 4.99f;
        bonus.desc = "首充再送40";
        bonus.desc2 = "60顆鑽石";
        Rows().insert(Rows().begin(), bonus);
        // This row has both diamonds and gold, to show which of them the slot displays.
        Shop both = Row(121, 1, 1, 150);
        both.diamond = 300;
        both.gold = 9;
        both.priceUSD = 10.0f;
        Rows().insert(Rows().begin() + 1, both);
        // With neither diamonds nor gold the slot's value reads "0".
        Shop none = Row(122, 1, 1, 1);
        Rows().insert(Rows().begin() + 2, none);
        Shop gold = Row(311, 3, 2, 10);
        gold.gold = 1000;
        Rows().push_back(gold);
        Shop gold2 = Row(312, 3, 2, 50);
        gold2.gold = 5500;
        Rows().push_back(gold2);
    }
    // An index without a slot throws instead of reading past the list.
    OrviUiShopBuyPageItem& Slot(size_t i) { return *shop->buyPage->itemList.at(i); }
    std::string SlotText(size_t i, const char* field) {
        return Text("buyPage/itemList/item" + std::to_string(i) + "/itemBtn/" + field);
    }
    bool Selected(int tab) { return Shown("btnList/tab" + std::to_string(tab) + "/btn/selectImg"); }
};

// The table is walked in one shop, closed again after each case, so a page has to set up its tab
// without help from the one before.
TEST_F(OrviUiShopTest, EachPageOpensItsTab) {
    FillCurrencyRows(1);
    ASSERT_TRUE(BuildShop()) << world.lastError;
    EXPECT_FALSE(shop->object()->activeSelf()) << "closed after Init";

    struct Case {
        Page page;
        int tab;
        OrviUiShopBuyPage::PageType pageType;
        bool equipList;
    };
    using PT = OrviUiShopBuyPage::PageType;
    // SHOP and SHOP_RMB lead to the same tab. The equipment page hides the buy page, whose type is
    // then NULL_, and shows the item list instead.
    for (const Case& c : {Case{Page::SHOP, 0, PT::RMB, false}, Case{Page::SHOP_RMB, 0, PT::RMB, false},
                          Case{Page::SHOP_MONEY, 1, PT::MONEY, false}, Case{Page::SHOP_EQUIP, 2, PT::NULL_, true}}) {
        SCOPED_TRACE(static_cast<int>(c.page));
        world.ui->OpenUi(c.page);
        EXPECT_TRUE(world.ui->IsPageShop());
        EXPECT_TRUE(shop->object()->activeSelf());
        for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(Shown("btnList/tab" + std::to_string(tab))) << tab;
        for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(Selected(tab), tab == c.tab) << tab;
        EXPECT_EQ(shop->buyPage->pageType, c.pageType);
        EXPECT_EQ(shop->buyPage->object()->activeSelf(), c.pageType != PT::NULL_);
        EXPECT_EQ(shop->equipList->object()->activeSelf(), c.equipList);
        // None of these pages opens the character list; the tab click below does.
        EXPECT_FALSE(shop->characterEquipList->object()->activeSelf());
        world.ui->CloseUi(c.page);
        EXPECT_FALSE(shop->object()->activeSelf());
    }

    // The character tab, and back to the real-money slots.
    world.ui->OpenUi(Page::SHOP_EQUIP);
    ASSERT_EQ(Click("btnList/tab3/btn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(shop->characterEquipList->object()->activeSelf());
    EXPECT_FALSE(shop->equipList->object()->activeSelf());
    ASSERT_EQ(Click("btnList/tab0/btn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(shop->characterEquipList->object()->activeSelf());
    EXPECT_EQ(shop->buyPage->pageType, OrviUiShopBuyPage::PageType::RMB);
    // Slot 0 holds the bonus row again, 60 + 40.
    EXPECT_EQ(SlotText(0, "valueText"), "100");

    // Back: home page current, shop closed.
    ASSERT_EQ(Click("shop/backBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(world.ui->IsPageIndex());
    EXPECT_FALSE(shop->object()->activeSelf());
}

class OrviUiShopSuvexTest : public ShopFixture {
protected:
    // The base fixture takes the selection as its argument; the other fixtures here use its
    // default, with which the fourth tab is shown.
    OrviUiShopSuvexTest() : ShopFixture(1) {}
};

TEST_F(OrviUiShopSuvexTest, TheCharacterTabIsHiddenWhileSuvexIsSelected) {
    ASSERT_TRUE(BuildShop()) << world.lastError;
    world.ui->OpenUi(Page::SHOP);
    for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(Shown("btnList/tab" + std::to_string(tab))) << tab;
    EXPECT_FALSE(Shown("btnList/tab3"));
}

TEST_F(OrviUiShopTest, CurrencySlotsShowOffersBonusesAndPrices) {
    // Five plain rows and the three inserted ones make eight, two more than there are slots.
    FillCurrencyRows(5);  // 8 real-money rows for 6 slots
    ASSERT_TRUE(BuildShop()) << world.lastError;
    world.ui->OpenUi(Page::SHOP);

    // Never charged, bonus 40 on 60 diamonds: the badge, the first-purchase text, 100.
    EXPECT_EQ(SlotText(0, "valueText"), "100");
    EXPECT_EQ(SlotText(0, "descText"), "首充再送40");
    EXPECT_TRUE(Shown("item0/itemBtn/firstIcon"));
    EXPECT_EQ(SlotText(0, "priceText"), "4.99 $");
    EXPECT_FALSE(Shown("item0/itemBtn/priceIcon"));
    // Diamonds win over gold; a whole dollar price prints without decimals.
    EXPECT_EQ(SlotText(1, "valueText"), "300");
    EXPECT_FALSE(Shown("item1/itemBtn/firstIcon"));
    EXPECT_EQ(SlotText(1, "priceText"), "10 $");
    EXPECT_EQ(SlotText(2, "valueText"), "0");
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(Slot(i).object()->activeSelf()) << i;
    // The order is 120, 121, 122, 101, 102, 103, so the sixth slot holds 103, while 104 and 105
    // have no slot.
    EXPECT_EQ(Slot(5).itemData->ID, 103) << "table order; rows past the slots are left out";

    // Once its id is among the charged ids: the normal text and 60.
    world.data().shop->buyIDList = {120};
    // The open page is refreshed in place; it doesn't have to be reopened to pick up the changed
    // charge list.
    world.ui->ShopUpdateUi();
    EXPECT_EQ(SlotText(0, "valueText"), "60");
    EXPECT_EQ(SlotText(0, "descText"), "60顆鑽石");
    EXPECT_FALSE(Shown("item0/itemBtn/firstIcon"));

    // The gold tab has two rows: the other slots are hidden.
    ASSERT_EQ(Click("btnList/tab1/btn"), plat::Input::Result::Clicked);
    EXPECT_EQ(SlotText(0, "valueText"), "1000");
    EXPECT_EQ(SlotText(0, "priceText"), "10");
    EXPECT_EQ(SlotText(1, "valueText"), "5500");
    // Slots that were filled on the first tab must not keep showing their old offers here.
    for (size_t i = 2; i < 6; ++i) EXPECT_FALSE(Slot(i).object()->activeSelf()) << i;
}

TEST_F(OrviUiShopTest, ADiamondOfferIsBoughtOnceUntilItsReply) {
    FillCurrencyRows(1);
    ASSERT_TRUE(BuildShop()) << world.lastError;
    GameConnection game;
    ASSERT_TRUE(game.Open());
    world.ui->OpenUi(Page::SHOP_MONEY);

    // Taken before the double click, so the request sits at this position and anything at before +
    // 1 would be a second purchase.
    size_t before = game.Received();
    ASSERT_EQ(Click("buyPage/itemList/item0/itemBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("buyPage/itemList/item0/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=311 count=1 ");
    EXPECT_TRUE(game.Quiet(before + 1)) << "a double press buys once";

    // A reply for other goods (the stamina question's) leaves it pending.
    world.ui->EquipBuyBuyComplete(501);
    // The reply named 501 while 311 is awaited, so this third press is still ignored.
    ASSERT_EQ(Click("buyPage/itemList/item0/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(game.Quiet(before + 1));

    // Result -3 ends the wait and asks about diamonds; confirming leads to the real-money tab.
    Answer(game, -3, 311);
    EXPECT_EQ(Text("tipText"), "購買失敗：鉆石不足");
    ASSERT_EQ(Click("okBtn"), plat::Input::Result::Clicked);  // the jump to the diamonds
    EXPECT_EQ(shop->buyPage->pageType, OrviUiShopBuyPage::PageType::RMB);

    // The jump has left the gold tab, so it is opened again. The refused purchase must not block
    // this one.
    world.ui->OpenUi(Page::SHOP_MONEY);
    before = game.Received();
    ASSERT_EQ(Click("buyPage/itemList/item1/itemBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=312 count=1 ");
    Answer(game, 0, 312);
    ASSERT_EQ(Click("buyPage/itemList/item1/itemBtn"), plat::Input::Result::Clicked);
    // The first purchase of 312 is at before, the repeated one right behind it.
    EXPECT_EQ(game.Next<CS_MarketItem>(before + 1), "id=312 count=1 ") << "bought again after the reply";
}

class OrviUiShopItemsTest : public ShopFixture {
protected:
    // Prepares three entries: one with a rising price and a limit of five, one with a flat price
    // and no limit, and one whose item text can't be read. The rows must be in place before
    // BuildShop.
    void SetUp() override {
        ShopFixture::SetUp();
        Shop potion = Row(701, 2, 2, 100);
        // The first number is the item id, which the entry shows as its equipID.
        potion.shopitems = "1002,1";
        potion.addprice = 20;
        potion.addmaxnum = 5;
        potion.buycount = 5;
        potion.title = "巧克力";
        potion.desc2 = "甜蜜心意";
        Rows().push_back(potion);
        Shop flat = Row(702, 2, 3, 40);
        flat.shopitems = "1003,1";
        flat.addprice = 0;
        Rows().push_back(flat);
        Shop broken = Row(703, 2, 2, 5);
        broken.shopitems = "1002";  // one number: no item
        Rows().push_back(broken);
        Items().push_back(ItemRow(1002, "巧克力", "送給她"));
        Items().push_back(ItemRow(1003, "髮夾"));
        // Three purchases count against the limit of 701. The price follows a different list,
        // countList, so the entry still starts at 100.
        world.data().shop->allCountList = {{701, 3}};
    }
    OrviUiShopEquipListItem& EntryAt(size_t i) { return *shop->equipList->itemList.at(i); }
    OrviUiEquipBuy& Dialog() { return *shop->equipBuy; }
    // The click handler is called directly, without a pointer click. The page has to be opened
    // first, because the entry is looked up in its list.
    void OpenEntry(size_t i) {
        world.ui->OpenUi(Page::SHOP_EQUIP);
        EntryAt(i).ItemBtnClick();
    }
};

TEST_F(OrviUiShopItemsTest, EntriesShowTheNextUnitPriceAndSellOut) {
    ASSERT_TRUE(BuildShop()) << world.lastError;
    world.ui->OpenUi(Page::SHOP_EQUIP);
    ASSERT_EQ(shop->equipList->itemList.size(), 3u);
    EXPECT_EQ(EntryAt(0).priceText->text(), "100");
    EXPECT_EQ(EntryAt(0).nameText->text(), "巧克力");
    EXPECT_EQ(EntryAt(0).descText->text(), "甜蜜心意");
    EXPECT_EQ(EntryAt(0).equipID, 1002);
    // The row without a readable item still gets an entry, with id 0 and its item picture hidden.
    EXPECT_EQ(EntryAt(2).equipID, 0);
    EXPECT_FALSE(EntryAt(2).equipItem->object()->activeSelf());

    // Entries side by side, 10 apart; the content grows past the tab bar.
    auto x = [&](size_t i) { return plat::RectTransform::Of(EntryAt(i).object())->localPosition().x; };
    // The width is read from an entry, so the expected positions follow the template. With a width
    // of 100, entry 2 would stand at 10 + 2 * 110 = 230.
    const float w = EntryAt(0).GetWidth();
    EXPECT_FLOAT_EQ(x(0), 10);
    EXPECT_FLOAT_EQ(x(2), 10 + 2 * (w + 10));
    EXPECT_FLOAT_EQ(shop->equipList->equipScroll->Content()->width(),
                    shop->equipList->scrollWidth + shop->btnBar->GetWidth() + 10);
    // No character rows: that list is empty and keeps its size.
    EXPECT_TRUE(shop->characterEquipList->itemList.empty());
    // An empty list doesn't get the extra room for the tab bar.
    EXPECT_FLOAT_EQ(shop->characterEquipList->equipScroll->Content()->width(), shop->characterEquipList->scrollWidth);

    // The price follows the counted purchases, up to the cap.
    for (auto [bought, price] : {std::pair{1, "120"}, {5, "200"}, {9, "200"}}) {
        world.data().shop->countList = {{701, bought}, {702, 7}};
        world.ui->ShopUpdateUi();
        EXPECT_EQ(EntryAt(0).priceText->text(), price) << bought;
        EXPECT_EQ(EntryAt(1).priceText->text(), "40") << "no rise";
    }

    // Five bought against a limit of five: sold out, and clicks are ignored.
    EXPECT_FALSE(EntryAt(0).overIcon->object()->activeSelf());
    world.data().shop->allCountList = {{701, 5}};
    world.ui->ShopUpdateUi();
    EXPECT_TRUE(EntryAt(0).overIcon->object()->activeSelf());
    // The handler itself must refuse a sold-out entry, since this call doesn't go through the
    // button.
    EntryAt(0).ItemBtnClick();
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_FALSE(EntryAt(1).overIcon->object()->activeSelf()) << "no limit";
    // Reopening scrolls back, keeps the entries.
    world.ui->CloseUi(Page::SHOP_EQUIP);
    world.ui->OpenUi(Page::SHOP_EQUIP);
    // Opening the page a second time must not add the entries again.
    EXPECT_EQ(shop->equipList->itemList.size(), 3u);
}

// Covers the two ways to change the amount, which follow different rules: the buttons respect the
// limit and go down to 0, while typed text may pass the limit but is never taken below 1.
TEST_F(OrviUiShopItemsTest, TheBuyDialogCountsWithinTheLimit) {
    ASSERT_TRUE(BuildShop()) << world.lastError;
    OpenEntry(0);
    OrviUiEquipBuy& d = Dialog();
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(d.nameText->text(), "巧克力");
    EXPECT_EQ(d.countText->text(), "剩余：0件");
    EXPECT_EQ(d.priceText->text(), "100");

    ASSERT_EQ(Click("equipBuy/panel/addBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(d.buyCount, 2);
    EXPECT_EQ(d.priceText->text(), "220");  // 100 + 120
    EXPECT_EQ(d.buyInput->text(), "2");
    // Limit 5 with 3 bought: a third would pass it.
    ASSERT_EQ(Click("equipBuy/panel/addBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Text("tipText"), "此物品只可購買5個，妳已經購買3個，只可再購買2個");
    EXPECT_EQ(d.buyCount, 2);
    // Dismisses the tip before the dialog's own buttons are clicked again.
    ASSERT_EQ(Click("okBtn"), plat::Input::Result::Clicked);

    // Three clicks from 2 give 1, then 0, and the third changes nothing.
    ASSERT_EQ(Click("equipBuy/panel/reduceBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipBuy/panel/reduceBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipBuy/panel/reduceBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(d.buyCount, 0);
    EXPECT_EQ(d.priceText->text(), "0");

    // Typed amounts: not compared with the limit; odd input counts as 1; a
    // total past the 32-bit range is refused and the amount kept.
    struct Case {
        const char* typed;
        int count;
        const char* price;
    };
    // Seven units cost 100 + 120 + 140 + 160 + 180 + 200 + 200 = 1100, as the rise stops after
    // five steps. The order of the last two cases matters: the refused 99999999 has to fall back
    // to the 3 typed before it.
    for (const Case& c : {Case{"7", 7, "1100"}, Case{"0", 1, "100"}, Case{"-3", 1, "100"}, Case{"", 1, "100"},
                          Case{"3", 3, "360"}, Case{"99999999", 3, "360"}}) {
        SCOPED_TRACE(c.typed);
        world.tip->Close();
        d.buyInput->SetText(c.typed);
        EXPECT_EQ(d.buyCount, c.count);
        EXPECT_EQ(d.priceText->text(), c.price);
    }
    // The tip is closed at the start of every round, so this one comes from the last case.
    EXPECT_EQ(Text("tipText"), OrviUiEquipBuy::TOO_MANY_TIP);
    EXPECT_EQ(d.buyInput->text(), "3");
}

// The dialog takes a reply for its own goods as the end of the purchase, whether it succeeded or
// not, and closes; replies for other goods pass it by.
TEST_F(OrviUiShopItemsTest, TheBuyDialogSendsOnceAndWaitsForItsOwnReply) {
    ASSERT_TRUE(BuildShop()) << world.lastError;
    GameConnection game;
    ASSERT_TRUE(game.Open());
    OpenEntry(0);
    ASSERT_EQ(Click("equipBuy/panel/addBtn"), plat::Input::Result::Clicked);
    size_t before = game.Received();
    ASSERT_EQ(Click("equipBuy/panel/buyBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipBuy/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=701 count=2 ");
    EXPECT_TRUE(game.Quiet(before + 1)) << "a double press buys once";

    // Replies naming other goods leave the dialog waiting.
    world.ui->EquipBuyBuyComplete(501);
    world.ui->EquipBuyBuyFail(-8, 501);
    EXPECT_TRUE(Dialog().IsOpen());
    // The failure for 501 shows no tip either, as the purchase on the screen isn't the one it
    // refers to.
    EXPECT_FALSE(world.tip->tipPage);
    Answer(game, 0, 701, 2);
    EXPECT_FALSE(Dialog().IsOpen());

    // A refusal while the shop is the page: the reason, and the dialog closes.
    OpenEntry(0);
    before = game.Received();
    ASSERT_EQ(Click("equipBuy/panel/buyBtn"), plat::Input::Result::Clicked);
    // The dialog starts over at 1, although it was last used with an amount of 2.
    EXPECT_EQ(game.Next<CS_MarketItem>(before), "id=701 count=1 ");
    // Result -8 is the refusal for too many purchases. Unlike the -8 for 501 above, it names the
    // awaited goods and so reaches the player.
    Answer(game, -8, 701);
    EXPECT_EQ(Text("tipText"), "購買失敗：超過購買次數");
    EXPECT_FALSE(Dialog().IsOpen());

    // An entry without an item opens an inert dialog.
    world.tip->Close();
    OpenEntry(2);
    EXPECT_TRUE(Dialog().IsOpen());
    // The price comes from the shop row and is shown even without an item; with id 0 the add and
    // buy buttons do nothing.
    EXPECT_EQ(Dialog().equipID, 0);
    EXPECT_EQ(Dialog().priceText->text(), "5");
    before = game.Received();
    ASSERT_EQ(Click("equipBuy/panel/addBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(Click("equipBuy/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Dialog().buyCount, 1);
    // The amount stays at 1 and no request goes out, yet the close button still has to work.
    EXPECT_TRUE(game.Quiet(before));
    ASSERT_EQ(Click("equipBuy/panel/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Dialog().IsOpen());
}

}  // namespace
