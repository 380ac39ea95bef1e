// The wardrobe over the open Suvex scene: the three-column grid, the buy
// label and the use state of an outfit, the selection lock, the preview with
// its change effect and voices, putting an outfit on by which files are
// missing, and a refused purchase that leads to a shop tab.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/NetDef.h"
#include "net/NetMgr.h"

#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/SceneTipPage.h"
#include "shell/SceneTipPage1.h"
#include "suvex/ui/collection/SuvexUiWardrobe.h"
#include "suvex/ui/collection/SuvexUiWardrobeListItem.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/suvex/ui/collection/SuvexUiCollectionWorld.h"

namespace {

using collectiontest::CollectionWorld;
using collectiontest::VideoRow;
using Outfit = ConfigDefSuvex::SuvexWardrobe;
namespace GP = GameProtocolClient;

// CollectionWorld::SetUp caches this clip, so the outfits' voices can use it without further
// loading.
constexpr const char* VOICE = "suvex_voice_mirrin_1";

// Outfits need rows in two tables, the wardrobe's own and the video table, and files on the
// device. Outfits() keeps the three in step, so tests should fill them through it and not row by
// row.
class SuvexUiWardrobeTest : public CollectionWorld {
protected:
    void SetUp() override {
        CollectionWorld::SetUp();
        if (HasFatalFailure()) return;
        ConfigDefSuvex::SuvexBase base = config->basicInfo.Data->front();
        // The selection lock lasts this half second, which is why tests wait 0.6 before they
        // select again; raising it means raising those waits.
        base.wardrobeSelectInterval = 0.5f;
        config->basicInfo.Data = std::vector<ConfigDefSuvex::SuvexBase>{base};
        clip = stroytest::TestVideo(30);
        // A fatal failure here keeps gtest from running the test body, so no test compares player
        // addresses with an empty clip.
        ASSERT_FALSE(clip.empty());
    }
    static Outfit Dress(int id, int price = 0, int money = 0, int itemid = 0, int itemnum = 0) {
        Outfit o;
        o.id = id;
        o.name = "suvex_bg_" + std::to_string(id);
        o.price = price;
        o.money = money;
        o.itemid = itemid;
        o.itemnum = itemnum;
        o.title = "衣裝" + std::to_string(id);
        o.playvideo = "suvex_dress_" + std::to_string(id);
        o.audio1 = o.audio2 = o.audio3 = o.audio4 = VOICE;
        return o;
    }
    // Outfits with their background and preview rows; every file on the
    // device unless listed as missing.
    void Outfits(const std::vector<Outfit>& outfits, const std::vector<std::string>& missing = {}) {
        // Each outfit gets a background row of type 3 under its own id and a preview row of type 5
        // with ids from 1001 up, clear of the small outfit ids. Dress(1) and Dress(2) give the
        // rows 1, 1001, 2 and 1002.
        config->wardrobeInfo.Data = outfits;
        std::vector<VideoRow> videos;
        int id = 1000;
        for (const Outfit& o : outfits) {
            VideoRow bg = collectiontest::Row(o.id, 3);
            bg.name = o.name;
            VideoRow preview = collectiontest::Row(++id, 5);
            preview.name = o.playvideo;
            for (VideoRow* v : {&bg, &preview}) {
                // Files are matched by name, so a test can take away an outfit's background, its
                // preview or both.
                const bool gone = std::find(missing.begin(), missing.end(), v->name) != missing.end();
                v->version = gone ? 1 : 0;
                if (!gone) OnDevice(v->name, clip);
                videos.push_back(*v);
            }
        }
        Videos(videos);
    }
    SuvexUiWardrobe& Open() {
        SuvexUiWardrobe* page = ui->WardrobePage();
        EXPECT_NE(page, nullptr);
        ui->WardrobeShow();
        return *page;
    }
    SuvexUiWardrobe& W() { return *ui->wardrobe; }
    SuvexUiWardrobeListItem& Item(size_t i) { return *W().itemList.at(i); }
    // Returns an empty string while there is no player, so a comparison with a clip simply fails.
    std::string PlayerUrl() {
        MyRawImgVideoPlayer* p = W().videoPlayer.get();
        return p && p->videoPlayer ? p->videoPlayer->url() : std::string();
    }
    std::vector<std::string> SceneRequests(size_t from) { return Requests<GP::CS_PlayerChangeSceneId>("scene", from); }

