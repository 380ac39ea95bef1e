// The video gift bag's preview: fetched through the download overlay from a
// local resource server with a real mp4, played only while the page shows.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "orvi/data/OrviDataGiftDef.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "platform/core/FrameLoop.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/gift/OrviUiGiftWorld.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using namespace gifttest;

// Goods 802 is the video pack of "preview"; goods 803 a video pack without
// a video.
class OrviUiGiftVideoTest : public GiftFixture {
protected:
    // Order matters: data folders first, then the loading manager, the clip and its server, then
    // the overlay, and the home page last, when the rows and everything the preview uses are in
    // place.
    void SetUp() override {
        GiftFixture::SetUp();
        // A failed assertion inside the base `SetUp` returns only from that function, so it has to
        // be checked for here.
        if (HasFatalFailure()) return;
        dir = orvimedia::MakeTempDir("orvigift");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        prefs = orvimedia::UseDataDirs(dir, dm);
        // The video look-ups over the data folder made here.
        resources->Init();
        mgr = managers.AddComponent<LoadingMgr>();
        Kelvaro::loadingMgr = plat::RefOf(mgr);
        mgr->Init();

        const std::string root = (dir / "server").string();
        plat::Files::MakeDirs(root + "/VideoCS");
        ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/preview.mp4"));
        D::OrviVideo v;
        v.gid = 2;
        v.id = 1;
        v.name = "preview";
        v.size = 0.1f;
        v.version = 1;
        // Measured from the clip just written, so the row states the byte count the server will
        // really send.
        v.realsize = static_cast<int>(std::filesystem::file_size(root + "/VideoCS/preview.mp4"));
        world.config().videoInfo.Data = std::vector<D::OrviVideo>{v};
        // Started before its address is saved, because the URL depends on the port the server got.
        server = std::make_unique<testbench::ResourceServer>(root);
        ASSERT_GT(server->port(), 0);
        dm.loading->SaveResourcesAddress(server->Url("/"));

        std::string error;
        ASSERT_TRUE(world.UseTemplate("orvi_ui_loading_res")) << world.lastError;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        world.ui->loadingRes = plat::RefOf(obj->GetComponent<OrviUiLoadingRes>());
        world.ui->loadingRes->Init();
        // Lets the UI root advance with each frame of the loop. The step captures `this`, so
        // `TearDown` must remove it before the fixture goes.
        plat::FrameLoop::Current().SetRootStep([this](float now) { world.ui->Run(now); });

        ShopRows() = {Goods(802, 2, 120), Goods(803, 2, 10)};
        // The fourth argument names the video: 802 points at the row and file above, 803 has an
        // empty name and so nothing to fetch.
        GiftRows() = {Gift(802, OrviDataGiftDef::TYPE_VIDEO, "", "preview"),
                      Gift(803, OrviDataGiftDef::TYPE_VIDEO, "", "")};
        ASSERT_TRUE(BuildHome()) << world.lastError;
        gift->Open();
        // Plain pointers into the page tree, valid only while the home page built above exists.
        page = gift->giftVideoBag.get();
        player = page->videoPlayer.get();
        ASSERT_NE(player, nullptr);
    }
    // Takes things down from the user to the used: the frame step first, then the server and
    // managers, then the base fixture, and the data folder last. The error code overload keeps a
    // failed delete from throwing.
    void TearDown() override {
        plat::FrameLoop::Current().SetRootStep({});
        server.reset();
        Kelvaro::loadingMgr.reset();
        // `SetUp` may have stopped early, so the data manager may not exist. Its `prefs` is
        // cleared because the object belongs to this fixture.
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            Kelvaro::dataMgr->prefs = nullptr;
        }
        GiftFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        return orvimedia::RunUntil(world.app, pred, seconds);
    }
    void Frames(int n) { orvimedia::Frames(world.app, n); }
    // Both parts are needed: a shown object may not have started yet, and the player's state alone
    // does not prove that it is visible.
    bool Playing() const { return player->object()->activeSelf() && player->videoPlayer->IsPlaying(); }
    // Finished for the manager and for the screen: no request left and the overlay hidden.
    bool Settled() { return !mgr->IsHaveRequest() && !world.ui->loadingRes->object()->activeSelf(); }
    // Counted at the server, so it shows real downloads and not what the client believes it did.
    size_t Fetches() { return server->RequestCount("/VideoCS/preview.mp4"); }

    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    LoadingMgr* mgr = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
    OrviUiGiftVideoBag* page = nullptr;
    MyRawImgVideoPlayer* player = nullptr;
};

