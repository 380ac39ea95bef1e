// A video skin is fetched through the download overlay from a local
// resource server before it is asked for.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobeItem.h"
#include "platform/core/FrameLoop.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/character/OrviCharacterWorld.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using chartest::CharacterWorld;
using chartest::D;
using Skin = QuonGameProtocolClient::CS_PlayerChangeSkin;

// The skins panel of CharacterWorld with the download managers on
// temporary data and the video skin "v12_3" on a local server.
class VideoSkin : public CharacterWorld {
protected:
    // The order matters: the base world comes first, then the data directory and managers, then
    // the config row and server that need them, and last the overlay and the game connection. The
    // connection opens after all of that, so message 0 in a test is the first one the panel
    // causes.
    void SetUp() override {
        CharacterWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the flag has to be
        // checked here before world is used.
        if (HasFatalFailure()) return;
        dir = orvimedia::MakeTempDir("orvichar");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        prefs = orvimedia::UseDataDirs(dir, dm);
        orvimedia::AddDownloadManagers(managers, world.app, resources, lab, mgr);

        const std::string root = (dir / "server").string();
        plat::Files::MakeDirs(root + "/VideoCS");
        ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/v12_3.mp4", "64x96", 15));
        D::OrviVideo v;
        v.gid = 2;
        v.id = 7203;
        v.name = "v12_3";
        v.size = 0.1f;
        v.version = 1;
        // The size is read from the clip just made, so the config row agrees with the bytes the
        // server hands out.
        v.realsize = static_cast<int>(std::filesystem::file_size(root + "/VideoCS/v12_3.mp4"));
        world.config().videoInfo.Data = std::vector<D::OrviVideo>{v};
        server = std::make_unique<testbench::ResourceServer>(root);
        ASSERT_GT(server->port(), 0);
        // The address holds the port, which is known only once the server runs, so it is saved
        // after the server is created.
        dm.loading->SaveResourcesAddress(server->Url("/"));

        ASSERT_TRUE(world.UseTemplate("orvi_ui_loading_res")) << world.lastError;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        world.ui->loadingRes = plat::RefOf(obj->GetComponent<OrviUiLoadingRes>());
        world.ui->loadingRes->Init();
        // The step captures this, so TearDown has to clear it before the fixture goes away.
        plat::FrameLoop::Current().SetRootStep([this](float now) { world.ui->Run(now); });
        ASSERT_TRUE(game.Open());
    }
    // The frame step goes first because it points into the fixture. The managers and the prefs
    // pointer are dropped before the base tears down the world, since prefs belongs to this
    // fixture and the global data manager must not keep a pointer to it. The null check covers a
    // SetUp that stopped early.
    void TearDown() override {
        plat::FrameLoop::Current().SetRootStep({});
        server.reset();
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            Kelvaro::dataMgr->prefs = nullptr;
        }
        // With an error code remove_all does not throw, so a directory that cannot be removed does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        CharacterWorld::TearDown();
    }

    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        return orvimedia::RunUntil(world.app, pred, seconds);
    }
    // This means idle, not success: the 404 test reaches it as well. Both parts are needed,
    // because an empty queue alone does not show that the overlay has gone.
    bool Done() { return !mgr->IsHaveRequest() && !world.ui->loadingRes->object()->activeSelf(); }
    // The row at index 2 is v12_3, after the pictures c12_1 and c12_3. The reference points into
    // itemList and is dead once the panel closes, so a test calls this again after a Close.
    OrviUiCompanyCharacterWardrobeItem& Video() {
        skins().Open(GIRL, 3);
        OrviUiCompanyCharacterWardrobeItem& item = *skins().itemList.at(2);
        EXPECT_TRUE(item.isVideoSkin);
        return item;
    }

    orviuitest::GameConnection game;
    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    plat::Object managers{"managers"};
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    LoadingMgr* mgr = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
};

TEST_F(VideoSkin, IsAskedForOnlyOnceDownloaded) {
    // The held answer keeps the download in flight, so the overlay and the silent connection can
    // be checked in the middle of it.
    server->Hold("/VideoCS/v12_3.mp4");
    Video().itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/VideoCS/v12_3.mp4") > 0; }));
    EXPECT_TRUE(world.ui->loadingRes->object()->activeSelf()) << "the overlay shows the download";
    EXPECT_TRUE(game.Quiet(0)) << "nothing before the video is here";
    server->Release("/VideoCS/v12_3.mp4");
    ASSERT_TRUE(RunUntil([&] { return Done(); }));
    // A video skin travels in idle and leaves skin empty; a picture skin does the reverse.
    EXPECT_EQ(game.Next<Skin>(0, true), "persionid=12 skin= idle=v12_3 ");
    EXPECT_TRUE(game.Quiet(1));
}

TEST_F(VideoSkin, ClosingThePanelDuringTheDownloadSendsNothingLater) {
    server->Hold("/VideoCS/v12_3.mp4");
    Video().itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/VideoCS/v12_3.mp4") > 0; }));
    // The rows are destroyed while the download runs on.
    skins().Close();
    // The closed rows are really freed before the answer arrives, so a completion that still used
    // one would touch freed memory.
    plat::Object::FreeDestroyed();
    server->Release("/VideoCS/v12_3.mp4");
    ASSERT_TRUE(RunUntil([&] { return !mgr->IsHaveRequest(); }));
    // Twenty frames of 0.04 give a late completion 0.8 seconds to send something before the
    // silence is checked.
    for (int i = 0; i < 20; ++i) world.app.Frame(0.04);
    EXPECT_TRUE(game.Quiet(0));
    // Opened again, the video is here and goes at once.
    Video().itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return Done(); }));
    // The index is still 0, since the abandoned first press sent nothing.
    EXPECT_EQ(game.Next<Skin>(0, true), "persionid=12 skin= idle=v12_3 ");
}

TEST_F(VideoSkin, FailedDownloadSendsNothing) {
    server->FailWithStatus("/VideoCS/v12_3.mp4", 404);
    Video().itemBtn->onClick();
    // A failed download also has to empty the queue and hide the overlay, or this wait would run
    // out.
    ASSERT_TRUE(RunUntil([&] { return Done(); }));
    EXPECT_TRUE(game.Quiet(0));
}

}  // namespace
