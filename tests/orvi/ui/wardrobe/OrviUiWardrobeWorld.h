/*
 * Builds a working wardrobe screen on temporary data, so that a tap can be followed from a row
 * through the download overlay to the player and the game server. Config rows, clips and voice
 * bundles are written first, then a local server offers them, and the screens are made from their
 * templates after that. Tests tap and step frames, then read the outcome from the player's path,
 * the stored files and the recorded requests. Global managers use objects of the fixture, so
 * teardown detaches them before its members are destroyed.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"
#include "orvi/ui/wardrobe/OrviUiWardrobe.h"
#include "platform/core/FrameLoop.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

namespace wardrobetest {

using D = ConfigDefOrvi;
using namespace QuonGameProtocolClient;
using P = OrviUi::UI_PAGE;

constexpr int HEROINE = 1;
// Seconds for which a tap locks the selection; tests step the clock to either side of it.
constexpr float INTERVAL = 0.5f;

// Outfit n (1, 2, 3 ...): preview "pv_n", voices "v_n_1" and "v_n_2" (the
// other two left empty), home background "bg_n", all on the resource server.
inline D::OrviWardrobe Outfit(int n) {
    D::OrviWardrobe w;
    w.gid = 1;
    w.id = n;
    w.title = "outfit " + std::to_string(n);
    w.playvideo = "pv_" + std::to_string(n);
    w.audio1 = "v_" + std::to_string(n) + "_1";
    w.audio2 = "v_" + std::to_string(n) + "_2";
    w.price = 50;
    return w;
}

// Game 1 with the wardrobe page of the packed templates under the screen
// root, the download overlay on temporary data fetching from a local
// resource server, and a game server that records the requests.
class WardrobeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        D::OrviBase base;
        base.storyID = 1;
        base.heroineID = HEROINE;
        base.wardrobeSelectInterval = INTERVAL;
        world.config().basicInfo.Data = std::vector<D::OrviBase>{base};
        std::vector<D::OrviWardrobe> outfits;
        // Ids start at 1 while rows start at 0, so Row(2) is outfit 3.
        for (int n = 1; n <= outfitCount; ++n) outfits.push_back(Outfit(n));
        world.config().wardrobe.Data = outfits;
        ASSERT_NE(world.BuildUi(), nullptr) << world.lastError;
        for (const char* name : {"orvi_wardrobe_card", "orvi_wardrobe_card_on"}) world.app.assets().AddTexture(name);

        dir = orvimedia::MakeTempDir("orviwardrobe");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        prefs = orvimedia::UseDataDirs(dir, dm);
        orvimedia::AddDownloadManagers(managers, world.app, resources, lab, mgr);

        const std::string root = (dir / "server").string();
        plat::Files::MakeDirs(root + "/VideoCS");
        plat::Files::MakeDirs(root + "/AndroidResGG2p4");
        // One clip is encoded and then copied under each video name. The contents are therefore
        // equal, and tests can tell videos apart only by path.
        ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/clip.mp4"));
        std::vector<D::OrviVideo> videos;
        std::vector<D::OrviStoryRes> voices;
        auto video = [&](int id, const std::string& name) {
            std::filesystem::copy_file(root + "/VideoCS/clip.mp4", root + "/VideoCS/" + name + ".mp4");
            D::OrviVideo v;
            v.gid = 1;
            v.id = id;
            v.name = name;
            v.size = 0.1f;
            v.version = 1;
            v.realsize = static_cast<int>(std::filesystem::file_size(root + "/VideoCS/" + name + ".mp4"));
            videos.push_back(v);
        };
        for (int n = 1; n <= outfitCount; ++n) {
            video(n, "bg_" + std::to_string(n));
            // The offset keeps preview ids apart from background ids: outfit 2 has 2 and 102. The
            // two ranges would meet at 101 outfits.
            video(100 + n, "pv_" + std::to_string(n));
            for (int k = 1; k <= 2; ++k) {
                const std::string name = "v_" + std::to_string(n) + "_" + std::to_string(k);
                ASSERT_TRUE(testbench::BundleBuilder()
                                .Audio(name, testbench::MakeWav(2205))
                                .WriteTo(root + "/AndroidResGG2p4/" + name));
                D::OrviStoryRes res;
                res.gid = 1;
                // A running number over all outfits, so the first voice of outfit 2 gets id 3.
                res.id = static_cast<int>(voices.size()) + 1;
                res.name = name;
                res.size = 0.01f;
                res.version = 1;
                voices.push_back(res);
            }
        }
        world.config().videoInfo.Data = videos;
        world.config().storyResInfo.Data = voices;
        server = std::make_unique<testbench::ResourceServer>(root);
        ASSERT_GT(server->port(), 0);
        // The address depends on the server's port, so it can be saved only once the server is up.
        dm.loading->SaveResourcesAddress(server->Url("/"));

        std::string error;
        for (const char* name : {"orvi_ui_loading_res", "orvi_ui_wardrobe_item", "orvi_ui_wardrobe",
                                 "orvi_ui_company_wardrobe_item", "orvi_ui_company_wardrobe"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        world.ui->loadingRes = plat::RefOf(obj->GetComponent<OrviUiLoadingRes>());
        world.ui->loadingRes->Init();
        // Both templates are set before InitScreens, which makes the wardrobe page that is
        // asserted below.
        world.ui->wardrobeObj = world.app.assets().FindTemplate("orvi_ui_wardrobe");
        world.ui->companyWardrobeObj = world.app.assets().FindTemplate("orvi_ui_company_wardrobe");
        world.ui->InitScreens();
        ASSERT_TRUE(world.ui->wardrobe);
        page = world.ui->wardrobe.get();
        // The frame loop calls this with its time and so drives the UI. The lambda holds this
        // fixture, which is why TearDown removes it before anything else.
        plat::FrameLoop::Current().SetRootStep([this](float now) { world.ui->Run(now); });

        ASSERT_TRUE(game.Open());
        world.calls.clear();
    }
    void TearDown() override {
        plat::FrameLoop::Current().SetRootStep({});
        server.reset();
        // These references are static and would outlive the fixture, while the managers object
        // goes with it.
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            // dataMgr holds a plain pointer to the preferences, which this fixture owns and frees
            // after TearDown.
            Kelvaro::dataMgr->prefs = nullptr;
        }
        std::error_code ec;
        // The form with an error code does not throw when a file cannot be removed, so cleaning up
        // cannot fail a test.
        std::filesystem::remove_all(dir, ec);
    }

    // Frames of 40 ms on the fake clock, with a short real pause for the
    // local servers, until pred holds; false after a few seconds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        return orvimedia::RunUntil(world.app, pred, seconds);
    }
    // Asks both the request queue and the overlay, so that a test does not go on while one of them
    // is still finishing.
    bool Idle() { return !mgr->IsHaveRequest() && !world.ui->loadingRes->object()->activeSelf(); }

    // Fetches the files through the overlay, as a screen would.
    void Fetch(const std::vector<std::string>& videos, const std::vector<std::string>& voices) {
        // Only completion sets this, so a failed download runs into the timeout and fails the
        // assertion below.
        bool done = false;
        OrviUiLoadingRes& overlay = *world.ui->loadingRes;
        overlay.loadingStartFun.Clear();
        overlay.loadingCompleteFun = [&] { done = true; };
        overlay.loadingFailFun.Clear();
        overlay.LoadingRes(videos, voices, {}, false);
        ASSERT_TRUE(RunUntil([&] { return done; }));
        // The callback refers to the local done, so it must not stay set after this call returns.
        overlay.loadingCompleteFun.Clear();
    }

    OrviUiCompanyWardrobeItem& Row(size_t i) { return *page->itemList.at(i); }
    // The path the page's player is set to; empty when hidden or unset.
    std::string Playing() {
        MyRawImgVideoPlayer* player = page->videoPlayer.get();
        if (!player || !player->object()->activeSelf() || !player->videoPlayer) return {};
        return player->videoPlayer->url();
    }
    std::string LocalVideo(const std::string& name) {
        // A null result, for a name with no stored file, becomes an empty string. That equals
        // Playing() of an unset player, so comparisons need a check for empty as well.
        const std::string* path = resources->load->GetVideo(name);
        return path ? *path : std::string();
    }
    // Rebuilt from the whole record at each call, so within a test the count grows and callers
    // compare it with an earlier one.
    std::vector<int> SceneIds() {
        std::vector<int> out;
        for (const auto& r : game.All<CS_PlayerChangeSceneId>()) out.push_back(r.sceneid);
        return out;
    }

    int outfitCount = 3;
    // Members are destroyed in reverse order, so world outlives the managers, the server and the
    // game connection declared after it.
    orviuitest::OrviUiWorld world{1};
    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    plat::Object managers{"managers"};
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    LoadingMgr* mgr = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
    orviuitest::GameConnection game;
    // Borrowed from world.ui, which holds the page; it dangles once the page's object is
    // destroyed.
    OrviUiWardrobe* page = nullptr;
};

}  // namespace wardrobetest
