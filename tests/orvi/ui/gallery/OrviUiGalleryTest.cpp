// The gallery page of the packed templates: tabs, the card layout and its
// selection shift, the lock states, the unlock questions and their requests
// over a real game connection, and the replies that reach the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/gallery/OrviUiGalleryWorld.h"

namespace {

using namespace gallerytest;
using namespace QuonGameProtocolClient;

// A wire list for the video record.
const std::vector<int>* Ids(std::vector<int> ids) {
    // The static list keeps the returned pointer valid after the call, but only until the next
    // call, which overwrites it. Use one result at a time.
    static std::vector<int> kept;
    kept = std::move(ids);
    return &kept;
}

// Positions and widths are sums of float steps: equal to a thousandth.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
    // Ends the comparison when the sizes differ, so the loop cannot read past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "at " << i;
}

// Puts count of one item into the bag as a list with a single entry.
void Hold(OrviData& data, int itemID, int count) {
    std::vector<QuonGamePexoDLL::ItemInfo> list(1);
    list[0].itemid = itemID;
    list[0].itemcount = count;
    data.bag->AddEquip(&list);
}

class Gallery : public ::testing::Test {
protected:
    // Not done in SetUp, because a test has to fill in its videos before the page is built.
    void Build() { ASSERT_TRUE(w.Build()) << w.error; }
    GalleryWorld w;
};

// The packed card is 300 wide; neighbours overlap by 100. The view starts
// 1040 wide and the tab bar is 200 wide, so a list longer than 840 gets
// room for the bar and one more step.
TEST_F(Gallery, CardsAreLaidOutOverlappingAndTheContentFitsThem) {
    struct Case {
        int cards;
        std::vector<float> xs;
        float width;
    };
    // A card takes a step of 300 - 100 = 200. Three cards need 3 * 200 = 600, which fits in 840.
    // Five need 1000, which does not, so the width becomes 1300: the bar's 200 and another 100 on
    // top.
    for (const Case& c : {Case{0, {}, 0}, Case{3, {0, 200, 400}, 600}, Case{5, {0, 200, 400, 600, 800}, 1300}}) {
        SCOPED_TRACE(c.cards);
        // A fresh world for each case, so no cards or widths carry over from the one before.
        GalleryWorld world;
        for (int i = 0; i < c.cards; ++i) world.Videos().push_back(Video(10 + i, Def::TYPE_FL));
        // A row of another category or game never shows.
        world.Videos().push_back(Video(90, Def::TYPE_QUON));
        world.Videos().push_back(Video(91, Def::TYPE_FL, "", 1));
        ASSERT_TRUE(world.Build()) << world.error;
        world.gallery->btnBar->BtnSelect(OrviUiGalleryBtnBar::BtnType::FL);
        ExpectNear(world.Xs(), c.xs);
        // The width the list remembers and the width the content really has must agree.
        EXPECT_FLOAT_EQ(world.list().currentScrollWidth, c.width);
        EXPECT_FLOAT_EQ(world.ContentWidth(), c.width);
    }
}

