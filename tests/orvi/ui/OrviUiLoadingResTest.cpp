/*
 * Runs the download overlay against real download managers and a local server, and checks what it
 * asks, shows, stores and reports. The fixture builds a temporary data folder, a table of three
 * videos and the packed overlay under the screen root. A test then calls LoadingRes, which
 * completes at once if nothing is missing, asks through the tip page when off Wi-Fi, or downloads
 * straight away, and reports through counted callbacks. Frames use a fake clock while the server
 * answers in real time, so tests wait with RunUntil; in each frame the root step records the
 * progress text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiLoadingResNormal.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Reachability.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using orviuitest::OrviUiWorld;
using List = std::vector<std::string>;
using Normal = OrviUiLoadingResNormal;

TEST(OrviUiLoadingResText, PercentageAndSizeQuestion) {
    struct Case {
        float p;
        const char* text;
    };
    const Case cases[] = {
        {0, "正在加載：0%"},
        {0.123456f, "正在加載：12.34%"},
        {0.5f, "正在加載：50%"},
        {1, "正在加載：100%"},
        {0.05f, "正在加載：5%"},
        {1.0f / 3, "正在加載：33.33%"},
        {0.999999f, "正在加載：99.99%"},
    };
    for (const Case& c : cases) EXPECT_EQ(Normal::ProgressText(c.p), c.text) << c.p;
    EXPECT_EQ(OrviUiLoadingRes::AskText(12.5f), "需要下载12.5MB资源，是否下载？");
    EXPECT_EQ(OrviUiLoadingRes::AskText(3), "需要下载3MB资源，是否下载？");
    EXPECT_EQ(OrviUiLoadingRes::AskText(0.1f), "需要下载0.1MB资源，是否下载？");
    // A float sum of sizes prints as its seven significant digits.
    EXPECT_EQ(OrviUiLoadingRes::AskText(0.005f + 0.005f), "需要下载0.01MB资源，是否下载？");
    // In float this sum lies slightly above 0.9, at about 0.90000004; seven significant digits
    // hide the difference.
    EXPECT_EQ(OrviUiLoadingRes::AskText(0.3f + 0.6f), "需要下载0.9MB资源，是否下载？");
    // Seven digits turn the value into 1.234568e8, which must be written out in full as 123456800
    // and not with an exponent.
    EXPECT_EQ(OrviUiLoadingRes::AskText(123456789.0f), "需要下载123456800MB资源，是否下载？");
}

// The Orvi screens with the packed download overlay, the download managers
// on temporary data, and a local resource server with the videos v1, v2, v3
// (sizes 10, 2 and 0.5 MB in the table).
class OrviUiLoadingResTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = orvimedia::MakeTempDir("orviload");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        // Points the data at the temporary folder before either manager's Init runs, so downloads
        // and stored versions stay out of other data.
        prefs = orvimedia::UseDataDirs(dir, dm);

        resources = managers.AddComponent<ResourcesMgr>();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        resources->Init();
        mgr = managers.AddComponent<LoadingMgr>();
        Kelvaro::loadingMgr = plat::RefOf(mgr);
        mgr->Init();

        const std::string serverRoot = (dir / "server").string();
        const float sizes[] = {10, 2, 0.5f};
        std::vector<ConfigOrvi::D::OrviVideo> rows;
        const char* const names[] = {"v1", "v2", "v3"};
        for (int i = 1; i <= 3; ++i) {
            const std::string name = names[i - 1];
            // The three bodies are 4000 bytes of 'b', 'c' and 'd', so the files differ in content
            // but not in length.
            const std::string body(4000, static_cast<char>('a' + i));
            plat::Files::MakeDirs(serverRoot + "/VideoCS");
            plat::Files::WriteAtomic(serverRoot + "/VideoCS/" + name + ".mp4", body);
            ConfigOrvi::D::OrviVideo row;
            row.gid = 2;
            row.id = i;
            row.name = name;
            // This is the figure in MB that the size question adds up; realsize below is the
            // number of bytes really served. The question can therefore speak of 10 MB while the
            // test moves 4000 bytes.
            row.size = sizes[i - 1];
            row.version = 1;
            row.realsize = static_cast<int>(body.size());
            rows.push_back(row);
        }
        world.config().videoInfo.Data = rows;
        server = std::make_unique<testbench::ResourceServer>(serverRoot);
        ASSERT_GT(server->port(), 0);
        dm.loading->SaveResourcesAddress(server->Url("/"));

        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        ASSERT_TRUE(world.UseTemplate("orvi_ui_loading_res")) << world.lastError;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        overlay = obj->GetComponent<OrviUiLoadingRes>();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->normal);
        // Through this reference the root's CloseAll reaches the overlay.
        world.ui->loadingRes = plat::RefOf(overlay);
        overlay->Init();
        // Counters and not flags, so that a callback that runs twice is noticed.
        overlay->loadingCompleteFun = [this] { ++complete; };
        overlay->loadingFailFun = [this] { ++fail; };
        overlay->loadingStartFun = [this] { ++started; };
        // The game passes the frame time down before the frame's tasks run.
        plat::FrameLoop::Current().SetRootStep([this](float now) {
            world.ui->Run(now);
            // Notes the text only while the overlay and its progress view are open, and skips
            // repeats, so each entry in shown is a change of the text.
            if (overlay->normal && overlay->normal->IsOpen() && overlay->object()->activeSelf()) {
                std::string text = overlay->normal->progressText->text();
                if (shown.empty() || shown.back() != text) shown.push_back(text);
            }
        });
    }
    void TearDown() override {
        // The step captures this fixture, and the frame loop may outlive it, so the step has to be
        // removed first.
        plat::FrameLoop::Current().SetRootStep({});
        // Reachability is set globally and several tests change it; the Wi-Fi tests rely on
        // finding LocalNetwork.
        plat::SetReachability(plat::Reachability::LocalNetwork);
        server.reset();
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            // The data manager holds a plain pointer to the preferences owned by this fixture, so
            // it is cleared before they are destroyed.
            Kelvaro::dataMgr->prefs = nullptr;
        }
        // With an error code a failed removal is ignored and does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Frames of 1/60 s on the fake clock, with a short real pause for the
    // local server, until pred holds; false after a few seconds of real time.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        // The limit is measured in real time because the frame clock is fake and says nothing
        // about how long the server takes.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so a result that is already there
        // returns without running one.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool Shown() const { return overlay->object()->activeSelf(); }
    // Returns an empty string when no tip is open, so callers need no null check of their own.
    std::string TipText() const {
        OrviUiTipPage* page = world.tip->tipPage.get();
        return page && page->tipText ? page->tipText->text() : std::string();
    }
    bool Stored(const std::string& name) const {
        return plat::Files::Exists(plat::Files::Join(plat::Files::DataDir(), name + ".mp4"));
    }
    // Counts requests whose path begins with the video folder, so anything else asked of the
    // server does not disturb the totals.
    size_t VideoRequests() const {
        size_t n = 0;
        for (const auto& r : server->Requests())
            if (r.path.rfind("/VideoCS/", 0) == 0) ++n;
        return n;
    }

    OrviUiWorld world;
    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    plat::Object managers{"managers"};
    // Both managers are owned by the managers object; these pointers only borrow them.
    ResourcesMgr* resources = nullptr;
    LoadingMgr* mgr = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
    OrviUiLoadingRes* overlay = nullptr;
    int complete = 0, fail = 0, started = 0;
    std::vector<std::string> shown;
};

TEST_F(OrviUiLoadingResTest, AfterInitTheOverlayIsHiddenAtZero) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(overlay->normal->IsOpen());
    EXPECT_EQ(overlay->normal->progressText->text(), "正在加載：0%");
    EXPECT_EQ(overlay->normal->progressBar->fillAmount(), 0.0f);
}

TEST_F(OrviUiLoadingResTest, NothingMissingCompletesAtOnceWithoutTipOrProgress) {
    // Off Wi-Fi a missing file would bring up the size question, so the absence of a tip also
    // shows that nothing was counted as missing.
    plat::SetReachability(plat::Reachability::Mobile);
    // v1 stored at its version; nothing at all asked for.
    prefs->SetInt("v1", 1);
    // No file is written here: a registered path and a stored version equal to the row's version 1
    // are enough for v1 to count as present.
    resources->load->SaveVideo("v1", plat::Files::Join(plat::Files::DataDir(), "v1.mp4"));
    const List lists[] = {List{"v1"}, List{}};
    for (const List& videos : lists) {
        complete = 0;
        overlay->LoadingRes(videos, {}, {}, true);
        // No frame has run yet, so the callback must have come from inside LoadingRes itself.
        EXPECT_EQ(complete, 1);
        EXPECT_EQ(fail, 0);
        EXPECT_EQ(started, 0);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(world.tip->tipPage);
    }
    Frames(5);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(VideoRequests(), 0u);
}

TEST_F(OrviUiLoadingResTest, OnWifiTheProgressCountsAThirdPerFileTo100) {
    for (const char* name : {"/VideoCS/v1.mp4", "/VideoCS/v2.mp4", "/VideoCS/v3.mp4"}) server->SlowBody(name, 500, 3);
    overlay->LoadingRes({"v1", "v2", "v3"}, {}, {}, true);
    EXPECT_FALSE(world.tip->tipPage);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(overlay->normal->IsOpen());
    EXPECT_FLOAT_EQ(overlay->loadingCount, 3);
    // The text it opens with; the worker may be past it by the first frame.
    shown.push_back(overlay->normal->progressText->text());
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(fail, 0);
    for (const char* name : {"v1", "v2", "v3"}) EXPECT_TRUE(Stored(name)) << name;

    // Each shown text is the one of a larger share, and the whole of each
    // file adds a third.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "正在加載：0%");
    float last = -1;
    for (const std::string& text : shown) {
        const std::string prefix = Normal::PROGRESS_PREFIX;
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        ASSERT_EQ(text.back(), '%') << text;
        // Cuts off the prefix and the percent sign, leaving for example 33.33 to compare with the
        // value before it.
        const float value = std::stof(text.substr(prefix.size(), text.size() - prefix.size() - 1));
        EXPECT_GE(value, last) << ::testing::PrintToString(shown);
        last = value;
    }
    // A text that was not shown gets the index shown.size(). The chain below, ending in whole <
    // size, therefore proves that all three texts appeared, and in this order.
    auto at = [&](const char* text) { return std::find(shown.begin(), shown.end(), text) - shown.begin(); };
    const auto third = at("正在加載：33.33%"), twoThirds = at("正在加載：66.66%"), whole = at("正在加載：100%");
    EXPECT_LT(third, twoThirds) << ::testing::PrintToString(shown);
    EXPECT_LT(twoThirds, whole) << ::testing::PrintToString(shown);
    EXPECT_LT(whole, static_cast<long>(shown.size())) << ::testing::PrintToString(shown);
    // Slow bodies show shares between the files' ends too.
    EXPECT_GT(shown.size(), 4u) << ::testing::PrintToString(shown);

    // Closed on completion; the next call starts again at zero.
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(overlay->normal->IsOpen());
    EXPECT_TRUE(overlay->videoList.empty());
    EXPECT_TRUE(overlay->isTip);
}

// The question adds up the table's sizes, 10 + 2 + 0.5 = 12.5. The start callback and the requests
// have to wait for the OK click.
TEST_F(OrviUiLoadingResTest, OffWifiAsksWithTheSizeAndOkDownloads) {
    plat::SetReachability(plat::Reachability::Mobile);
    overlay->LoadingRes({"v1", "v2", "v3"}, {}, {}, true);
    ASSERT_TRUE(world.tip->tipPage);
    EXPECT_EQ(TipText(), "需要下载12.5MB资源，是否下载？");
    EXPECT_EQ(started, 0);
    Frames(10);
    EXPECT_EQ(VideoRequests(), 0u) << "nothing is fetched before the player agrees";
    EXPECT_EQ(complete + fail, 0);

    EXPECT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(world.tip->tipPage);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(overlay->normal->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Stored("v3"));
    EXPECT_EQ(shown.back(), "正在加載：100%");
}

// Cancel, or another tip taking the question's place (its OK then belongs
// to that tip), fails without downloading.
TEST_F(OrviUiLoadingResTest, OffWifiCancelFailsWithoutDownloading) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and receive the world as an
        // argument.
        void (*answer)(orviuitest::OrviUiWorld&);
    };
    const Case cases[] = {
        {"cancel",
         [](orviuitest::OrviUiWorld& w) { ASSERT_EQ(w.app.Click("cancelBtn"), plat::Input::Result::Clicked); }},
        {"replaced by a notice",
         [](orviuitest::OrviUiWorld& w) {
             w.tip->Open1("主界面女主形象已更換，快去看看吧！", true, true);
             ASSERT_EQ(w.app.Click("okBtn"), plat::Input::Result::Clicked);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the counts of the previous case are reset first.
        fail = complete = started = 0;
        // Having no network at all is treated like mobile data: the question still comes.
        plat::SetReachability(plat::Reachability::None);
        overlay->LoadingRes({"v2"}, {}, {}, true);
        EXPECT_EQ(TipText(), "需要下载2MB资源，是否下载？");
        c.answer(world);
        EXPECT_EQ(fail, 1);
        EXPECT_EQ(complete, 0);
        EXPECT_EQ(started, 0);
        EXPECT_FALSE(world.tip->tipPage);
        EXPECT_FALSE(Shown());
        // These extra frames would reveal a request that starts late or a second run of the fail
        // callback.
        Frames(10);
        EXPECT_EQ(VideoRequests(), 0u);
        EXPECT_EQ(fail, 1);
    }
}

// With the last argument false the overlay object is active, but its progress view stays closed
// and no question is asked, even on mobile data.
TEST_F(OrviUiLoadingResTest, OffWifiWithoutTipDownloadsAtOnceBehindAHiddenView) {
    plat::SetReachability(plat::Reachability::Mobile);
    overlay->LoadingRes({"v1"}, {}, {}, false);
    EXPECT_FALSE(world.tip->tipPage);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(overlay->normal->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(Stored("v1"));
}

TEST_F(OrviUiLoadingResTest, ANameTheTablesLackNeverLeavesTheScreenWaiting) {
    // Off Wi-Fi the size is unknown (0): the download goes on as on Wi-Fi.
    plat::SetReachability(plat::Reachability::Mobile);
    overlay->LoadingRes({"nope", "v1"}, {}, {}, true);
    EXPECT_FALSE(world.tip->tipPage);
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    // Either callback is accepted for a list with an unknown name; what counts is that exactly one
    // of them runs, so the caller is not left waiting.
    EXPECT_EQ(complete + fail, 1);
    EXPECT_FALSE(Shown());
}

// One file answered with status 500 fails the whole call, even if v1 arrives. The ten frames
// afterwards would catch a second callback.
TEST_F(OrviUiLoadingResTest, AFailedDownloadRunsTheFailCallbackOnce) {
    server->FailWithStatus("/VideoCS/v2.mp4", 500);
    overlay->LoadingRes({"v1", "v2"}, {}, {}, true);
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    Frames(10);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(complete, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Stored("v2"));
}

// Covers three ways in which an answer can come too late: the overlay closed during a download,
// closed with the question open, and replaced by a newer call.
TEST_F(OrviUiLoadingResTest, CallbacksOfAClosedOverlayNeverRun) {
    // Closed by the screen root during the download.
    server->Hold("/VideoCS/v1.mp4");
    overlay->LoadingRes({"v1"}, {}, {}, true);
    Frames(5);
    EXPECT_TRUE(Shown());
    world.ui->CloseAll();
    EXPECT_FALSE(Shown());
    server->Release("/VideoCS/v1.mp4");
    // Closing does not cancel the transfer, so the file still arrives. Waiting until it is stored
    // and no request is left gives a late callback every chance to show itself.
    ASSERT_TRUE(RunUntil([&] { return Stored("v1") && !mgr->IsHaveRequest(); }));
    Frames(10);
    EXPECT_EQ(complete + fail, 0);

    // Closed while the size question is open: its OK starts nothing.
    plat::SetReachability(plat::Reachability::Mobile);
    overlay->LoadingRes({"v2"}, {}, {}, true);
    ASSERT_TRUE(world.tip->tipPage);
    overlay->Close();
    // Close leaves the question on screen, so its OK can still be clicked and must do nothing.
    EXPECT_EQ(world.app.Click("okBtn"), plat::Input::Result::Clicked);
    Frames(10);
    // The 1 comes from the first download above; the closed question added nothing to it.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(complete + fail, 0);
    EXPECT_FALSE(Stored("v2"));

    // A second call replaces the first: only the second one answers.
    plat::SetReachability(plat::Reachability::LocalNetwork);
    server->Hold("/VideoCS/v2.mp4");
    overlay->LoadingRes({"v2"}, {}, {}, true);
    overlay->LoadingRes({"v3"}, {}, {}, true);
    EXPECT_EQ(overlay->videoList, List{"v3"});
    // The first call's file is released only after the second call has taken over, so its end must
    // not be counted for the new one. Both counters were still 0, hence exactly one completion
    // below.
    server->Release("/VideoCS/v2.mp4");
    ASSERT_TRUE(RunUntil([&] { return complete + fail > 0; }));
    Frames(10);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Stored("v3"));
}

}  // namespace
