// The gallery over the open Suvex scene: what a card shows by type and state,
// the strip's layout and the selection that enlarges a card, playback in a
// player made for it (the music stops and comes back), the three ways to
// unlock, and a refused purchase that leads to a shop tab.
#include <string>
#include <vector>

#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/SceneTipPage.h"
#include "shell/SceneTipPage1.h"
#include "suvex/ui/collection/SuvexUiGallery.h"
#include "suvex/ui/collection/SuvexUiGalleryBtnBar.h"
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"
#include "suvex/ui/collection/SuvexUiGalleryItem.h"
#include "tests/suvex/ui/collection/SuvexUiCollectionWorld.h"

namespace {

using collectiontest::CollectionWorld;
using collectiontest::VideoRow;
namespace GP = GameProtocolClient;

// Cards are addressed by their place in the open tab, not by video id, so the same index means
// another video after a tab change.
class SuvexUiGalleryTest : public CollectionWorld {
protected:
    // GalleryPage has to deliver the page before GalleryShow opens it on the main-story tab. The
    // check is an EXPECT because gtest's ASSERT macros need a function that returns void.
    SuvexUiGallery& Open() {
        SuvexUiGallery* page = ui->GalleryPage();
        EXPECT_NE(page, nullptr);
        ui->GalleryShow();
        return *page;
    }
    SuvexUiGallery& Gallery() { return *ui->gallery; }
    SuvexUiGalleryItem& Card(size_t i) { return *Gallery().itemList.at(i); }
    float Width() { return Gallery().Content()->width(); }
};

TEST_F(SuvexUiGalleryTest, ACardShowsWhatItsTypeAndStateAllow) {
    // Parts: name, lock, buy, item button, item icon, money icon, diamond
    // icon, price, item count; 1 shown, 0 hidden.
    struct Case {
        const char* what;
        VideoRow row;
        bool owned;
        int items;
        int tab;
        std::vector<int> parts;
        bool select;
    };
    // For type 4 the offers rank items, then diamonds, then money. "4 diamonds" needs 2 items and
    // has 1, so it falls to the price of 50, although 900 money is set too. Type 2 knows items
    // alone and stays locked with 2 of 3. Type 1 stays locked without a buy button even when it
    // has a price.
    const Case cases[] = {
        {"4 owned", collectiontest::Row(1, 4, 50), true, 0, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"4 enough items",
         collectiontest::Row(1, 4, 50, 0, 603001, 2),
         false,
         2,
         3,
         {0, 1, 0, 1, 1, 0, 0, 0, 1},
         false},
        {"4 diamonds", collectiontest::Row(1, 4, 50, 900, 603001, 2), false, 1, 3, {0, 0, 1, 0, 0, 0, 1, 1, 0}, false},
        {"4 money", collectiontest::Row(1, 4, 0, 900), false, 0, 3, {0, 0, 1, 0, 0, 1, 0, 1, 0}, false},
        {"4 no price", collectiontest::Row(1, 4), false, 0, 3, {0, 1, 0, 0, 0, 0, 0, 0, 0}, false},
        {"2 owned", collectiontest::Row(1, 2, 0, 0, 603001, 1), true, 5, 2, {1, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"2 enough items", collectiontest::Row(1, 2, 0, 0, 603001, 3), false, 3, 2, {0, 1, 0, 1, 1, 0, 0, 0, 1}, false},
        {"2 too few items",
         collectiontest::Row(1, 2, 0, 0, 603001, 3),
         false,
         2,
         2,
         {0, 1, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"1 owned", collectiontest::Row(1, 1, 50), true, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"1 locked, priced", collectiontest::Row(1, 1, 50), false, 0, 1, {0, 1, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Videos({c.row});
        // The row has id 1 in each case, so owning {1} owns the card under test.
        Own(c.owned ? std::vector<int>{1} : std::vector<int>{});
        Items(603001, c.items);
        SuvexUiGallery& g = Open();
        // A type shows up on its own tab: type 1 on the one that opens first, type 2 behind
        // FlBtnClick and type 4 behind QuonBtnClick. Without the right click the list would not
        // hold the single card asserted below.
        if (c.tab == 2) g.btnBar->FlBtnClick();
        if (c.tab == 3) g.btnBar->QuonBtnClick();
        ASSERT_EQ(g.itemList.size(), 1u);
        SuvexUiGalleryItem& card = Card(0);
        const std::vector<plat::Component*> parts{card.nameText.get(),   card.lockMask.get(),  card.buyBtn.get(),
                                                  card.equipBtn.get(),   card.equipImg.get(),  card.moneyImg.get(),
                                                  card.diamondImg.get(), card.priceText.get(), card.equipText.get()};
        std::vector<int> shown;
        for (plat::Component* p : parts) shown.push_back(On(p));
        EXPECT_EQ(shown, c.parts);
        EXPECT_EQ(On(card.selectBtn.get()), c.select) << "only an owned card can be selected";
        EXPECT_FALSE(On(card.playBtn.get()));
        // The text is compared even where the price part is hidden: "4 enough items" offers the
        // items, yet its label must already read 50. Diamonds win over money when both are set.
        if (!c.owned && (c.row.price > 0 || c.row.money > 0)) {
            EXPECT_EQ(card.priceText->text(), std::to_string(c.row.price > 0 ? c.row.price : c.row.money));
        }
        // Closing matters for the next case: reopening returns to the main-story tab, and the type
        // 1 cases, which follow a type 2 case, click no tab.
        g.BackBtnClick();
    }
}

TEST_F(SuvexUiGalleryTest, CardsOverlapAndASelectedCardGrowsAndPushesTheLaterOnes) {
    // The fourth row has type 2 and so belongs to another tab, which is why three cards are
    // expected.
    Videos(
        {collectiontest::Row(1, 1), collectiontest::Row(2, 1), collectiontest::Row(3, 1), collectiontest::Row(4, 2)});
    Own({1, 2, 3});
    root->data->role->hyVideoLockState = 1;
    SuvexUiGallery& g = Open();
    ASSERT_EQ(g.itemList.size(), 3u) << "the main-story tab opens first";
    ASSERT_FLOAT_EQ(Card(0).GetItemWidth(), 300);
    // Cards are 300 wide but stand 200 apart, so neighbours overlap by 100. The strip counts 200
    // per card: 3 x 200 = 600, not the 700 at which the last card really ends.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Pos(&Card(i)).x, 200.0f * i);
    EXPECT_FLOAT_EQ(Width(), 600);
    EXPECT_FLOAT_EQ(g.scrollCurrentWidth, 600);

    // Selecting card s: extra = 300 x 0.15 = 45; s moves by 9, later cards by 31.5.
    struct Case {
        size_t select;
        std::vector<float> x;
    };
    // The shifts are 0.2 and 0.7 of the extra 45. Selecting card 1 gives 200 + 9 = 209 and 400 +
    // 31.5 = 431.5. No case unselects before the next, so each also proves that the former card
    // shrinks back: going from card 1 to card 0 takes card 1 from 209 to 231.5, not further. The
    // last case leaves card 2 selected for the unselect step below.
    const Case cases[] = {{1, {0, 209, 431.5f}}, {0, {9, 231.5f, 431.5f}}, {2, {0, 200, 409}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        Card(c.select).selectBtn->onClick();
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(Pos(&Card(i)).x, c.x[i], 1e-3);
        EXPECT_NEAR(Width(), 631.5f, 1e-3) << "the content widens by 31.5";
        EXPECT_TRUE(On(Card(c.select).playBtn.get()));
        EXPECT_FLOAT_EQ(plat::RectTransform::Of(Card(c.select).itemImg->object())->localScale().x, 1.15f);
        // At most one card is enlarged, so the play button must be gone from the card selected
        // before.
        for (size_t i = 0; i < 3; ++i)
            if (i != c.select) {
                EXPECT_FALSE(On(Card(i).playBtn.get()));
            }
    }
    Card(2).unSelectBtn->onClick();
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Pos(&Card(i)).x, 200.0f * i);
    EXPECT_FLOAT_EQ(Width(), 600);

    // A locked card cannot be selected.
    Own({1, 3});
    // Own changes the data alone; UpdateUi is what carries the new state to the cards that are
    // already built.
    g.UpdateUi();
    // The handler is called directly because a locked card hides its select button. It must refuse
    // by itself: card 2 staying at 400 instead of 431.5 shows that nothing grew.
    Card(1).SelectBtnClick();
    EXPECT_FALSE(On(Card(1).playBtn.get()));
    EXPECT_FLOAT_EQ(Pos(&Card(2)).x, 400);

    // A long strip leaves room for the tab bar; an empty tab an empty strip.
    std::vector<VideoRow> many;
    for (int i = 1; i <= 7; ++i) many.push_back(collectiontest::Row(i, 1));
    Videos(many);
    g.BackBtnClick();
    Open();
    // Seven cards take 7 x 200 = 1400, and here the bar's width and 100 more are added. The strip
    // of three above got no such addition.
    EXPECT_FLOAT_EQ(Width(), 1400 + g.btnBar->GetBarWidth() + 100);
    g.btnBar->QuonBtnClick();
    // The table holds type 1 rows alone, so this tab has no cards, and neither the bar's width nor
    // the 100 is added to an empty strip.
    EXPECT_TRUE(g.itemList.empty());
    EXPECT_FLOAT_EQ(Width(), 0);
    EXPECT_TRUE(On(g.btnBar->quonSelectImg.get()));
    EXPECT_FALSE(On(g.btnBar->hySelectImg.get()));
    // The page is left while another tab is active, so the reopening below really tests the return
    // to the first tab.
    g.BackBtnClick();
    SuvexUiGallery& again = Open();
    EXPECT_EQ(again.galleryVideoType, SuvexUiGallery::GalleryVideoType::HY) << "always back on the main story";
    EXPECT_TRUE(On(again.btnBar->hySelectImg.get()));
}

TEST_F(SuvexUiGalleryTest, PlayingStopsTheMusicUnderAFullScreenPlayerAndItsEndBringsItBack) {
    const std::string clip = stroytest::TestVideo(12);
    ASSERT_FALSE(clip.empty());
    // Type 4 avoids the one-time unlock that stands before playing a main-story video.
    VideoRow v = collectiontest::Row(9, 4, 10);
    Videos({v});
    OnDevice(v.name, clip);
    Own({9});
    SuvexUiGallery& g = Open();
    g.btnBar->QuonBtnClick();
    Card(0).selectBtn->onClick();
    // Checked first, because the silence expected after the play click would prove nothing if no
    // music had been running.
    ASSERT_TRUE(Music());
    Card(0).playBtn->onClick();
    ASSERT_TRUE(g.myVideoPlayer);
    EXPECT_FALSE(Music());
    EXPECT_TRUE(MaskOpen());
    SceneWaitMask* mask = SuvexUiLinks::WaitMask();
    ASSERT_TRUE(g.videoPlayerBackBtn);
    // The mask lies over the strip and under the player and its close button.
    EXPECT_EQ(mask->mask->parent(), g.object());
    EXPECT_LT(mask->mask->SiblingIndex(), g.myVideoPlayer->object()->SiblingIndex());
    EXPECT_LT(g.myVideoPlayer->object()->SiblingIndex(), g.videoPlayerBackBtn->object()->SiblingIndex());
    const plat::Vec2 canvas = plat::RectTransform::Of(Kelvaro::resourcesMgr->lab->canvasRoot.get())->size();
    plat::RectTransform* btn = plat::RectTransform::Of(g.videoPlayerBackBtn->object());
    // Positions count from the canvas centre, so half the button's width is taken off half the
    // canvas: a canvas of 1000 and a button of 100 would give 450.
    EXPECT_FLOAT_EQ(btn->localPosition().x, canvas.x / 2 - btn->width() / 2) << "top right corner";
    EXPECT_FLOAT_EQ(btn->localPosition().y, canvas.y / 2 - btn->height() / 2);
    EXPECT_FALSE(g.myVideoPlayer->videoPlayer->IsLooping());

    // Relies on the player not looping, as a looping clip would never reach its end. The limit of
    // 10 turns a player that stays open into a failure instead of a hang.
    ASSERT_TRUE(RunUntil([&] { return !g.myVideoPlayer; }, 10)) << "the video ends by itself";
    EXPECT_TRUE(Music());
    EXPECT_FALSE(MaskOpen());
    EXPECT_FALSE(g.videoPlayerBackBtn);

    // The close button does the same at once.
    Card(0).playBtn->onClick();
    ASSERT_TRUE(g.videoPlayerBackBtn);
    EXPECT_FALSE(Music());
    g.videoPlayerBackBtn->onClick();
    EXPECT_FALSE(g.myVideoPlayer);
    EXPECT_FALSE(g.videoPlayerBackBtn);
    EXPECT_TRUE(Music());
    EXPECT_FALSE(MaskOpen());
}

TEST_F(SuvexUiGalleryTest, AMissingVideoIsAskedForAndAFailedDownloadTells) {
    VideoRow v = collectiontest::Row(9, 4, 10);
    // Version 1 with no path saved makes the file count as not on the device. The size of 2.5 is
    // the figure that must appear in the question.
    v.version = 1;
    v.size = 2.5f;
    Videos({v});
    Own({9});
    SuvexUiGallery& g = Open();
    g.btnBar->QuonBtnClick();
    Card(0).selectBtn->onClick();
    Card(0).playBtn->onClick();
    ASSERT_TRUE(Tip1Open());
    EXPECT_EQ(Tip1Text(), "需要下载2.5MB资源");
    EXPECT_FALSE(g.myVideoPlayer) << "nothing plays before the download";
    EXPECT_TRUE(Music());
    // No server for the file: the download fails with the gallery's own text.
    Kelvaro::dataMgr->loading->SaveResourcesAddress("http://127.0.0.1:1/");
    Tip().tipPage1->OkBtnClick();
    ASSERT_TRUE(RunUntil([&] { return TipShown(); }));
    EXPECT_EQ(TipText(), "回憶下載失敗");
    EXPECT_FALSE(g.myVideoPlayer);
    EXPECT_EQ(g.itemList.size(), 1u);
}

TEST_F(SuvexUiGalleryTest, TheThreeWaysToUnlockAskFirstAndSendTheirRequests) {
    ConfigDefSuvex::SuvexBase base = config->basicInfo.Data->front();
    // This is the number the main-story question must show. The first config row is copied and
    // changed, so its other settings stay as the scene loaded them.
    base.huiYiUnlock = 120;
    config->basicInfo.Data = std::vector<ConfigDefSuvex::SuvexBase>{base};
    ConfigDefSuvex::SuvexEquip ticket;
    ticket.id = 603001;
    ticket.name = "回憶券";
    config->equip.Data = std::vector<ConfigDefSuvex::SuvexEquip>{ticket};
    // The tabs split these rows: id 1 is alone on the first, ids 2 and 3 become cards 0 and 1 of
    // the type 4 tab, and id 4 is alone on the type 2 tab. Card(0) therefore means three different
    // videos below.
    Videos({collectiontest::Row(1, 1), collectiontest::Row(2, 4, 60), collectiontest::Row(3, 4, 0, 800),
            collectiontest::Row(4, 2, 0, 0, 603001, 2)});
    Own({1});
    // Exactly the 2 tickets that row 4 asks for, which is enough to offer the item button.
    Items(603001, 2);
    root->data->role->hyVideoLockState = 0;
    SuvexUiGallery& g = Open();

    // An owned main-story card plays only after the one-time unlock.
    size_t from = Mark();
    Card(0).selectBtn->onClick();
    Card(0).playBtn->onClick();
    EXPECT_FALSE(g.myVideoPlayer);
    ASSERT_TRUE(Tip1Open());
    EXPECT_EQ(Tip1Text(), "解鎖主線回憶需要120鑽石");
    // The mask goes up with the request and stays until the answer. The test plays that answer by
    // calling GalleryBuyHyComplete itself, which takes the mask down and shows the text.
    Tip().tipPage1->OkBtnClick();
    EXPECT_TRUE(MaskOpen());
    EXPECT_EQ(Requests<GP::CS_PlayerMainVideoUnlocked>("unlock", from).size(), 1u);
    ui->GalleryBuyHyComplete();
    EXPECT_FALSE(MaskOpen());
    EXPECT_EQ(TipText(), "主線回憶已解鎖");
    Tip().tipPage->OkBtnClick();

    // Diamonds, money and items each put their question on the buy page.
    g.btnBar->QuonBtnClick();
    ASSERT_EQ(g.itemList.size(), 2u);
    Card(0).buyBtn->onClick();
    EXPECT_TRUE(g.buyPage->IsShow());
    EXPECT_EQ(g.buyPage->tipText->text(), "花費60鑽石解鎖？");
    g.buyPage->cancelBtn->onClick();
    EXPECT_FALSE(g.buyPage->IsShow());
    Card(1).buyBtn->onClick();
    EXPECT_EQ(g.buyPage->tipText->text(), "花費800金幣解鎖？");
    // Marked just before OK, so the list compared below holds what this click sent and nothing
    // from the earlier questions.
    from = Mark();
    g.buyPage->okBtn->onClick();
    EXPECT_FALSE(g.buyPage->IsShow());
    EXPECT_FALSE(MaskOpen()) << "no wait mask for a purchase";
    // The request carries the video's id, 3, and not the card's index, 1.
    EXPECT_EQ(Requests<GP::CS_MomoryUnLocked>("buy", from), std::vector<std::string>{"buy momoryid=3 textureid=0"});
    g.btnBar->FlBtnClick();
    ASSERT_EQ(g.itemList.size(), 1u);
    Card(0).equipBtn->onClick();
    // Both slots are filled in order: the count from the video row, then the item's name looked up
    // in the equip table by id 603001.
    EXPECT_EQ(g.buyPage->tipText->text(), "使用2個回憶券解鎖？");
    EXPECT_EQ(g.buyPage->momeryID, 4);

    // The bought card changes with the added-video reply.
    const std::vector<int32_t> added{4};
    // AddVideo updates the owned list and GalleryUpdateUi redraws from it, so the order matters.
    // Video 4 was not in Own, so its name and select button can appear only through this step.
    root->data->viedo->AddVideo(&added);
    ui->GalleryUpdateUi();
    EXPECT_TRUE(On(Card(0).nameText.get()));
    EXPECT_TRUE(On(Card(0).selectBtn.get()));
}

TEST_F(SuvexUiGalleryTest, ARefusedPurchaseLeadsToTheShopTabItLacks) {
    struct Case {
        const char* what;
        bool hy;
        int result;
        const char* shop;
    };
    // Two results stand for each shortage in a card purchase: -8 and -5 lead to one shop tab, -6
    // and -3 to the other. The main-story unlock has its own code, -1, for missing diamonds. Any
    // result without a shop, such as -2, must leave the player in the gallery.
    const Case cases[] = {
        {"money short", false, -8, "SuvexUiShop.Show 0 1 0"},
        {"money short", false, -5, "SuvexUiShop.Show 0 1 0"},
        {"diamonds short", false, -6, "SuvexUiShop.Show 1 0 0"},
        {"diamonds short", false, -3, "SuvexUiShop.Show 1 0 0"},
        {"other", false, -2, nullptr},
        {"main video, diamonds short", true, -1, "SuvexUiShop.Show 1 0 0"},
        {"main video, other", true, -2, nullptr},
    };
    Videos({collectiontest::Row(1, 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.result));
        SuvexUiGallery& g = Open();
        // Cleared for each case, or a shop call recorded by an earlier case would satisfy the
        // check or break the "other" cases.
        calls.clear();
        if (c.hy) {
            // Goes through the confirming handler first, so that the wait mask belongs to a
            // running request when the refusal arrives.
            g.BuyHyOkClick();
            ui->GalleryBuyHyFail(c.result);
            EXPECT_FALSE(MaskOpen()) << "the mask goes before the tip";
        } else {
            ui->GalleryBuyMomeryFail(c.result);
        }
        ASSERT_TRUE(TipShown());
        EXPECT_NE(TipText().find("E42;"), std::string::npos);
        // The shop opens on this OK and not on the refusal itself, so the tip can be read first.
        Tip().tipPage->OkBtnClick();
        if (c.shop) {
            EXPECT_TRUE(Called(c.shop));
            EXPECT_FALSE(g.IsShow());
            EXPECT_TRUE(g.itemList.empty());
        } else {
            EXPECT_FALSE(Called("SuvexUiShop.Show 1 0 0") || Called("SuvexUiShop.Show 0 1 0"));
            EXPECT_TRUE(g.IsShow());
            // A case that led to the shop has already closed the gallery and dropped its cards;
            // this one has to close it by hand before the next Open.
            g.BackBtnClick();
        }
    }
}

}  // namespace