TEST_F(Gallery, SelectingACardGrowsItAndPushesTheLaterOnes) {
    for (int id : {1, 2, 3}) w.Videos().push_back(Video(id, Def::TYPE_FL));
    // All three are owned, since only owned cards can be selected.
    w.data().video->SaveVideoList(Ids({1, 2, 3}));
    Build();
    w.world.ui->OpenUi(Page::GALLERY);
    w.gallery->btnBar->BtnSelect(OrviUiGalleryBtnBar::BtnType::FL);
    ASSERT_EQ(w.list().itemList.size(), 3u);

    w.Card(1).selectBtn->onClick();
    // At scale 1.15 the card is 345 wide, 45 more than before. It moves 9 to the right, to 209;
    // the next one stands at 209 + 200 + 45 / 2 = 431.5. The content grows by the same 31.5, from
    // 600 to 631.5.
    ExpectNear(w.Xs(), std::vector<float>{0, 209, 431.5f});
    EXPECT_NEAR(w.ContentWidth(), 631.5f, 1e-3);
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(w.Card(1).itemImg->object())->localScale().x, 1.15f);
    EXPECT_EQ(w.Card(1).itemImg->sprite(), w.selected);
    EXPECT_TRUE(w.Card(1).playBtn->object()->activeSelf());
    // The selected card swaps its select button for the play button.
    EXPECT_FALSE(w.Card(1).selectBtn->object()->activeSelf());

    // Another card: everything goes back first, then only the new one grows.
    w.Card(0).selectBtn->onClick();
    // The growth now starts at the first card: 0 + 9, then 9 + 200 + 22.5 = 231.5, then a plain
    // step to 431.5. Shifts left over from the earlier selection would add up here.
    ExpectNear(w.Xs(), std::vector<float>{9, 231.5f, 431.5f});
    EXPECT_NEAR(w.ContentWidth(), 631.5f, 1e-3);
    EXPECT_FLOAT_EQ(plat::RectTransform::Of(w.Card(1).itemImg->object())->localScale().x, 1);
    EXPECT_EQ(w.Card(1).itemImg->sprite(), w.normal);
    EXPECT_FALSE(w.Card(1).playBtn->object()->activeSelf());

    w.Card(0).unselectBtn->onClick();
    // Taking the selection away brings back the plain steps of 200, with nothing left of the
    // shifts.
    ExpectNear(w.Xs(), std::vector<float>{0, 200, 400});
    EXPECT_FLOAT_EQ(w.ContentWidth(), 600);
    EXPECT_TRUE(w.Card(0).selectBtn->object()->activeSelf());
}

