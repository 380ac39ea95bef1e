// The wardrobe page and the company's outfit panel on game 1: costs, locks,
// the grid, the selection lock, voices, and "use" with its downloads over a
// local resource server and the background change to a real game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/wardrobe/OrviUiWardrobeWorld.h"

namespace {

using namespace wardrobetest;

// Null counts as hidden in all three overloads, so a check for "not shown" also passes when the
// widget was never built.
bool Shown(const plat::Object* obj) { return obj && obj->activeSelf(); }
bool Shown(const plat::Ref<plat::Object>& obj) { return Shown(obj.get()); }
template <class W>
bool Shown(const plat::Ref<W>& w) {
    return w && w->object()->activeSelf();
}

class Wardrobe : public WardrobeWorld {
protected:
    void OpenPage() {
        world.ui->OpenUi(P::WARDROBE);
        ASSERT_TRUE(page->IsOpen());
    }
    void Own(std::vector<int> ids) { world.data().wardrobe->SaveWardrobeList(&ids); }
    // One bag entry of item 8, the id that the cost cases put in itemid for flowers.
    void Flowers(int count) {
        std::vector<QuonGamePexoDLL::ItemInfo> bag(1);
        bag[0].itemid = 8;
        bag[0].itemcount = count;
        world.data().bag->SaveEquipList(&bag);
    }
    // The list is cleared first so that cases in a loop do not stack. A negative level stops after
    // that and leaves the heroine not owned.
    void Heroine(int level) {
        world.data().character->itemList.clear();
        if (level < 0) return;
        OrviDataCharacterItem h;
        h.ID = HEROINE;
        h.level = level;
        world.data().character->itemList.push_back(h);
    }
    // The next frames of the game server hold `count` background changes.
    bool Sent(size_t count) {
        return RunUntil([&] { return SceneIds().size() >= count; }, 2);
    }
    // Empty both for a tip that was never built and for one that is hidden, so an expected empty
    // string means that no tip is on screen.
    std::string TipText() const {
        OrviUiTipPage* tip = world.tip->tipPage.get();
        return tip && tip->tipText && Shown(tip->object()) ? tip->tipText->text() : std::string();
    }
    static std::string Preview(int n) { return "pv_" + std::to_string(n); }
    static std::vector<std::string> Voices(int n) {
        return {"v_" + std::to_string(n) + "_1", "v_" + std::to_string(n) + "_2"};
    }
};

// The order is flowers, then price, then money. A flower cost applies only when the bag holds at
// least itemnum: with a need of 3, 2 flowers fall through to the price of 50, while 3 or 5 show
// the need, 3, and not the count held. When no cost applies the button is hidden.
TEST_F(Wardrobe, BuyButtonShowsTheFirstCostThatApplies) {
    // The rows get their currency icon through this shared hook. The texture takes the requested
    // name, so the sprite's name later tells which currency was picked.
    OrviUiShopPictures::Current().iconSmall = [this](std::string_view name) {
        return world.app.assets().AddTexture(std::string(name));
    };
    struct Case {
        const char* what;
        int itemid, itemnum, price, money, owned;
        const char* icon;  // null: no buy button
        const char* amount;
    };
    const Case cases[] = {
        {"flowers below the need", 8, 3, 50, 0, 2, "水晶", "50"},
        {"flowers at the need", 8, 3, 50, 0, 3, "小花花", "3"},
        {"flowers above the need", 8, 3, 50, 0, 5, "小花花", "3"},
        {"no flower item", 0, 3, 50, 0, 9, "水晶", "50"},
        {"flowers short, gold next", 8, 3, 0, 200, 1, "金币", "200"},
        {"diamonds before gold", 0, 0, 40, 200, 0, "水晶", "40"},
        {"flowers short, nothing else", 8, 3, 0, 0, 2, nullptr, ""},
        {"no cost", 0, 0, 0, 0, 0, nullptr, ""},
    };
    OrviUiCompanyWardrobeItem& row = Row(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flowers(c.owned);
        D::OrviWardrobe w = Outfit(1);
        w.itemid = c.itemid;
        w.itemnum = c.itemnum;
        w.price = c.price;
        w.money = c.money;
        row.SetData(&w);
        EXPECT_FALSE(Shown(row.lockText));
        EXPECT_FALSE(Shown(row.useBtn));
        ASSERT_EQ(Shown(row.buyBtn), c.icon != nullptr);
        if (!c.icon) continue;
        ASSERT_TRUE(row.buyBtnIcon->sprite());
        EXPECT_EQ(row.buyBtnIcon->sprite()->name, c.icon);
        EXPECT_EQ(row.buyBtnText->text(), c.amount);
    }
    // The hook is shared state and its lambda holds this fixture, so it must be emptied before the
    // fixture is destroyed.
    OrviUiShopPictures::Current() = {};
}

// The lock compares the heroine's level with unlocklevel 10: 9 is locked and 10 is not, and a
// heroine who is not owned is locked too.
TEST_F(Wardrobe, LevelLockAndOwnership) {
    struct Case {
        const char* what;
        int heroineLevel;  // -1: not owned
        bool owned;
        int indexBg;
        bool lock, buy, use, inUse;
    };
    const Case cases[] = {
        {"heroine not owned", -1, false, 0, true, false, false, false},
        {"heroine below the level", 9, false, 0, true, false, false, false},
        {"heroine at the level", 10, false, 0, false, false, false, false},
        {"owned, another in use", 10, true, 2, false, false, true, false},
        {"owned and in use", 10, true, 1, false, false, false, true},
    };
    OrviUiCompanyWardrobeItem& row = Row(0);
    D::OrviWardrobe w = Outfit(1);
    w.unlocklevel = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heroine(c.heroineLevel);
        Own(c.owned ? std::vector<int>{1} : std::vector<int>{});
        // An owned outfit shows either the use button or the in-use icon, depending on whether
        // this id equals its own id, 1.
        world.data().role->indexBgID = c.indexBg;
        row.SetData(&w);
        // The text is filled in even when the lock is hidden, so it is expected in every case.
        EXPECT_EQ(row.lockText->text(), "女主等级达到10级解锁");
        EXPECT_EQ(Shown(row.lockText), c.lock);
        EXPECT_EQ(Shown(row.buyBtn), c.buy);
        EXPECT_EQ(Shown(row.useBtn), c.use);
        EXPECT_EQ(Shown(row.usingIcon), c.inUse);
    }
}