    std::string clip;
};

TEST_F(SuvexUiWardrobeTest, OutfitsFillRowsOfThreeAndTheContentGrowsWithThem) {
    struct Case {
        int n;
        int rows;
    };
    // H = h + floor(N / 3) x (h + 40): a full last row adds an empty one.
    for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{6, 3}}) {
        SCOPED_TRACE(c.n);
        std::vector<Outfit> list;
        for (int i = 1; i <= c.n; ++i) list.push_back(Dress(i, 10));
        Outfits(list);
        SuvexUiWardrobe& w = Open();
        ASSERT_EQ(w.itemList.size(), static_cast<size_t>(c.n));
        const float width = Item(0).GetWidth();
        const float h = Item(0).GetHeight();
        ASSERT_GT(width, 0);
        for (int i = 0; i < c.n; ++i) {
            const plat::Vec3 p = Pos(&Item(i));
            // Columns start at 50 with gaps of 40, and rows go down into negative y. Index 4 is
            // column 1 of row 1: x = 50 + width + 40, y = -(h + 40).
            EXPECT_FLOAT_EQ(p.x, 50 + (i % 3) * (width + 40)) << i;
            EXPECT_FLOAT_EQ(p.y, -(i / 3) * (h + 40)) << i;
        }
        // With 3 outfits rows is 2, so the height is h + (h + 40) although the second row is
        // empty; with 4 it is the same height.
        const float expected = h + (c.rows - 1) * (h + 40);
        // The content never gets lower than the visible area, so short lists take scrollHeight.
        EXPECT_FLOAT_EQ(w.Content()->height(), std::max(expected, w.scrollHeight));
        w.BackBtnClick();
    }
}