// What a card shows by category and state: name, lock, buy, item unlock,
// the small icon asked for, the price text and the item count.
TEST_F(Gallery, LockStatesFollowCategoryOwnershipItemsAndPrices) {
    // The fields up to money are the input and the rest is what the card should show. price is the
    // cost, while price_ tells whether its text is visible; an empty icon means none is expected.
    struct Case {
        const char* what;
        int type;
        bool owned;
        int held, itemnum, price, money;
        bool name, lock, buy, equip;
        const char* icon;
        bool price_, equipCount;
        const char* priceText;
    };
    // An owned card shows its name and no lock. HY ignores items, so 5 held with 1 needed stays
    // locked. FL and DH offer the item unlock once held reaches a needed count above 0, and keep
    // their lock picture. Quon tries items first, then price, then money, and shows the lock only
    // when none of them applies.
    const Case cases[] = {
        {"HY owned", Def::TYPE_HY, true, 0, 0, 20, 0, true, false, false, false, "", false, false, "20"},
        {"HY locked", Def::TYPE_HY, false, 5, 1, 20, 0, false, true, false, false, "", false, false, "20"},
        {"FL owned", Def::TYPE_FL, true, 5, 3, 0, 0, true, false, false, false, "", false, false, "0"},
        {"FL locked, enough", Def::TYPE_FL, false, 3, 3, 0, 0, false, true, false, true, "小花花", false, true, "0"},
        {"FL locked, short", Def::TYPE_FL, false, 2, 3, 0, 0, false, true, false, false, "", false, false, "0"},
        {"FL locked, none", Def::TYPE_FL, false, 0, 0, 0, 0, false, true, false, false, "", false, false, "0"},
        {"DH locked, enough", Def::TYPE_DH, false, 2, 2, 0, 0, false, true, false, true, "小花花", false, true, "0"},
        {"Quon owned", Def::TYPE_QUON, true, 0, 0, 30, 0, true, false, false, false, "", false, false, "30"},
        {"Quon enough items", Def::TYPE_QUON, false, 4, 2, 30, 0, false, false, false, true, "小花花", false, true,
         "30"},
        {"Quon diamonds", Def::TYPE_QUON, false, 0, 2, 30, 500, false, false, true, false, "水晶", true, false, "30"},
        {"Quon gold", Def::TYPE_QUON, false, 0, 0, 0, 500, false, false, true, false, "金币", true, false, "500"},
        {"Quon neither", Def::TYPE_QUON, false, 0, 0, 0, 0, false, true, false, false, "", false, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GalleryWorld world;
        D::OrviVideo row = Video(5, c.type);
        row.itemid = 8;
        row.itemnum = c.itemnum;
        row.price = c.price;
        row.money = c.money;
        world.Videos().push_back(row);
        ASSERT_TRUE(world.Build()) << world.error;
        // Ownership and items have to be in place before Create, which fills the cards from them.
        if (c.owned) world.data().video->SaveVideoList(Ids({5}));
        if (c.held > 0) Hold(world.data(), 8, c.held);
        // The packed card, filled by the list as the page does.
        world.list().Create(c.type);
        ASSERT_EQ(world.list().itemList.size(), 1u);
        OrviUiGalleryVideoListItem& item = world.Card(0);
        // Takes a reference to whichever kind of widget it is given; an empty one counts as
        // hidden.
        auto shown = [](auto& widget) { return widget && widget->object()->activeSelf(); };
        EXPECT_EQ(shown(item.nameText), c.name);
        EXPECT_EQ(shown(item.lockImg), c.lock);
        EXPECT_EQ(shown(item.buyBtn), c.buy);
        EXPECT_EQ(shown(item.equipBtn), c.equip);
        EXPECT_EQ(shown(item.priceIcon), *c.icon != '\0');
        if (*c.icon) {
            // The last icon the card asked for. It is read only where one is expected, since back
            // on an empty list is undefined.
            EXPECT_EQ(world.smallIcons.back(), c.icon);
        }
        EXPECT_EQ(shown(item.priceText), c.price_);
        EXPECT_EQ(shown(item.equipText), c.equipCount);
        // The text is filled in even while hidden, so it is checked in each case: the price if
        // there is one, otherwise the money, as with "500" for gold.
        EXPECT_EQ(item.priceText->text(), c.priceText);
        EXPECT_EQ(shown(item.selectBtn), c.owned);
        EXPECT_EQ(item.itemImg->sprite(), c.owned ? world.normal : world.locked);
        EXPECT_EQ(item.nameText->text(), "title 5");
        EXPECT_EQ(item.lockText->text(), "desc 5");
    }
}

TEST_F(Gallery, NewMarksAndAddedVideosShowAfterTheReply) {
    w.Videos() = {Video(1, Def::TYPE_HY), Video(2, Def::TYPE_HY)};
    Build();
    w.world.ui->OpenUi(Page::GALLERY);
    ASSERT_EQ(w.list().itemList.size(), 2u);
    // Neither memory is owned yet, so the second card cannot be selected.
    EXPECT_FALSE(w.Card(1).selectBtn->object()->activeSelf());
    SC_AddMemory added;
    added.result = 0;
    added.memorylist = {2};
    // The page is open when the reply comes in, and its cards change in place without being opened
    // again.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtAddGallery(added);
    EXPECT_TRUE(w.Card(1).selectBtn->object()->activeSelf());
    EXPECT_TRUE(w.Card(1).nameText->object()->activeSelf());
    EXPECT_TRUE(w.Card(1).newImg->object()->activeSelf());
    // The mark goes only to the video named in the reply.
    EXPECT_FALSE(w.Card(0).newImg->object()->activeSelf());
}

// Pages: GALLERY opens on HY, GALLERY_PHONE on DH; back goes home.
TEST_F(Gallery, PagesOpenTheirTabsAndBackGoesHome) {
    w.Videos() = {Video(1, Def::TYPE_HY), Video(2, Def::TYPE_DH), Video(3, Def::TYPE_DH)};
    Build();
    EXPECT_FALSE(w.gallery->object()->activeSelf()) << "Init ends closed";
    w.world.ui->OpenUi(Page::GALLERY);
    EXPECT_TRUE(w.gallery->object()->activeSelf());
    ASSERT_EQ(w.list().itemList.size(), 1u);
    EXPECT_EQ(w.Card(0).data->id, 1);
    EXPECT_TRUE(w.gallery->btnBar->btnList[0]->selectImg->object()->activeSelf());
    // The fourth button is the DH tab, which lists the two calls.
    w.gallery->btnBar->btnList[3]->btn->onClick();
    EXPECT_EQ(w.list().itemList.size(), 2u);
    EXPECT_FALSE(w.gallery->btnBar->btnList[0]->selectImg->object()->activeSelf());

    w.world.ui->OpenUi(Page::GALLERY_PHONE);
    ASSERT_EQ(w.list().itemList.size(), 2u);
    // Opening the phone page lists the calls by itself, with no tab pressed.
    EXPECT_EQ(w.Card(0).data->id, 2);
    w.world.calls.clear();
    w.gallery->backBtn->onClick();
    EXPECT_FALSE(w.gallery->object()->activeSelf());
    EXPECT_TRUE(w.list().itemList.empty()) << "closing destroys the cards";
    EXPECT_EQ(w.world.ui->uiPage, Page::INDEX);
}

TEST(GallerySuvex, PhonePageShowsTheCallsThoughTheirTabIsHidden) {
    // Builds the world for game 1 instead of the default one, so the videos carry 1 as their last
    // argument too.
    GalleryWorld w(1);
    w.Videos() = {Video(1, Def::TYPE_DH, "", 1), Video(2, Def::TYPE_HY, "", 1)};
    ASSERT_TRUE(w.Build()) << w.error;
    // The button of the DH tab is hidden in this game, so the phone page must pick that category
    // without a press on it.
    EXPECT_FALSE(w.gallery->btnBar->btnList[3]->object()->activeSelf());
    EXPECT_TRUE(w.gallery->btnBar->btnList[2]->object()->activeSelf());
    w.world.ui->OpenUi(Page::GALLERY_PHONE);
    ASSERT_EQ(w.list().itemList.size(), 1u);
    EXPECT_EQ(w.Card(0).data->id, 1);
}

// The unlock questions and what their OK sends, over a real connection.
class GalleryRequests : public Gallery {
protected:
    // Runs before each request test and fills the config and videos before Build; the connection,
    // ownership and items follow.
    void SetUp() override {
        D::OrviBase base;
        base.storyID = 2;
        // The cost named in the replay question.
        base.huiYiUnlock = 60;
        w.world.config().basicInfo.Data = std::vector<D::OrviBase>{base};
        D::OrviEquip flower;
        flower.gid = 2;
        flower.id = 8;
        flower.name = "花";
        w.world.config().equip.Data = std::vector<D::OrviEquip>{flower};
        D::OrviVideo gold = Video(24, Def::TYPE_QUON);
        // Money and no price or item count, so this card is sold for gold.
        gold.money = 500;
        D::OrviVideo items = Video(25, Def::TYPE_QUON);
        // Has a diamond price and an item cost together, to show which of them wins.
        items.price = 30;
        items.itemid = 8;
        items.itemnum = 3;
        D::OrviVideo fl = Video(22, Def::TYPE_FL);
        fl.itemid = 8;
        fl.itemnum = 3;
        w.Videos() = {Video(2, Def::TYPE_HY), fl, gold, items};
        Build();
        ASSERT_TRUE(game.Open());
        w.data().video->SaveVideoList(Ids({2}));
        // Exactly the 3 that are needed, so being equal counts as enough. No unlock reply is fed
        // in, so the same 3 serve for both item questions.
        Hold(w.data(), 8, 3);
    }
    orviuitest::GameConnection game;
};

TEST_F(GalleryRequests, EachUnlockAsksItsCostAndSendsTheVideo) {
    w.world.ui->OpenUi(Page::GALLERY);
    w.gallery->btnBar->BtnSelect(OrviUiGalleryBtnBar::BtnType::Quon);
    ASSERT_EQ(w.list().itemList.size(), 2u);
    ASSERT_TRUE(w.Card(0).buyBtn->object()->activeSelf());
    w.Card(0).buyBtn->onClick();
    EXPECT_EQ(w.TipText(), "是否消耗500金幣解鎖？");
    w.TipOk();
    // The argument is how many messages came before: 0 here, then 1 and 2. Nothing may be sent
    // before the question gets its OK.
    EXPECT_EQ(game.Next<CS_MomoryUnLocked>(0), "momoryid=24 textureid=0 ");

    // Enough items outrank the diamond price; the question names the item.
    ASSERT_TRUE(w.Card(1).equipBtn->object()->activeSelf());
    EXPECT_FALSE(w.Card(1).buyBtn->object()->activeSelf());
    w.Card(1).equipBtn->onClick();
    EXPECT_EQ(w.TipText(), "是否消耗3个花解鎖？");
    w.TipOk();
    EXPECT_EQ(game.Next<CS_MomoryUnLocked>(1), "momoryid=25 textureid=0 ");

    w.gallery->btnBar->BtnSelect(OrviUiGalleryBtnBar::BtnType::FL);
    w.Card(0).equipBtn->onClick();
    EXPECT_EQ(w.TipText(), "是否消耗3个花解鎖？");
    w.TipOk();
    // An FL video is unlocked with the same message as a Quon one; only the id differs.
    EXPECT_EQ(game.Next<CS_MomoryUnLocked>(2), "momoryid=22 textureid=0 ");
    // Three questions, three messages: no question may send twice.
    EXPECT_TRUE(game.Quiet(3));
}

TEST_F(GalleryRequests, MemoryReplayNeedsItsOneTimeUnlockFirst) {
    w.world.ui->OpenUi(Page::GALLERY);
    w.Card(0).selectBtn->onClick();
    // The memory itself is owned, but its replay flag is still 0, so play leads to a question
    // about the 60 diamonds.
    w.Card(0).playBtn->onClick();
    EXPECT_EQ(w.TipText(), "是否花費60鉆石購買回憶回看功能？");
    EXPECT_TRUE(w.play().videoName.empty()) << "asked instead of played";
    w.TipOk();
    // The request has no fields: the unlock is for the replay as a whole and not for one video.
    EXPECT_EQ(game.Next<CS_PlayerMainVideoUnlocked>(0), "");

    SC_PlayerMainVideoUnlocked ok;
    ok.result = 0;
    // The reply only shows the tip. Setting the flag here would run ahead of the player info.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtGalleryUnLockHy(ok);
    EXPECT_EQ(w.TipText(), OrviUiGallery::UNLOCK_HY_TEXT);
    EXPECT_EQ(w.data().role->isUnlockHYVideo, 0) << "only the player info sets it";
}

// Flowers, gold and diamonds; an item reply refreshes the bar directly.
TEST_F(GalleryRequests, CurrencyBarShowsFlowersGoldAndDiamondsAndFollowsItemReplies) {
    // Names the item whose count the first place of the bar shows; the fixture has put 3 of it in
    // the bag.
    w.world.config().basicInfo.Data->front().flowerItemID = 8;
    w.data().role->money = 1200;
    w.data().role->diamond = 300;
    w.world.ui->OpenUi(Page::GALLERY);
    // Money and diamonds were written straight into the record, so the bar has to be told to read
    // them.
    w.world.ui->UpdateRoleInfo();
    // Reads the texts anew at each call, so it can be used before and after the reply.
    auto values = [&] {
        std::vector<std::string> out;
        for (auto& item : w.gallery->myInfo->itemList) out.push_back(item->valText->text());
        return out;
    };
    EXPECT_EQ(values(), (std::vector<std::string>{"3", "1200", "300"}));
    EXPECT_FALSE(w.gallery->myInfo->itemList[0]->addBtn->object()->activeSelf()) << "flowers have no '+'";
    SC_PlayerItemChange change;
    change.type = 0;
    change.itemList.resize(1);
    change.itemList[0].itemid = 8;
    // The reply carries a gain and not a new total: 3 held and 2 more make 5.
    change.itemList[0].itemcount = 2;
    // No UpdateRoleInfo follows, so the reply itself has to refresh the bar.
    CommandOrvi::Of(*Kelvaro::commandMgr)->RtEquipChange(change);
    EXPECT_EQ(values().front(), "5");
}

TEST_F(GalleryRequests, RefusalsShowTheirErrorTips) {
    struct Case {
        int result;
        const char* text;
        bool hy;
    };
    // Known codes have a text of their own, while others put the number into it, as -9 and -2 do.
    for (const Case& c :
         {Case{-8, "解鎖失敗：金幣不足", false}, Case{-4, "解鎖失敗：道具不足", false}, Case{-9, "解鎖失敗：-9", false},
          Case{-1, "回憶解鎖失敗：鉆石不足", true}, Case{-2, "回憶解鎖失敗：-2", true}}) {
        SCOPED_TRACE(c.result);
        CommandOrvi* command = CommandOrvi::Of(*Kelvaro::commandMgr);
        // Each kind of unlock has its own reply and handler, and the same code means different
        // things: hy picks which one is fed.
        if (c.hy) {
            SC_PlayerMainVideoUnlocked reply;
            // The result of this reply is a single signed byte; -1 and -2 fit in it.
            reply.result = static_cast<int8_t>(c.result);
            command->RtGalleryUnLockHy(reply);
        } else {
            SC_MomoryUnLocked reply;
            reply.result = c.result;
            command->RtGalleryBuyMomery(reply);
        }
        EXPECT_EQ(w.TipText(), c.text);
    }
}

}  // namespace