class SevenOutfits : public Wardrobe {
protected:
    // SetUp of the base reads outfitCount to build the table and the files, so it must be set in
    // the constructor, which runs before.
    SevenOutfits() { outfitCount = 7; }
};

TEST_F(SevenOutfits, RowsSitThreeToALineAndTheContentGrows) {
    ASSERT_EQ(page->itemList.size(), 7u);
    const float w = Row(0).GetWidth(), h = Row(0).GetHeight() + 10;
    ASSERT_GT(w, 0);
    // Half the width less half a row is where the middle column starts; one row and one gap of 10
    // further left is the first. With a scrollWidth of 620 and w of 200 the columns start at 0,
    // 210 and 420.
    const float x0 = page->scrollWidth * 0.5f - w - w * 0.5f - 10;
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const plat::Vec3 at = plat::RectTransform::Of(Row(i).object())->localPosition();
        EXPECT_FLOAT_EQ(at.x, x0 + static_cast<float>(i % 3) * (10 + w));
        // Integer division gives the line: rows 0 to 2 sit at 0, rows 3 to 5 one step down, and
        // row 6 alone on the third line.
        EXPECT_FLOAT_EQ(at.y, -static_cast<float>(i / 3) * h);
        EXPECT_EQ(Row(i).GetVideoID(), static_cast<int>(i) + 1) << "table order";
    }
    plat::RectTransform* content = page->itemScroll->Content();
    // The content height proves growth only if three lines are taller than the visible area.
    ASSERT_GT(3 * h, page->scrollHeight);
    EXPECT_FLOAT_EQ(content->height(), 3 * h);
    EXPECT_FLOAT_EQ(content->width(), page->scrollWidth);
    // Scrolled away, each opening starts at the top again.
    const plat::Vec3 top = content->localPosition();
    OpenPage();
    content->SetLocalPosition(top.x, top.y + 200, 0);
    world.ui->CloseUi(P::WARDROBE);
    OpenPage();
    EXPECT_FLOAT_EQ(content->localPosition().y, top.y);
}