TEST_F(SuvexUiWardrobeTest, AnOutfitIsPricedByItemsDiamondsOrMoneyAndMarkedWhenWorn) {
    struct Case {
        const char* what;
        Outfit row;
        int items;
        SuvexUiWardrobeListItem::BuyType type;
        std::string label;
    };
    // Items come before diamonds and diamonds before money. With 2 of 3 items the outfit falls to
    // the 30 diamonds, although 500 money is set as well. A needed count of 0 switches items off
    // even when 5 are held, and with no diamond price the 500 money is left.
    const Case cases[] = {
        {"items first", Dress(1, 30, 500, 603001, 2), 2, SuvexUiWardrobeListItem::BuyType::EQUIP, "2"},
        {"too few items", Dress(1, 30, 500, 603001, 3), 2, SuvexUiWardrobeListItem::BuyType::DIAMOND, "30"},
        {"0 items needed", Dress(1, 0, 500, 603001, 0), 5, SuvexUiWardrobeListItem::BuyType::MONEY, "500"},
        {"no price", Dress(1), 0, SuvexUiWardrobeListItem::BuyType::NULL_, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outfits({c.row});
        Items(603001, c.items);
        SuvexUiWardrobe& w = Open();
        SuvexUiWardrobeListItem& o = Item(0);
        EXPECT_EQ(o.buyType, c.type);
        EXPECT_EQ(On(o.buyBtnText.get()), !c.label.empty());
        if (!c.label.empty()) {
            EXPECT_EQ(o.buyBtnText->text(), c.label);
        }
        EXPECT_EQ(On(o.buyBtnEquipIcon.get()), c.type == SuvexUiWardrobeListItem::BuyType::EQUIP);
        EXPECT_EQ(On(o.buyBtnDiamondIcon.get()), c.type == SuvexUiWardrobeListItem::BuyType::DIAMOND);
        EXPECT_EQ(On(o.buyBtnMoneyIcon.get()), c.type == SuvexUiWardrobeListItem::BuyType::MONEY);
        // The buy button shows even for an outfit without any price; only its label and icons are
        // missing.
        EXPECT_TRUE(On(o.buyBtn.get()));
        EXPECT_FALSE(On(o.useBtn.get()));
        EXPECT_FALSE(On(o.usingImg.get()));
        w.BackBtnClick();
    }

    // Owned outfits: the one worn shows its mark, the others their use
    // button; an accepted change moves the mark.
    Outfits({Dress(1, 10), Dress(2, 10), Dress(3, 10)});
    // Outfits 1 and 2 are owned and 1 is worn, so the three items cover the three states: mark,
    // use button, buy button.
    root->data->wardrobe->videoList = {1, 2};
    root->data->role->indexBgID = 1;
    SuvexUiWardrobe& w = Open();
    EXPECT_TRUE(On(Item(0).usingImg.get()));
    EXPECT_TRUE(On(Item(1).useBtn.get()));
    EXPECT_TRUE(On(Item(2).buyBtn.get()));
    // Exactly one of the three may be on, so the flags are added up and must give 1.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(On(Item(i).usingImg.get()) + On(Item(i).useBtn.get()) + On(Item(i).buyBtn.get()), 1) << i;
    // The worn outfit lives in the role data, and the items follow when WardrobeUpdateUi redraws
    // them.
    root->data->role->indexBgID = 2;
    ui->WardrobeUpdateUi();
    EXPECT_TRUE(On(Item(0).useBtn.get()));
    EXPECT_TRUE(On(Item(1).usingImg.get()));
    (void)w;
}

TEST_F(SuvexUiWardrobeTest, ASelectionLocksTheOthersOutForTheIntervalAndShowsThePreview) {
    Outfits({Dress(1), Dress(2), Dress(3)});
    root->data->wardrobe->videoList = {1, 2, 3};
    root->data->role->indexBgID = 2;
    // Opening selects the worn outfit and starts the lock just as a click does, so the first click
    // below comes too early and is dropped.
    SuvexUiWardrobe& w = Open();
    ASSERT_TRUE(w.currentItem);
    EXPECT_EQ(w.currentItem->GetVideoID(), 2) << "the outfit worn is selected first";
    EXPECT_TRUE(w.videoPlayer->object()->activeSelf());
    EXPECT_EQ(PlayerUrl(), clip);
    ASSERT_TRUE(w.changeEffect) << "the change effect lies over the preview";
    EXPECT_EQ(plat::RectTransform::Of(w.changeEffect.get())->localPosition().x, -438);

    Item(0).itemBtn->onClick();
    EXPECT_EQ(w.currentItem->GetVideoID(), 2) << "within the interval: ignored";
    Seconds(0.6);
    Item(0).itemBtn->onClick();
    EXPECT_EQ(w.currentItem->GetVideoID(), 1);
    Seconds(0.6);
    // The selected outfit again: the lock starts over, nothing else changes.
    const float before = w.startChangeEffectTime;
    Item(0).itemBtn->onClick();
    EXPECT_NE(w.itemSelectInterval, 0);
    EXPECT_EQ(w.startChangeEffectTime, before);
    Item(2).itemBtn->onClick();
    EXPECT_EQ(w.currentItem->GetVideoID(), 1);

    // The change effect lasts 3 seconds.
    ASSERT_TRUE(w.changeEffect);
    // The effect must also clear its start time, since 0 stands for no effect running.
    Seconds(3.1);
    EXPECT_FALSE(w.changeEffect);
    EXPECT_EQ(w.startChangeEffectTime, 0);
}

TEST_F(SuvexUiWardrobeTest, VoicesPlayOnlyForASelectedOutfitAtTheMusicVolume) {
    Outfits({Dress(1)});
    SuvexUiWardrobe* w = ui->WardrobePage();
    ASSERT_NE(w, nullptr);
    // The page exists before it is shown, so its voice button can be clicked while no outfit is
    // selected.
    w->audioBtn0->onClick();
    EXPECT_FALSE(w->audioSource->IsPlaying()) << "nothing is selected";
    // Set before the voice starts, so the source has to take over the stored music volume. Open
    // then selects the outfit without a click.
    Kelvaro::dataMgr->sound->SetMusicVol(0.25f);
    Open();
    w->audioBtn2->onClick();
    EXPECT_TRUE(w->audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(w->audioSource->volume(), 0.25f);
    EXPECT_FALSE(w->audioSource->loop());
}

TEST_F(SuvexUiWardrobeTest, PuttingOnFetchesWhatIsMissingAndAsksForTheBackground) {
    struct Case {
        const char* what;
        bool outfitMissing;
        bool bgMissing;
        // The scene request goes at once; the question is asked; the
        // selection moves to the outfit; its preview plays at once.
        bool sentAtOnce;
        bool asked;
        bool selected;
        bool previewNow;
    };
    // The scene request depends on the background alone: it goes out at once even if the outfit's
    // preview is missing. With just the background missing, the preview of outfit 2 already plays
    // while the selection stays on 1. In the other cases the selection moves, and the preview
    // plays if its file is there.
    const Case cases[] = {
        {"all here", false, false, true, false, true, true},
        {"background missing", false, true, false, true, false, true},
        {"outfit missing", true, false, true, true, true, false},
        {"both missing", true, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> missing;
        if (c.bgMissing) missing.push_back("suvex_bg_2");
        if (c.outfitMissing) missing.push_back("suvex_dress_2");
        Outfits({Dress(1), Dress(2)}, missing);
        // Outfit 1 gets another clip than outfit 2, so the player's address tells whose preview is
        // running. This must follow Outfits, which saves the common clip for both.
        Kelvaro::resourcesMgr->load->SaveVideo("suvex_dress_1", stroytest::TestVideo(31));
        root->data->wardrobe->videoList = {1, 2};
        root->data->role->indexBgID = 1;
        SuvexUiWardrobe& w = Open();
        ASSERT_EQ(w.currentItem->GetVideoID(), 1);
        // Lets the lock that opening started run out before the outfit is put on.
        Seconds(0.6);
        const size_t from = Mark();
        Item(1).useBtn->onClick();
        const std::vector<std::string> sent = SceneRequests(from);
        EXPECT_EQ(sent.empty(), !c.sentAtOnce);
        if (c.sentAtOnce) {
            EXPECT_EQ(sent, std::vector<std::string>{"scene sceneid=2"});
        }
        EXPECT_EQ(Tip1Open(), c.asked);
        EXPECT_EQ(w.currentItem->GetVideoID(), c.selected ? 2 : 1);
        EXPECT_EQ(PlayerUrl() == clip, c.previewNow);
        if (c.asked) {
            // Missing rows are 1.5 MB each.
            const float size = 1.5f * (c.outfitMissing + c.bgMissing);
            EXPECT_EQ(Tip1Text(), "需要下载" + SuvexUiStroy::SizeText(size) + "MB资源");
            // The question is dropped unanswered, so no download starts and the next case begins
            // without an open tip.
            Tip().Clear();
        }
        w.BackBtnClick();
        Kelvaro::resourcesMgr->load->SaveVideo("suvex_bg_2", clip);
        Kelvaro::resourcesMgr->load->SaveVideo("suvex_dress_2", clip);
    }
}

TEST_F(SuvexUiWardrobeTest, AnAcceptedChangeIsTheHomeBackgroundWithoutAPlayerInfo) {
    Outfits({Dress(1), Dress(2)});
    const std::string other = stroytest::TestVideo(31);
    ASSERT_FALSE(other.empty());
    // Replaces the clip that Outfits saved, so that the home background's address can be told
    // apart from the previews and from outfit 1's background.
    OnDevice("suvex_bg_2", other);
    root->data->wardrobe->videoList = {1, 2};
    root->data->role->indexBgID = 1;
    SuvexUiWardrobe& w = Open();
    Seconds(0.6);
    const size_t from = Mark();
    Item(1).useBtn->onClick();
    ASSERT_EQ(SceneRequests(from), std::vector<std::string>{"scene sceneid=2"});
    EXPECT_TRUE(On(Item(0).usingImg.get())) << "nothing moves before the answer";

    // The game server's answer, which carries only its result.
    Kelvaro::netMgr->callBack.SelectGame(true);
    Kelvaro::netMgr->SetNetPhase(NetDef::GAME);
    // The answer names no scene, so the client has to keep the id it asked for, 2, and apply it
    // when the result comes.
    ASSERT_TRUE(loginServer.Send(gamekit::EncodeFrame(GP::SC_PlayerChangeSceneId{})));
    // The sleep gives the connection real time to deliver, and Frame lets the app handle what
    // arrived. The loop ends once the worn outfit changes; after 2000 rounds it gives up and the
    // check below fails.
    for (int i = 0; i < 2000 && root->data->role->indexBgID == 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        shell.app().Frame(0.001);
    }
    EXPECT_EQ(root->data->role->indexBgID, 2);
    EXPECT_TRUE(On(Item(1).usingImg.get()));
    EXPECT_TRUE(On(Item(0).useBtn.get()));
    ASSERT_TRUE(ui->index);
    EXPECT_EQ(ui->index->BgVideoUrl(), other);
    (void)w;
}

TEST_F(SuvexUiWardrobeTest, BuyingSendsAtOnceAndARefusalLeadsToTheShopTabItLacks) {
    Outfits({Dress(7, 30)});
    SuvexUiWardrobe& w = Open();
    // Unlike the gallery, which asks on its buy page first, the wardrobe sends the outfit's id
    // with the click.
    size_t from = Mark();
    Item(0).buyBtn->onClick();
    EXPECT_FALSE(Tip1Open()) << "no question";
    EXPECT_EQ(Requests<GP::CS_UnlockClothes>("buy", from), std::vector<std::string>{"buy clothid=7"});

    struct Case {
        int result;
        const char* shop;
    };
    // -6 and -3 lead to the tab for missing diamonds, -5 to the one for money. -7 stands for any
    // other refusal and must leave the wardrobe open.
    for (const Case& c : {Case{-6, "SuvexUiShop.Show 1 0 0"}, Case{-3, "SuvexUiShop.Show 1 0 0"},
                          Case{-5, "SuvexUiShop.Show 0 1 0"}, Case{-7, nullptr}}) {
        SCOPED_TRACE(c.result);
        // A case that led to the shop has closed the page and emptied its list. It is opened again
        // for the next refusal, and w still refers to it.
        if (!w.IsShow()) Open();
        // Without this, the second -6/-3 case would pass on the shop call recorded by the first.
        calls.clear();
        ui->WardrobeUnlockWardrobeFail(c.result);
        ASSERT_TRUE(TipShown());
        EXPECT_NE(TipText().find("E51;"), std::string::npos);
        Tip().tipPage->OkBtnClick();
        EXPECT_EQ(w.IsShow(), c.shop == nullptr);
        if (c.shop) {
            EXPECT_TRUE(Called(c.shop));
            EXPECT_TRUE(w.itemList.empty());
        }
    }
}

}  // namespace
