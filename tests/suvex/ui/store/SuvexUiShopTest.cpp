// The shop over the open Suvex scene: the tab each opener picks, prices by
// currency, step and login channel, the first-purchase bonus, the diamond
// confirmation, the item list and its buy page with the total price, and
// the refused purchase's way back to a tab.
#include <climits>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/SceneTipPage1.h"
#include "shell/SoundMgr.h"
#include "suvex/data/SuvexDataShop.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiEquipBuyPage.h"
#include "suvex/ui/store/SuvexUiShop.h"
#include "suvex/ui/store/SuvexUiShopBtnBar.h"
#include "suvex/ui/store/SuvexUiShopBuyPage.h"
#include "suvex/ui/store/SuvexUiShopBuyPageItem.h"
#include "suvex/ui/store/SuvexUiShopEquipListItem.h"
#include "suvex/ui/store/SuvexUiShopEquipListPage.h"
#include "tests/suvex/ui/store/SuvexStoreWorld.h"

namespace {

using Json = nlohmann::json;

// Only the keys every row shares are set here; dollar price, diamonds, gold, steps and items are
// left out, so each test row adds just what it needs. The title ends in the id, so a label such as
// 貨201 tells which row it came from.
Json Shop(int id, int type, int subtype, int price) {
    return {{"id", id},
            {"type", type},
            {"subtype", subtype},
            {"price", price},
            {"title", "貨" + std::to_string(id)},
            {"desc", "首購加贈"},
            {"desc2", "平常"}};
}

class SuvexUiShopTest : public storetest::SuvexStoreWorld {
protected:
    void SetUp() override {
        SuvexStoreWorld::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the table would be written into a half-built world.
        if (HasFatalFailure()) return;
        std::vector<Json> rows;
        // Row 101 carries a first-purchase bonus: 60 diamonds plus 60 more, shown as 120 until it
        // is bought. Row 102 has no bonus and serves as the contrast.
        Json rmb = Shop(101, 1, 1, 6);
        rmb["priceUSD"] = 0.99;
        rmb["payid"] = "pay.diamond.60";
        rmb["diamond"] = 60;
        rmb["firstblood"] = 60;
        rows.push_back(rmb);
        Json plain = Shop(102, 1, 1, 30);
        plain["priceUSD"] = 4.99;
        plain["diamond"] = 300;
        rows.push_back(plain);
        // The two diamond rows differ in their step: 301 stays at 20, while 302 goes 10, 15, 20,
        // 25 and then stops. Their order here is the order of the widgets on the tab, which the
        // tests index directly.
        Json gold = Shop(301, 3, 2, 20);
        gold["gold"] = 1000;
        rows.push_back(gold);
        Json step = Shop(302, 3, 2, 10);
        step["gold"] = 500;
        step["addprice"] = 5;
        step["addmaxnum"] = 3;
        rows.push_back(step);
        // Ten item rows: more than the screen is wide.
        for (int i = 0; i < 10; ++i) {
            Json item = Shop(201 + i, 2, i == 1 ? 3 : 2, 10);
            // Only the first row sells an item the tests know, the potion. The ids from 700001 on
            // have no item row, which the buy page must cope with. The second row alone has
            // subtype 3, the one expected to show the money icon.
            item["items"] = std::to_string(i == 0 ? POTION : 700000 + i) + ",1";
            item["addprice"] = 5;
            item["addmaxnum"] = 3;
            rows.push_back(item);
        }
        rows.push_back(Shop(401, 4, 1, 68));  // a gift bag, on no tab
        PutTable("shangchengInfo", rows);
    }
    SuvexUiShop* Open(int rmb, int diamond, int equip) {
        ui->ShopShow(rmb, diamond, equip);
        return ui->shop.get();
    }
    // The pointers are borrowed from the page. Tests keep them across ShopUpdateUi, so they rely
    // on a refresh refilling the same widgets instead of building new ones.
    std::vector<SuvexUiShopBuyPageItem*> Widgets(SuvexUiShop* shop) const {
        std::vector<SuvexUiShopBuyPageItem*> out;
        for (const auto& w : shop->buyPage->itemList)
            if (w) out.push_back(w.get());
        return out;
    }
    static void SetChannel(int channel) { Kelvaro::dataMgr->login->platformType = channel; }
    // Records one row as bought the given number of times. The tests call it before opening the
    // shop, so the labels are already filled with the raised price.
    void Bought(int id, int times) {
        GamePexoDLL::BuyItemInfo info;
        info.itemid = id;
        info.itemcount = times;
        std::vector<GamePexoDLL::BuyItemInfo> list{info};
        root->data->shop->SaveBuyList(&list);
    }
};

TEST_F(SuvexUiShopTest, EachOpenerGetsItsTabAndTheSelectedTabIsMarked) {
    using T = SuvexUiShop::ShopType;
    struct Case {
        int rmb, diamond, equip;
        T tab;
    };
    // The arguments are tried in the order rmb, diamond, equip, and the first one set wins: 1,1,1
    // gives RMB and 0,1,1 gives DIAMOND. With none set the shop falls back to RMB.
    const Case cases[] = {{0, 0, 0, T::RMB},   {1, 0, 0, T::RMB}, {0, 1, 0, T::DIAMOND},
                          {0, 0, 1, T::EQUIP}, {1, 1, 1, T::RMB}, {0, 1, 1, T::DIAMOND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rmb << c.diamond << c.equip);
        SuvexUiShop* shop = Open(c.rmb, c.diamond, c.equip);
        ASSERT_TRUE(shop);
        EXPECT_TRUE(ui->ShopIsShow());
        EXPECT_EQ(shop->selectShopType, c.tab);
        EXPECT_EQ(Shown(shop->buyPage.get()), c.tab != T::EQUIP);
        EXPECT_EQ(Shown(shop->equipListPage.get()), c.tab == T::EQUIP);
        EXPECT_EQ(Shown(shop->btnBar->rmbSelectImg.get()), c.tab == T::RMB);
        EXPECT_EQ(Shown(shop->btnBar->diamondSelectImg.get()), c.tab == T::DIAMOND);
        EXPECT_EQ(Shown(shop->btnBar->equipSelectImg.get()), c.tab == T::EQUIP);
        shop->BackBtnClick();
        EXPECT_FALSE(ui->ShopIsShow());
        // Leaving forgets the tab, so the next case starts with none selected and its result comes
        // from its own arguments.
        EXPECT_EQ(shop->selectShopType, T::NULL_);
    }
    // The selected tab's button sounds and changes nothing.
    SuvexUiShop* shop = Open(0, 1, 0);
    EXPECT_FALSE(shop->SelectDiamond());
    // The sound is stopped first so that the check after the click can only see the sound of that
    // click.
    Kelvaro::sound->btnSound->Stop();
    shop->btnBar->DiamondBtnClick();
    EXPECT_TRUE(Kelvaro::sound->btnSound->IsPlaying());
    EXPECT_TRUE(Shown(shop->btnBar->diamondSelectImg.get()));
    shop->btnBar->EquipBtnClick();
    EXPECT_FALSE(Shown(shop->btnBar->diamondSelectImg.get()));
    EXPECT_TRUE(Shown(shop->btnBar->equipSelectImg.get()));
}

TEST_F(SuvexUiShopTest, TheUnitPriceRisesAStepAPurchaseUpToTheMostSteps) {
    SuvexDataShopBuyItem r;
    r.price = 10;
    r.addPrice = 5;
    r.addPriceMax = 3;
    // The price is the base plus one step per earlier purchase, with the steps capped at
    // addPriceMax. After 2 purchases it is 10 + 2 * 5 = 20; after 4 only 3 steps count, so it
    // stays at 25.
    const int expected[] = {10, 15, 20, 25, 25};
    for (int bought = 0; bought < 5; ++bought) {
        r.buyCount = bought;
        EXPECT_EQ(SuvexUiShopBuyPageItem::UnitPrice(r), expected[bought]) << bought;
    }
    r.addPrice = 0;
    EXPECT_EQ(SuvexUiShopBuyPageItem::UnitPrice(r), 10);
    // Steps that do not fit read as the largest price, not a negative one.
    r.addPrice = INT_MAX;
    r.addPriceMax = 3;
    // buyCount is still 4 from the loop, so three steps of INT_MAX are added to 10, far past the
    // int range.
    EXPECT_EQ(SuvexUiShopBuyPageItem::UnitPrice(r), INT_MAX);

    // On screen: the diamond row's label with its step.
    Bought(302, 2);
    SuvexUiShop* shop = Open(0, 1, 0);
    ASSERT_TRUE(shop);
    std::vector<SuvexUiShopBuyPageItem*> w = Widgets(shop);
    // The tab has two rows, so a third widget must exist for the hidden-widget checks below.
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(w[0]->priceText->text(), "20");
    // Both labels read 20 for different reasons: 301 costs 20 flat, 302 costs 10 plus two steps of
    // 5. The prize of 500 is what identifies the second widget as row 302.
    EXPECT_EQ(w[1]->priceText->text(), "20");
    EXPECT_TRUE(Shown(w[1]->diamondIcon.get()));
    EXPECT_FALSE(Shown(w[1]->rmbIcon.get()));
    EXPECT_EQ(w[1]->prizeText->text(), "500");
    // Widgets beyond the tab's rows stay hidden, also after a refresh.
    EXPECT_FALSE(Shown(w[2]));
    ui->ShopUpdateUi();
    EXPECT_FALSE(Shown(w[2]));
}

TEST_F(SuvexUiShopTest, RealMoneyPricesFollowTheLoginChannel) {
    struct Case {
        int price;
        float usd;
        int channel;
        std::string text;
    };
    // Channel 3 takes the whole yuan price; the other channels listed take the dollar price.
    // Dollar amounts drop trailing zeros, so 10.0 reads 10$ and 0.5 reads 0.5$, but they are not
    // rounded to cents: 1234.567 keeps its three decimals.
    const Case cases[] = {
        {6, 0.99f, 3, "6¥"},        {6, 0.99f, 1, "0.99$"}, {6, 0.99f, 2, "0.99$"}, {30, 4.99f, 7, "4.99$"},
        {648, 99.99f, 1, "99.99$"}, {1, 10.0f, 1, "10$"},   {1, 0.5f, 1, "0.5$"},   {1, 1234.567f, 1, "1234.567$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuvexUiShopBuyPageItem::RmbPriceText(c.price, c.usd, c.channel), c.text) << c.text;

    // Only the first two cases match the prices of row 101, the first widget on the tab, so only
    // these can be checked on screen. The channel is set before the shop opens because the labels
    // are filled then.
    for (const Case& c : {cases[0], cases[1]}) {
        SetChannel(c.channel);
        SuvexUiShop* shop = Open(0, 0, 0);
        ASSERT_TRUE(shop);
        SuvexUiShopBuyPageItem* w = Widgets(shop)[0];
        EXPECT_EQ(w->rmbPriceText->text(), c.text);
        EXPECT_EQ(w->priceText->text(), "");
        // The currency sign is already part of the text, so the icon stays hidden and the plain
        // price label stays empty.
        EXPECT_FALSE(Shown(w->rmbIcon.get()));
        shop->Hide();
    }
}

TEST_F(SuvexUiShopTest, TheFirstPurchaseBonusShowsUntilTheRowWasBought) {
    SuvexUiShop* shop = Open(0, 0, 0);
    ASSERT_TRUE(shop);
    std::vector<SuvexUiShopBuyPageItem*> w = Widgets(shop);
    EXPECT_EQ(w[0]->prizeText->text(), "120");
    EXPECT_EQ(w[0]->descText->text(), "首購加贈");
    EXPECT_TRUE(Shown(w[0]->firstImg.get()));
    // No bonus on the row: never the mark.
    EXPECT_EQ(w[1]->prizeText->text(), "300");
    EXPECT_EQ(w[1]->descText->text(), "平常");
    EXPECT_FALSE(Shown(w[1]->firstImg.get()));

    // The shop list reply: bought once, refreshed whether shown or not.
    std::vector<int32_t> first{101};
    root->data->shop->SaveFirstList(&first);
    ui->ShopUpdateUi();
    EXPECT_EQ(w[0]->prizeText->text(), "60");
    EXPECT_EQ(w[0]->descText->text(), "平常");
    EXPECT_FALSE(Shown(w[0]->firstImg.get()));
}

TEST_F(SuvexUiShopTest, ADiamondRowAsksFirstAndQuotesItsLabelsPrice) {
    Bought(302, 1);
    SuvexUiShop* shop = Open(0, 1, 0);
    ASSERT_TRUE(shop);
    SuvexUiShopBuyPageItem* w = Widgets(shop)[1];
    // Requests are compared from this mark on, so whatever was recorded before the click does not
    // count.
    const size_t from = Settled();
    w->ItemClick();
    // With one purchase recorded the label reads 15, and the question must quote that same text,
    // not the base price of 10.
    EXPECT_EQ(Tip1Text(), "花費" + w->priceText->text() + "鑽石購買500" + SuvexUiLinks::General(24) + "?");
    EXPECT_EQ(w->priceText->text(), "15");
    EXPECT_TRUE(MarketRequests(from).empty());
    Tip().OkBtnClick();
    EXPECT_EQ(MarketRequests(from), (std::vector<std::string>{"CS_MarketItem id=302 count=1"}));
    // Cancel sends nothing.
    const size_t again = Settled();
    w->ItemClick();
    Tip().CancelBtnClick();
    EXPECT_TRUE(MarketRequests(again).empty());
}

TEST_F(SuvexUiShopTest, TheItemListScrollsOneBarWiderAndARowOpensOneBuyPage) {
    SuvexUiShop* shop = Open(0, 0, 1);
    ASSERT_TRUE(shop);
    SuvexUiShopEquipListPage* list = shop->equipListPage.get();
    ASSERT_EQ(list->equipItemList.size(), 10u);
    SuvexUiShopEquipListItem* first = list->equipItemList[0].get();
    const float w = first->GetWidth(), h = first->GetHeight();
    for (size_t i = 0; i < 10; ++i) {
        plat::Vec3 p = Pos(list->equipItemList[i].get());
        EXPECT_FLOAT_EQ(p.x, i * (w + 10));
        // The rows sit on the lower edge of the view, measured from its middle: with a view 400
        // high and a row 100 high, y is -200 + 50 = -150.
        EXPECT_FLOAT_EQ(p.y, -list->scrollHeight / 2 + h / 2);
    }
    EXPECT_GT(10 * (w + 10), list->scrollWidth);
    // Each of the ten slots includes its gap of 10, also the last one; the button bar's width is
    // added on top.
    EXPECT_FLOAT_EQ(list->equipList->Content()->width(), 10 * (w + 10) + shop->btnBar->GetBarWidth());
    EXPECT_EQ(first->nameText->text(), "貨201");
    EXPECT_EQ(first->priceText->text(), "10");
    EXPECT_EQ(first->buyItemData.equipID, POTION);
    EXPECT_TRUE(Shown(list->equipItemList[1]->moneyIcon.get()));

    first->ItemClick();
    SuvexUiEquipBuyPage* page = shop->equipBuyPage.get();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->object()->parent(), shop->object());
    // A second row while it is open: nothing.
    list->equipItemList[2]->ItemClick();
    EXPECT_EQ(shop->equipBuyPage.get(), page);
    // The open page keeps its own row; the second click must neither replace it nor change its
    // data.
    EXPECT_EQ(page->buyData.ID, 201);
    EXPECT_EQ(page->nameText->text(), "能量飲料");
    EXPECT_EQ(page->countText->text(), "尚未擁有");
    EXPECT_EQ(page->equipData.ID, POTION);
    // An item the player does not own still gets a record with its ID and a count of 0, so the
    // page can show its name and picture.
    EXPECT_EQ(page->equipData.count, 0);
    EXPECT_TRUE(Shown(page->equipItem.get()));
    // The widget's count is off here, and its backdrop with it.
    ASSERT_TRUE(page->equipItem->countBg);
    EXPECT_FALSE(page->equipItem->countBg->activeSelf());
    EXPECT_TRUE(Shown(page->diamondIcon.get()));
    EXPECT_EQ(page->priceText->text(), "10");

    // Three units: 10 + 15 + 20, one request for the whole count.
    page->AddBtnClick();
    page->AddBtnClick();
    EXPECT_EQ(page->buyInput->text(), "3");
    EXPECT_EQ(page->priceText->text(), "45");
    const size_t from = Settled();
    // Buying closes the page and sends the count but no price.
    page->BuyBtnClick();
    EXPECT_FALSE(shop->equipBuyPage);
    EXPECT_EQ(MarketRequests(from), (std::vector<std::string>{"CS_MarketItem id=201 count=3"}));

    // An owned item shows its count; a row without an item row hides the widget.
    Fill({{POTION, 4}});
    first->ItemClick();
    EXPECT_EQ(shop->equipBuyPage->countText->text(), "擁有4個");
    // The page must be closed before another row is touched, since an open page makes the click do
    // nothing.
    shop->CloseEquipBuyPage();
    list->equipItemList[3]->ItemClick();
    ASSERT_TRUE(shop->equipBuyPage);
    EXPECT_FALSE(Shown(shop->equipBuyPage->equipItem.get()));
    EXPECT_EQ(shop->equipBuyPage->priceText->text(), "10");
    // Leaving the shop closes it.
    shop->Hide();
    EXPECT_FALSE(shop->equipBuyPage);
}

TEST_F(SuvexUiShopTest, TheBuyPagesTotalStepsPerUnitAndNeverWraps) {
    struct Case {
        int price, add, max, bought, count;
        int total;
    };
    // Each unit is priced on its own, starting from the earlier purchases: 2 bought and 3 wanted
    // gives 20 + 25 + 25 = 70. A negative step counts as none. For price 0 and step 1, 65537 units
    // add up 0 to 65536, which is 2147516416 and just past INT_MAX, while 2 * 1073741823 is one
    // below it and must stay exact.
    const Case cases[] = {
        {10, 5, 3, 2, 1, 20},
        {10, 5, 3, 2, 2, 45},
        {10, 5, 3, 2, 3, 70},
        {10, 5, 3, 0, 5, 10 + 15 + 20 + 25 + 25},
        {10, 5, 3, 7, 2, 50},
        {10, 0, 3, 2, 4, 40},
        {10, -5, 3, 2, 4, 40},
        {7, 0, 0, 0, 0, 0},
        // Totals past the int range hold at its end instead of wrapping.
        {1000, 0, 0, 0, INT_MAX, INT_MAX},
        {1, 1, INT_MAX, 0, INT_MAX, INT_MAX},
        {0, 1, 100000, 0, 65537, INT_MAX},
        {2, 0, 0, 0, 1073741823, 2147483646},
        {-1000, 0, 0, 0, INT_MAX, INT_MIN},
    };
    for (const Case& c : cases) {
        SuvexDataShopBuyItem r;
        r.price = c.price;
        r.addPrice = c.add;
        r.addPriceMax = c.max;
        r.buyCount = c.bought;
        EXPECT_EQ(SuvexUiEquipBuyPage::TotalPrice(r, c.count), c.total)
            << c.price << "+" << c.add << " max " << c.max << " bought " << c.bought << " x" << c.count;
    }

    // The count field: whole numbers above 0, else 1; no upper bound but the int's.
    SuvexUiShop* shop = Open(0, 0, 1);
    ASSERT_TRUE(shop);
    shop->equipListPage->equipItemList[0]->ItemClick();
    SuvexUiEquipBuyPage* page = shop->equipBuyPage.get();
    ASSERT_TRUE(page);
    struct Typed {
        std::string text;
        int count;
    };
    // A number too large for an int is treated like text and gives 1, not the largest count.
    // INT_MAX stays last because the checks after the loop start from that count.
    const Typed typed[] = {{"4", 4},  {"0", 1},         {"-3", 1},          {"", 1},
                           {"ab", 1}, {"99999", 99999}, {"99999999999", 1}, {"2147483647", INT_MAX}};
    for (const Typed& t : typed) {
        page->BuyInpuChange(t.text);
        EXPECT_EQ(page->buyCount, t.count) << t.text;
        EXPECT_EQ(page->buyInput->text(), std::to_string(t.count));
    }
    EXPECT_EQ(page->priceText->text(), std::to_string(INT_MAX));
    // At INT_MAX another unit would overflow, so the button leaves the count alone; at 1 the
    // reduce button does the same.
    page->AddBtnClick();
    EXPECT_EQ(page->buyCount, INT_MAX);
    page->BuyInpuChange("1");
    page->ReduceBtnClick();
    EXPECT_EQ(page->buyCount, 1);
    EXPECT_EQ(page->priceText->text(), "10");
}

TEST_F(SuvexUiShopTest, ARefusedPurchaseLeadsBackToTheTabOfItsCode) {
    using T = SuvexUiShop::ShopType;
    struct Case {
        int code;
        T after;
    };
    // The shop opens on the item tab, so -1 shows that the tab is kept, while the other codes must
    // visibly move to another one.
    const Case cases[] = {{-7, T::DIAMOND}, {-6, T::RMB}, {-3, T::RMB}, {-1, T::EQUIP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SuvexUiShop* shop = Open(0, 0, 1);
        ASSERT_TRUE(shop);
        ui->ShopBuyFail(c.code);
        EXPECT_TRUE(TipShown());
        EXPECT_FALSE(TipText().empty());
        // The tab is checked only after the message is confirmed, as the OK button is what leads
        // back.
        Tip().OkBtnClick();
        EXPECT_EQ(shop->selectShopType, c.after);
        shop->Hide();
        // The message page is shared by all the cases, so a leftover message could satisfy the
        // next case's TipShown check.
        Tip().Clear();
    }
}

}  // namespace