TEST_F(OrviUiGiftVideoTest, ThePreviewIsFetchedOncePlaysToItsEndAndLeavesThePage) {
    page->Open(802);
    EXPECT_FALSE(player->object()->activeSelf()) << "no player before the play button";
    // Another screen's start callback must not run for this download.
    int otherStarts = 0;
    // Set beforehand on the shared overlay, as if another screen had left it there; the count must
    // stay 0 through the download.
    world.ui->loadingRes->loadingStartFun = [&] { ++otherStarts; };
    ASSERT_EQ(Click("giftVideoBag/panel/playBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(RunUntil([&] { return Playing(); })) << "downloaded, then played";
    EXPECT_EQ(otherStarts, 0);
    EXPECT_EQ(Fetches(), 1u);
    // The player gets the address the resource look-up gives for the name, the same look-up the
    // video uses once it is on the device.
    EXPECT_EQ(player->videoPlayer->url(), *resources->load->GetVideo("preview"));
    EXPECT_FALSE(player->videoPlayer->IsLooping());

    // Allows more time than the default because the clip has to run to its end.
    ASSERT_TRUE(RunUntil([&] { return !player->object()->activeSelf(); }, 20)) << "hidden at its end";
    EXPECT_TRUE(page->IsOpen()) << "the page stays";

    // Again: from the device, at once.
    ASSERT_EQ(Click("giftVideoBag/panel/playBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(OrviUiGiftVideoTest, ClosingDuringTheDownloadPlaysNothingLater) {
    // The server holds its answer back, so the download cannot finish before the page is closed.
    server->Hold("/VideoCS/preview.mp4");
    page->Open(802);
    page->PlayBtnClick();
    // Waits until the request has reached the server; closing earlier would test a download that
    // had not begun.
    ASSERT_TRUE(RunUntil([&] { return Fetches() > 0; }));
    ASSERT_TRUE(page->IsLoading());
    page->CloseBtnClick();
    server->Release("/VideoCS/preview.mp4");
    // Lets the released download run to completion, then gives 30 more frames for any late
    // callback to start the player before checking that none did.
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    Frames(30);
    EXPECT_FALSE(player->object()->activeSelf());
    EXPECT_FALSE(player->videoPlayer->IsPlaying());

    // Opened again after its fetch, nothing plays until asked.
    page->Open(802);
    Frames(10);
    EXPECT_FALSE(Playing());
}

TEST_F(OrviUiGiftVideoTest, ClosingWhilePlayingStopsThePlayer) {
    page->Open(802);
    page->PlayBtnClick();
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    int ends = 0;
    // Counts end calls from here on. Stopping by closing must not look like the clip reaching its
    // end, so the count has to stay 0 through the 60 frames after it.
    player->endFun.Set(page->SelfRef(), [&](int64_t) { ++ends; });
    world.ui->index->Clear();  // the home page's pop-ups close
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(player->object()->activeSelf());
    EXPECT_FALSE(player->videoPlayer->IsPlaying());
    Frames(60);
    EXPECT_EQ(ends, 0) << "no end call after the close";
}

TEST_F(OrviUiGiftVideoTest, NothingToPlayOrAFailedFetch) {
    page->Open(803);
    page->PlayBtnClick();
    // A few frames give a wrongly started request time to show up before the count is checked.
    Frames(5);
    EXPECT_EQ(Fetches(), 0u) << "a pack without a video";
    EXPECT_FALSE(page->IsLoading());

    // Set before the click, so the first request for the clip already gets the 404. The failure
    // must end in the tip, with the page open and the player still hidden.
    server->FailWithStatus("/VideoCS/preview.mp4", 404);
    page->Open(802);
    page->PlayBtnClick();
    ASSERT_TRUE(RunUntil([&] { return TipText() == OrviUiGiftVideoBag::LOAD_FAIL_TEXT; }));
    EXPECT_TRUE(page->IsOpen());
    EXPECT_FALSE(player->object()->activeSelf());
}

}  // namespace