TEST_F(Wardrobe, ASecondTapWithinTheIntervalOnlySounds) {
    Fetch({Preview(1), Preview(2)}, {});
    OpenPage();
    ASSERT_EQ(page->GetCurrentItem(), nullptr) << "no outfit is the home background";
    Row(0).itemBtn->onClick();
    // 0.2 s is inside the 0.5 s lock. The later 0.31 s makes 0.51 s since the accepted tap, so the
    // refused tap in between must not have restarted the lock.
    world.app.Frame(0.2);
    Row(1).itemBtn->onClick();
    EXPECT_EQ(page->GetCurrentItem(), &Row(0));
    EXPECT_EQ(Playing(), LocalVideo(Preview(1)));
    EXPECT_EQ(Row(0).itemImg->sprite()->name, "orvi_wardrobe_card_on");
    EXPECT_EQ(Row(1).itemImg->sprite()->name, "orvi_wardrobe_card");

    world.app.Frame(0.31);
    Row(1).itemBtn->onClick();
    EXPECT_EQ(page->GetCurrentItem(), &Row(1)) << "the lock ended after the interval";
    EXPECT_EQ(Playing(), LocalVideo(Preview(2)));
    EXPECT_EQ(Row(0).itemImg->sprite()->name, "orvi_wardrobe_card");
    EXPECT_EQ(Row(1).itemImg->sprite()->name, "orvi_wardrobe_card_on");
}

TEST_F(Wardrobe, APreviewNotOnTheDeviceIsFetchedThenPlayed) {
    OpenPage();
    Row(2).itemBtn->onClick();
    EXPECT_TRUE(Shown(world.ui->loadingRes->object()));
    EXPECT_EQ(Playing(), "");
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    // Checked by itself first, since an empty path would equal that of an unset player in the next
    // comparison.
    EXPECT_FALSE(LocalVideo(Preview(3)).empty());
    EXPECT_EQ(Playing(), LocalVideo(Preview(3)));
}

TEST_F(Wardrobe, OpeningShowsTheHomeBackgroundOutfit) {
    Fetch({Preview(1), Preview(2), Preview(3)}, {});
    world.data().role->indexBgID = 3;
    OpenPage();
    EXPECT_EQ(page->GetCurrentItem(), &Row(2));
    EXPECT_EQ(Playing(), LocalVideo(Preview(3)));

    world.ui->CloseUi(P::WARDROBE);
    EXPECT_EQ(page->GetCurrentItem(), nullptr);
    EXPECT_EQ(Playing(), "") << "closing stops the player";
    // No outfit has id 42. The first row's preview then plays without that row becoming the
    // current one.
    world.data().role->indexBgID = 42;
    world.app.Frame(1);
    OpenPage();
    EXPECT_EQ(page->GetCurrentItem(), nullptr) << "no row matches: nothing selected";
    EXPECT_EQ(Playing(), LocalVideo(Preview(1)));
}

TEST_F(Wardrobe, VoiceButtonsPlayTheSelectedOutfitsVoices) {
    // Buttons 0 and 1 play audio1 and audio2 of the current outfit, and button 2 stands for a
    // voice that Outfit leaves empty. The clips are fetched beforehand so that each press can be
    // checked at once.
    Fetch({Preview(1)}, Voices(1));
    OpenPage();
    plat::AudioSource& source = *page->audioSource;
    page->audioBtn0->onClick();
    EXPECT_FALSE(source.clip()) << "no selection: silence";
    Row(0).itemBtn->onClick();
    page->audioBtn0->onClick();
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name, "v_1_1");
    EXPECT_TRUE(source.IsPlaying());
    page->audioBtn1->onClick();
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name, "v_1_2") << "the second voice replaces the first";
    page->audioBtn2->onClick();
    EXPECT_EQ(source.clip()->name, "v_1_2") << "an empty voice plays nothing";
    world.ui->CloseUi(P::WARDROBE);
    EXPECT_FALSE(source.clip());
    EXPECT_FALSE(source.IsPlaying());
}

class FourOutfits : public Wardrobe {
protected:
    FourOutfits() { outfitCount = 4; }
};

// The preview and the background change wait separately, each for its own files. With only bg_2
// missing, pv_2 plays at once and the request for 2 goes out after the download; with only pv_3
// and its voices missing, the request goes first and the preview follows.
TEST_F(FourOutfits, UseFetchesWhatIsMissingAndThenChangesTheBackground) {
    struct Case {
        const char* what;
        bool previewLocal, backgroundLocal;
        bool overlay, sentAtOnce, playsAtOnce;
    };
    const Case cases[] = {
        {"all on the device", true, true, false, true, true},
        {"background missing", true, false, true, false, true},
        {"preview and voices missing", false, true, true, true, false},
        {"everything missing", false, false, true, false, false},
    };
    Own({1, 2, 3, 4});
    // Each case takes the next outfit, because files fetched for one case stay on the device for
    // the rest of the test.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        if (c.previewLocal) Fetch({Preview(n)}, Voices(n));
        if (c.backgroundLocal) Fetch({"bg_" + std::to_string(n)}, {});
        OpenPage();
        const size_t before = SceneIds().size();
        OrviUiCompanyWardrobeItem& row = Row(static_cast<size_t>(n - 1));
        ASSERT_TRUE(Shown(row.useBtn));
        row.useBtn->onClick();
        EXPECT_EQ(Shown(world.ui->loadingRes->object()), c.overlay);
        // Two empty strings would compare equal, so the second condition makes a missing file
        // count as not playing.
        EXPECT_EQ(Playing() == LocalVideo(Preview(n)) && !Playing().empty(), c.playsAtOnce);
        if (c.sentAtOnce)
            EXPECT_TRUE(Sent(before + 1));
        else
            EXPECT_TRUE(game.Quiet(game.Received())) << "nothing sent before the download";
        EXPECT_EQ(SceneIds().size(), before + (c.sentAtOnce ? 1 : 0));
        ASSERT_TRUE(RunUntil([&] { return Idle(); }));
        // Idle looks at the downloads only, so the arrival of the request at the game server is
        // waited for separately.
        ASSERT_TRUE(Sent(before + 1));
        EXPECT_EQ(SceneIds().back(), n);
        // A stretch without new traffic rules out a duplicate; the count alone could be read
        // before a second request arrives.
        EXPECT_TRUE(game.Quiet(game.Received())) << "sent once";
        EXPECT_EQ(SceneIds().size(), before + 1);
        EXPECT_EQ(Playing(), LocalVideo(Preview(n)));
        for (const std::string& v : {Preview(n), "bg_" + std::to_string(n)}) EXPECT_FALSE(LocalVideo(v).empty()) << v;
        for (const std::string& v : Voices(n)) EXPECT_TRUE(resources->load->CheckResources(v)) << v;
        EXPECT_EQ(page->loadBgVideoID, 0);
        EXPECT_EQ(page->loadWardrobeVideo, "");
        world.ui->CloseUi(P::WARDROBE);
        // A full second outlasts the 0.5 s selection lock before the next case opens the page.
        world.app.Frame(1);
    }
}

TEST_F(Wardrobe, AFailedBackgroundDownloadChangesNothing) {
    server->FailWithStatus("/VideoCS/bg_2.mp4", 404);
    Own({2});
    Fetch({Preview(2)}, Voices(2));
    OpenPage();
    Row(1).useBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    world.app.Frame(0.1);
    EXPECT_TRUE(game.Quiet(game.Received()));
    EXPECT_EQ(SceneIds(), std::vector<int>{});
    EXPECT_EQ(Playing(), LocalVideo(Preview(2))) << "the preview goes on";
    EXPECT_TRUE(page->videoPlayer->videoPlayer->IsPlaying());
}

TEST_F(Wardrobe, LeavingThePageDuringTheUseDownloadSendsNothingLater) {
    enum class Leave { BACK_BUTTON, CLOSE_ALL, DESTROYED };
    for (Leave leave : {Leave::BACK_BUTTON, Leave::CLOSE_ALL, Leave::DESTROYED}) {
        SCOPED_TRACE(static_cast<int>(leave));
        // The enum values 0 to 2 give outfits 1 to 3, so each way of leaving has a background file
        // that is not yet on the device.
        const int n = static_cast<int>(leave) + 1;
        const std::string bg = "/VideoCS/bg_" + std::to_string(n) + ".mp4";
        // The server keeps the reply back so that the page is left with the download under way;
        // RequestCount below tells that the request has arrived.
        server->Hold(bg);
        Own({n});
        Fetch({Preview(n)}, Voices(n));
        OpenPage();
        Row(static_cast<size_t>(n - 1)).useBtn->onClick();
        ASSERT_TRUE(RunUntil([&] { return server->RequestCount(bg) > 0; }));
        if (leave == Leave::BACK_BUTTON)
            page->backBtn->onClick();
        else if (leave == Leave::CLOSE_ALL)
            world.ui->CloseAll();
        else
            page->object()->Destroy();
        server->Release(bg);
        RunUntil([&] { return !mgr->IsHaveRequest(); });
        // 20 frames of 40 ms are 0.8 s, which gives a late callback time to send and also outlasts
        // the 0.5 s selection lock before the next round.
        for (int i = 0; i < 20; ++i) world.app.Frame(0.04);
        EXPECT_TRUE(game.Quiet(game.Received()));
        EXPECT_EQ(SceneIds(), std::vector<int>{});
        // page is a plain pointer and dangles once its object is destroyed, so this case comes
        // last and leaves before the checks that use it.
        if (leave == Leave::DESTROYED) {
            EXPECT_FALSE(world.ui->wardrobe);
            break;
        }
        EXPECT_FALSE(page->IsOpen());
        EXPECT_EQ(Playing(), "");
        // The back button makes INDEX the current page, while CloseAll closes the wardrobe but
        // leaves uiPage as it was.
        EXPECT_EQ(world.ui->uiPage, leave == Leave::BACK_BUTTON ? P::INDEX : P::WARDROBE);
    }
}

TEST_F(Wardrobe, UnlockSendsTheOutfitAndARefusalIsWordedOnlyOnItsPage) {
    Flowers(0);
    OpenPage();
    ASSERT_TRUE(Shown(Row(1).buyBtn));
    Row(1).buyBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return !game.All<CS_UnlockClothes>().empty(); }, 2));
    EXPECT_EQ(game.All<CS_UnlockClothes>().at(0).clothid, 2);

    world.ui->CompanyWardrobeOpen();
    ASSERT_TRUE(world.ui->companyWardrobe);
    struct Case {
        P current;
        const char* tip;
    };
    const Case cases[] = {
        {P::WARDROBE, "衣橱解鎖失敗：价格错误"}, {P::COMPANY, "衣橱解鎖失敗：价格错误"}, {P::INDEX, ""}};
    CommandOrvi& command = *CommandOrvi::Of(*Kelvaro::commandMgr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        // A tip left from the case before would hide a missing one, and would fail the case that
        // expects none.
        world.tip->Close();
        world.ui->uiPage = c.current;
        SC_UnlockClothes reply;
        reply.result = -7;
        command.RtUnlockWardrobe(reply);
        EXPECT_EQ(TipText(), c.tip);
    }
    world.tip->Close();
    // Granted: the new-outfit reply refreshes both wardrobes.
    SC_AddClothes added;
    // The reply names outfit 2, so the row at index 1 changes in both lists without the test
    // reopening either of them.
    added.clothesList = {2};
    command.RtAddWardrobe(added);
    EXPECT_TRUE(Shown(Row(1).useBtn));
    EXPECT_FALSE(Shown(Row(1).buyBtn));
    EXPECT_TRUE(Shown(world.ui->companyWardrobe->itemList.at(1)->useBtn));
}

TEST_F(Wardrobe, CompanyPanelPlaysOnTheHeroinePanelAndClosesByItsButton) {
    Fetch({Preview(1)}, {});
    world.ui->CompanyWardrobeOpen();
    ASSERT_TRUE(world.ui->companyWardrobe);
    OrviUiCompanyWardrobe& panel = *world.ui->companyWardrobe;
    EXPECT_TRUE(panel.IsOpen());
    ASSERT_EQ(panel.itemList.size(), 3u);
    std::vector<std::string> played;
    // Set after the panel has opened, so played holds only what the tap brings. The hook receives
    // the preview's name, not a local path.
    panel.playWardrobeVideoFun = [&](const std::string& name) { played.push_back(name); };
    EXPECT_EQ(panel.GetVideoItem(), panel.itemList[0].get()) << "no outfit in use: the first, unselected";
    EXPECT_EQ(panel.GetCurrentItem(), nullptr);
    panel.itemList[0]->itemBtn->onClick();
    EXPECT_EQ(played, std::vector<std::string>{Preview(1)});
    EXPECT_EQ(panel.GetCurrentItem(), panel.itemList[0].get());
    EXPECT_TRUE(panel.IsSelectLocked());
    panel.closeBtn->onClick();
    EXPECT_FALSE(panel.IsOpen());
    // Closing drops the selection and the lock together. The test has run no frame since the tap,
    // so the lock cannot have ended by time.
    EXPECT_EQ(panel.GetCurrentItem(), nullptr);
    EXPECT_FALSE(panel.IsSelectLocked());
    world.ui->CompanyWardrobeOpen();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(world.ui->companyWardrobe.get(), &panel) << "built once";
}

}  // namespace
