/*
 * Runs the download manager against a local HTTP server and checks what it requests, stores and
 * reports. Items are queued with a type, name and version, and the start-up run adds names carried
 * over in the stored lists. Transfers overlap, but results are stored in queue order, and the run
 * ends in one complete or fail callback. Afterwards the tests compare the server's request log
 * with the memory cache, the preferences and the data folder, which must agree after success,
 * failure and restart alike.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "shell/DataLoadingDef.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using shelltest::ShellEnv;

// Builds the bundle in memory and returns its bytes as a string, the form in which Put and the
// server replies take a body.
std::string BundleWithText(const std::string& name, const std::string& text) {
    std::vector<uint8_t> bytes = testbench::BundleBuilder().Text(name, text).Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// A server folder with bundles a, b, c, bgm, ui_main, icons, storyconfig, the
// config table languageInfo, the dialogue config story_1 and videos op, v, v1, v2.
class DownloadTest : public ::testing::Test {
protected:
    // The environment comes first because Put writes through it. At that point there is no server
    // yet, so Fresh cannot set the address and it is saved at the end, once the port is known.
    void SetUp() override {
        serverDir = shelltest::MakeTempDir();
        serverRoot = serverDir.string();
        Fresh();
        for (const char* name : {"a", "b", "c", "bgm", "ui_main", "icons", "storyconfig", "story_1"})
            Put(std::string("AndroidResGG2p4/") + name, BundleWithText(name, std::string("text of ") + name));
        Put("AndroidConfigGG2p5/languageInfo", BundleWithText("languageInfo", R"({"Data":[]})"));
        for (const char* name : {"op", "v", "v1", "v2"})
            Put(std::string("VideoCS/") + name + ".mp4", std::string("mp4 bytes of ") + name);
        server = std::make_unique<testbench::ResourceServer>(serverRoot);
        env().dl().SaveResourcesAddress(server->Url("/"));
    }
    void TearDown() override {
        server.reset();
        env_.reset();
        std::error_code ec;
        std::filesystem::remove_all(serverDir, ec);
    }

    // A new device: empty data folder, preferences and caches.
    void Fresh() {
        // Dropped before the new one is built, so that two environments never exist at once;
        // assigning directly would construct the second while the first is still alive.
        env_.reset();
        env_ = std::make_unique<ShellEnv>();
        if (server) env().dl().SaveResourcesAddress(server->Url("/"));
    }
    ShellEnv& env() { return *env_; }

    void Put(const std::string& path, const std::string& bytes) { env().WriteFile(serverRoot + "/" + path, bytes); }

    // Request targets since this server started, in order of arrival. Fresh does not clear them,
    // so tests with several cases remember the earlier count and cut that many off the front.
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& r : server->Requests()) out.push_back(r.target);
        return out;
    }

    // Runs the start-up download until it completes or fails.
    void RunStartup() {
        // Watching starts before the download, because the complete callback can fire inside
        // StartLoading. It also begins the counts anew, which is why a test that calls this twice
        // still expects a count of 1.
        env().Watch();
        env().loading->StartLoading();
        ASSERT_TRUE(env().RunUntil([&] { return env().counts.Done(); }));
    }

    std::string Local(const std::string& name) { return plat::Files::Join(env().dataDir, name + ".mp4"); }

    std::unique_ptr<ShellEnv> env_;
    std::filesystem::path serverDir;
    std::string serverRoot;
    std::unique_ptr<testbench::ResourceServer> server;
};

// One item of each type from 1 to 7. Type 1 is fetched from the config folder and type 5 from the
// video folder with no version in its address; the other five come from the resource folder with
// ?ver= and the version.
TEST_F(DownloadTest, StartupFetchesEveryKindAtItsUrlAndStoresIt) {
    plat::Preferences& prefs = *env().prefs;
    DataLoading& dl = env().dl();
    dl.SaveLoadingInfo(1, "languageInfo", 5);
    dl.SaveLoadingInfo(2, "bgm", 12);
    dl.SaveLoadingInfo(3, "ui_main", 1);
    dl.SaveLoadingInfo(4, "story_1", 2);
    dl.SaveLoadingInfo(5, "op", 3);
    dl.SaveLoadingInfo(6, "icons", 4);
    dl.SaveLoadingInfo(7, "storyconfig", 6);
    plat::LogCapture log;
    RunStartup();

    // Several move at once, so the server may see them in any order; they
    // are stored in queue order.
    std::vector<std::string> targets = Targets();
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{
                           "/AndroidConfigGG2p5/languageInfo?ver=5",
                           "/AndroidResGG2p4/bgm?ver=12",
                           "/AndroidResGG2p4/icons?ver=4",
                           "/AndroidResGG2p4/story_1?ver=2",
                           "/AndroidResGG2p4/storyconfig?ver=6",
                           "/AndroidResGG2p4/ui_main?ver=1",
                           "/VideoCS/op.mp4",
                       }));
    // The order of storing is read from the log. "item.address" and its two spaces are 14
    // characters, so the rest of the line is the item's name; a video is recognised by its own
    // save line instead.
    std::vector<std::string> stored;
    for (const std::string& line : log.Lines()) {
        if (line.rfind("item.address  ", 0) == 0) stored.push_back(line.substr(14));
        if (line.rfind("Mp4File : ", 0) == 0 && line.find("op.mp4  save done") != std::string::npos)
            stored.push_back("op");
    }
    EXPECT_EQ(stored,
              (std::vector<std::string>{"languageInfo", "bgm", "ui_main", "story_1", "op", "icons", "storyconfig"}));
    EXPECT_EQ(env().counts.complete, 1);
    EXPECT_EQ(env().counts.fail, 0);
    std::vector<std::pair<float, float>> expected;
    // One report per stored item, from 1 of 7 up to 7 of 7.
    for (int k = 1; k <= 7; ++k) expected.emplace_back(float(k), 7.0f);
    EXPECT_EQ(env().counts.progress, expected);
    EXPECT_FALSE(env().loading->isInitLoad);
    EXPECT_FALSE(env().loading->IsHaveRequest());

    ResourcesLoad& cache = env().cache();
    ASSERT_NE(cache.GetConfig("languageInfo"), nullptr);
    EXPECT_EQ(*cache.GetConfig("languageInfo"), R"({"Data":[]})");
    EXPECT_EQ(cache.GetStoryConfig().at("story_1"), "text of story_1");
    ASSERT_NE(cache.GetResources("bgm"), nullptr);
    EXPECT_EQ(*cache.GetResources("bgm")->GetText("bgm"), "text of bgm");
    EXPECT_NE(cache.GetTemplate("ui_main"), nullptr);
    EXPECT_NE(cache.GetIconResources(), nullptr);
    EXPECT_NE(cache.GetStoryBundle(), nullptr);
    ASSERT_NE(cache.GetVideo("op"), nullptr);
    EXPECT_EQ(*cache.GetVideo("op"), Local("op"));
    EXPECT_EQ(plat::Files::ReadText(Local("op")).value_or(""), "mp4 bytes of op");

    // Versions only for resource bundles and videos, under the item's name.
    EXPECT_EQ(prefs.GetInt("bgm"), 12);
    EXPECT_EQ(prefs.GetInt("op"), 3);
    EXPECT_FALSE(prefs.HasKey("languageInfo"));
    EXPECT_FALSE(prefs.HasKey("ui_main"));
    // The lists hold only the names that a later start should carry over: the type 2 bundle and
    // the video, not the config table or the other bundle types.
    EXPECT_EQ(prefs.GetString("RESLIST"), "bgm");
    EXPECT_EQ(prefs.GetString("MP4LIST"), "op");
    EXPECT_EQ(dl.GetResourcesUrlAddress(), server->Url("/") + "AndroidConfigGG2p5");
}

TEST_F(DownloadTest, ConfigTablesAreLoggedOneLineEachUnlessAskedWhole) {
    const std::string rows = R"({"Data":[{"id":1,"text":"first row"},{"id":2,"text":"second row"}]})";
    Put("AndroidConfigGG2p5/rowInfo", BundleWithText("rowInfo", rows));
    Put("AndroidConfigGG2p5/oddInfo", BundleWithText("oddInfo", "no table"));
    // Runs a whole start-up on a new device with the given log setting and returns the lines
    // logged. The same three tables are queued each time, so the two results differ only by the
    // setting.
    auto linesOf = [&](bool whole) {
        Fresh();
        LoadingMgr::logWholeConfigs = whole;
        env().dl().SaveLoadingInfo(1, "rowInfo", 1);
        env().dl().SaveLoadingInfo(1, "languageInfo", 1);
        env().dl().SaveLoadingInfo(1, "oddInfo", 1);
        plat::LogCapture log;
        RunStartup();
        EXPECT_EQ(env().counts.complete, 1);
        return log.Lines();
    };
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };

    std::vector<std::string> brief = linesOf(false);
    EXPECT_TRUE(has(brief, "config rowInfo : 2 rows"));
    EXPECT_TRUE(has(brief, "config languageInfo : 0 rows"));
    EXPECT_TRUE(has(brief, "config oddInfo : 8 bytes, not a table"));
    // The short form must not leak row text into any line, not just into the table's own line.
    for (const std::string& line : brief) EXPECT_EQ(line.find("first row"), std::string::npos) << line;
    // Stored whole either way.
    ASSERT_NE(env().cache().GetConfig("rowInfo"), nullptr);
    EXPECT_EQ(*env().cache().GetConfig("rowInfo"), rows);

    std::vector<std::string> whole = linesOf(true);
    EXPECT_TRUE(has(whole, rows));
    EXPECT_FALSE(has(whole, "config rowInfo : 2 rows"));
    // The setting is static and would otherwise stay on for the tests that run after this one.
    LoadingMgr::logWholeConfigs = false;
}

// One device and server situation with its expected outcome: versions, lists and video files from
// an earlier start, then the items the server lists, then the requests and stored state after the
// run. Targets must be written in sorted order.
struct CarryCase {
    const char* what;
    std::map<std::string, int> versions;
    std::map<std::string, std::string> lists;
    std::vector<std::string> presentVideos;
    std::vector<DataLoadingInfo> items;
    std::vector<std::string> targets;
    std::map<std::string, int> versionsAfter;
    std::map<std::string, std::string> listsAfter;
};

// Shows how the server's list and the stored lists combine. With RESLIST "a,b" and the server
// listing a at 2, a is asked for at 2 and b at its stored 7. With version 9 stored and 5 listed,
// the bundle is fetched at 5 but the stored 9 stays.
TEST_F(DownloadTest, CarryOverAndVersions) {
    const std::vector<CarryCase> cases = {
        {"RESLIST queues only names the server did not list, at their stored version",
         {{"b", 7}},
         {{"RESLIST", "a,b"}},
         {},
         {{2, "a", 2}},
         {"/AndroidResGG2p4/a?ver=2", "/AndroidResGG2p4/b?ver=7"},
         {{"a", 2}, {"b", 7}},
         {{"RESLIST", "a,b"}}},
        {"a video at its version with its file is not fetched",
         {{"v1", 3}},
         {{"MP4LIST", "v1"}},
         {"v1"},
         {{5, "v1", 3}},
         {},
         {{"v1", 3}},
         {{"MP4LIST", "v1"}}},
        {"a newer video version is fetched and stored",
         {{"v1", 3}},
         {{"MP4LIST", "v1"}},
         {"v1"},
         {{5, "v1", 4}},
         {"/VideoCS/v1.mp4"},
         {{"v1", 4}},
         {{"MP4LIST", "v1"}}},
        {"a listed name is not added to MP4LIST twice",
         {{"v1", 1}, {"v2", 1}},
         {{"MP4LIST", "v2,v1"}},
         {},
         {{5, "v1", 2}},
         {"/VideoCS/v1.mp4", "/VideoCS/v2.mp4"},
         {{"v1", 2}, {"v2", 1}},
         {{"MP4LIST", "v2,v1"}}},
        {"a carried-over video whose file exists is accepted at start-up",
         {{"v2", 1}},
         {{"MP4LIST", "v2"}},
         {"v2"},
         {},
         {},
         {{"v2", 1}},
         {{"MP4LIST", "v2"}}},
        {"a bundle never lowers its stored version",
         {{"a", 9}},
         {},
         {},
         {{2, "a", 5}},
         {"/AndroidResGG2p4/a?ver=5"},
         {{"a", 9}},
         {{"RESLIST", "a"}}},
    };
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The state of the earlier start is written before any item is queued or the run begins,
        // as the run reads the stored lists.
        for (const auto& [k, v] : c.versions) env().prefs->SetInt(k, v);
        for (const auto& [k, v] : c.lists) env().prefs->SetString(k, v);
        // The content differs from what the server has, but a file that merely exists at the right
        // version is enough to skip the fetch.
        for (const auto& name : c.presentVideos) env().WriteFile(Local(name), "old " + name);
        for (const auto& item : c.items) env().dl().SaveLoadingInfo(item.type, item.address, item.version);
        const size_t before = server->Requests().size();
        RunStartup();
        std::vector<std::string> targets = Targets();
        targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
        std::sort(targets.begin(), targets.end());  // asked for in parallel
        EXPECT_EQ(targets, c.targets);
        EXPECT_EQ(env().counts.complete, 1);
        EXPECT_EQ(env().counts.fail, 0);
        // A run with nothing to fetch may report no progress. Where there is some, the last report
        // must have reached its total.
        if (!env().counts.progress.empty()) {
            EXPECT_EQ(env().counts.progress.back().first, env().counts.progress.back().second);
        }
        for (const auto& [k, v] : c.versionsAfter) EXPECT_EQ(env().prefs->GetInt(k), v) << k;
        for (const auto& [k, v] : c.listsAfter) EXPECT_EQ(env().prefs->GetString(k), v) << k;
        // A listed video must be known to the cache whether it was fetched or already there;
        // otherwise a skipped fetch would leave it unplayable.
        for (const auto& item : c.items) {
            if (item.type == 5 && LoadingMgr::IsAcceptableName(item.address)) {
                EXPECT_NE(env().cache().GetVideo(item.address), nullptr) << item.address;
            }
        }
        for (const auto& name : c.presentVideos) EXPECT_NE(env().cache().GetVideo(name), nullptr) << name;
    }
}

// The first run stores "a" at version 2 and puts it in RESLIST. The second start is given no
// items, yet carries "a" over and reads it from the bundles on disk, so the server's count stays
// at one.
TEST_F(DownloadTest, NextStartServesCarriedOverBundlesFromTheDiskCache) {
    env().dl().SaveLoadingInfo(2, "a", 2);
    RunStartup();
    ASSERT_EQ(Targets().size(), 1u);

    // The next start of the app: the memory cache and the manager are new, the
    // data folder stays; the server lists nothing this time.
    env().resources->load = std::make_unique<ResourcesLoad>();
    env().dl().Clear();
    env().dl().SaveResourcesAddress(server->Url("/"));
    // The manager is replaced by hand: the old component goes first, then the static reference is
    // pointed at the new one, and Init has to be called because no root does it here.
    env().root.DestroyComponent(env().loading);
    env().loading = env().root.AddComponent<LoadingMgr>();
    Kelvaro::loadingMgr = plat::RefOf(env().loading);
    env().loading->Init();
    RunStartup();

    EXPECT_EQ(Targets().size(), 1u);
    EXPECT_EQ(env().counts.complete, 1);
    ASSERT_NE(env().cache().GetResources("a"), nullptr);
    EXPECT_EQ(*env().cache().GetResources("a")->GetText("a"), "text of a");
}

enum class Breakage { NotFound, CutOff, Killed, NotABundle };

// The failing item stands between "a" and "c". Whatever goes wrong, "a" must be stored, the
// failing item must keep its state from the earlier start, and "c" must leave no trace in the
// preferences or the memory cache.
TEST_F(DownloadTest, EveryFailureLeavesVersionsListsAndFilesConsistent) {
    struct Case {
        Breakage how;
        int type;
    };
    // Seven of the eight pairs; a video has no bundle format, so that breakage is tried for
    // bundles only.
    const Case cases[] = {{Breakage::NotFound, 2},   {Breakage::CutOff, 2},   {Breakage::Killed, 2},
                          {Breakage::NotABundle, 2}, {Breakage::NotFound, 5}, {Breakage::CutOff, 5},
                          {Breakage::Killed, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("breakage " + std::to_string(int(c.how)) + " of type " + std::to_string(c.type));
        // A fresh server and device for each case.
        server.reset();
        // The NotABundle case overwrites this file in the shared server folder, so its good
        // content is written back for each case.
        Put("AndroidResGG2p4/b", BundleWithText("b", "text of b"));
        server = std::make_unique<testbench::ResourceServer>(serverRoot);
        // Called after the new server exists, so that the new environment gets its address.
        Fresh();
        const std::string failing = c.type == 5 ? "v" : "b";
        const std::string path = c.type == 5 ? "/VideoCS/v.mp4" : "/AndroidResGG2p4/b";
        // What an earlier start left: version 1 of the failing item, listed, with its file.
        env().prefs->SetInt(failing, 1);
        // The item is already in its list, which lets the checks tell an untouched list from one
        // that was written again.
        env().prefs->SetString(c.type == 5 ? "MP4LIST" : "RESLIST", failing);
        if (c.type == 5) env().WriteFile(Local("v"), "old video");

        switch (c.how) {
            case Breakage::NotFound:
                server->FailWithStatus(path, 404);
                break;
            case Breakage::CutOff:
                server->CutOffAfter(path, 5);
                break;
            case Breakage::NotABundle:
                Put(path.substr(1), "this is not a zip file");
                break;
            case Breakage::Killed:
                // Part of the body, then nothing until the server dies.
                server->StallAfter(path, 5);
                break;
        }
        env().dl().SaveLoadingInfo(2, "a", 1);
        env().dl().SaveLoadingInfo(c.type, failing, 2);
        env().dl().SaveLoadingInfo(2, "c", 1);
        env().Watch();
        // Replaces the callback set by Watch, so it has to record progress itself, with the known
        // total of 3. The first report means "a" is stored; stopping the server then breaks the
        // transfer of the stalled item.
        if (c.how == Breakage::Killed)
            env().loading->loadingProgress = [&](float current, float) {
                env().counts.progress.emplace_back(current, 3.0f);
                if (current == 1) server.reset();
            };
        env().loading->StartLoading();
        ASSERT_TRUE(env().RunUntil([&] { return env().counts.Done(); }));

        EXPECT_EQ(env().counts.fail, 1);
        EXPECT_EQ(env().counts.complete, 0);
        // Only the item before the failure is reported, and no final 3 of 3 is faked for a failed
        // run.
        EXPECT_EQ(env().counts.progress, (std::vector<std::pair<float, float>>{{1.0f, 3.0f}}));
        EXPECT_FALSE(env().loading->IsHaveRequest());
        EXPECT_EQ(env().loading->GetProgress(), 0.0f);
        // Transfers started ahead of the failure are cancelled.
        EXPECT_EQ(env().loading->http().ActiveCount(), 0u);
        // The item before the failure stays; the failing one and the rest are untouched.
        EXPECT_EQ(env().prefs->GetInt("a"), 1);
        // Still the version of the earlier start, not the 2 that was asked for, so the next start
        // will try the new version again.
        EXPECT_EQ(env().prefs->GetInt(failing), 1);
        EXPECT_FALSE(env().prefs->HasKey("c"));
        EXPECT_NE(env().cache().GetResources("a"), nullptr);
        EXPECT_FALSE(env().cache().CheckResources("c"));
        if (c.type == 5) {
            // The old file and its list entry survive, but the memory cache does not offer the
            // video, because this run did not accept it.
            EXPECT_EQ(env().prefs->GetString("MP4LIST"), "v");
            EXPECT_EQ(env().prefs->GetString("RESLIST"), "a");
            EXPECT_EQ(plat::Files::ReadText(Local("v")).value_or(""), "old video");
            EXPECT_EQ(env().cache().GetVideo("v"), nullptr);
        } else {
            // "b" was listed before the run and "a" was appended when it was stored, hence this
            // order.
            EXPECT_EQ(env().prefs->GetString("RESLIST"), "b,a");
            EXPECT_FALSE(env().cache().CheckResources("b"));
        }
    }
}

// Holding the first item back separates transfer from storing: the others may travel, but nothing
// may be stored or reported before "a" is. A failure at one item can then leave only finished
// items before it.
TEST_F(DownloadTest, LaterItemsMoveWhileAnEarlierOneIsSlowAndAreStoredAfterIt) {
    server->Hold("/AndroidResGG2p4/a");
    for (const char* name : {"a", "b", "c"}) env().dl().SaveLoadingInfo(2, name, 1);
    env().dl().SaveLoadingInfo(5, "v", 1);
    auto& counts = env().Watch();
    std::vector<std::vector<bool>> storedAtProgress;
    // Takes a snapshot at each report of which of a, b, c and v are stored. For videos the stored
    // version serves as the sign, as the bundle check does not cover them.
    env().loading->loadingProgress = [&](float current, float total) {
        counts.progress.emplace_back(current, total);
        std::vector<bool> held;
        for (const char* name : {"a", "b", "c"}) held.push_back(env().cache().CheckResources(name));
        held.push_back(env().prefs->GetInt("v") == 1);
        storedAtProgress.push_back(held);
    };
    env().loading->StartLoading();
    // The later items reach the server while "a" is held, and none of them
    // is stored before it.
    ASSERT_TRUE(env().RunUntil([&] {
        return server->RequestCount("/AndroidResGG2p4/c") == 1 && server->RequestCount("/VideoCS/v.mp4") == 1;
    }));
    // The condition is never true, so this simply runs the loop for a tenth of a second, giving
    // the later items time to arrive and be stored too early if the order were not kept.
    env().RunUntil([] { return false; }, 0.1);
    EXPECT_TRUE(counts.progress.empty());
    server->Release("/AndroidResGG2p4/a");
    ASSERT_TRUE(env().RunUntil([&] { return counts.Done(); }));
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(counts.progress,
              (std::vector<std::pair<float, float>>{{1.0f, 4.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}, {4.0f, 4.0f}}));
    // Row k has its first k entries true: each item is already stored when its own report comes,
    // and the next one is not.
    EXPECT_EQ(storedAtProgress, (std::vector<std::vector<bool>>{{true, false, false, false},
                                                                {true, true, false, false},
                                                                {true, true, true, false},
                                                                {true, true, true, true}}));
    EXPECT_EQ(env().prefs->GetString("RESLIST"), "a,b,c");
}

// With the bar closed, StartLoading calls complete before it returns and leaves the queued items
// and the carried-over "a" alone. A caller must therefore set its callbacks before starting.
TEST_F(DownloadTest, ClosedLoadingBarCompletesAtOnceWithoutRequests) {
    env().dl().SaveIsCloseLoadingBar(1);
    env().dl().SaveLoadingInfo(1, "languageInfo", 5);
    env().dl().SaveLoadingInfo(5, "op", 3);
    env().prefs->SetString("RESLIST", "a");
    env().Watch();
    env().loading->StartLoading();
    EXPECT_EQ(env().counts.complete, 1);  // inside the call
    // Some extra time in which a late request or a second complete call would show up.
    env().RunUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(env().counts.complete, 1);
    EXPECT_TRUE(env().counts.progress.empty());
    EXPECT_FALSE(env().loading->isInitLoad);
    // Remote images still know where to go.
    EXPECT_EQ(env().dl().GetResourcesUrlAddress(), server->Url("/") + "AndroidConfigGG2p5");
}

TEST_F(DownloadTest, ProgressOfAFinishedRequestReadsOneOnceThenZero) {
    for (const char* name : {"a", "b", "c"}) env().dl().SaveLoadingInfo(2, name, 1);
    // Slows "b" so that polling also meets a request that is still under way.
    server->SlowBody("/AndroidResGG2p4/b", 64, 5);
    // Polled before the task runs, as a download overlay does in its Run.
    std::vector<float> firsts;
    int pairsAtOne = 0;
    // GetProgress changes what it reports: the read that returns 1 for a finished request uses it
    // up, and the next read gives 0. Reading twice in each step makes that visible.
    env().loop.SetRootStep([&](float) {
        float first = env().loading->GetProgress();
        float second = env().loading->GetProgress();
        EXPECT_GE(first, 0.0f);
        EXPECT_LE(first, 1.0f);
        if (first == 1.0f) {
            ++pairsAtOne;
            EXPECT_EQ(second, 0.0f);
        }
        firsts.push_back(first);
    });
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    // One such pair for each of the three items. A value of 1 handed out twice would raise the
    // count, and a finish that was never shown would lower it.
    EXPECT_EQ(pairsAtOne, 3) << ::testing::PrintToString(firsts);
    EXPECT_EQ(env().loading->GetProgress(), 0.0f);
}

TEST_F(DownloadTest, VideoVersionIsStoredOnlyOnceItsFileIsWritten) {
    // The target name is taken by a folder, so the file cannot be put in place.
    plat::Files::MakeDirs(Local("op"));
    // The folder is not empty, so it cannot be cleared away with a plain delete to make room for
    // the file.
    env().WriteFile(plat::Files::Join(Local("op"), "keep"), "x");
    env().dl().SaveLoadingInfo(5, "op", 3);
    RunStartup();
    EXPECT_EQ(env().counts.fail, 1);
    // Neither the version nor the list may be written ahead of the file; with them stored, the
    // next start would count on a video that is not there.
    EXPECT_FALSE(env().prefs->HasKey("op"));
    EXPECT_FALSE(env().prefs->HasKey("MP4LIST"));
    EXPECT_EQ(env().cache().GetVideo("op"), nullptr);
    EXPECT_FALSE(env().loading->IsHaveRequest());
    // No partial file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(env().dataDir)) {
        const std::string name = entry.path().filename().string();
        // Accepts the folder op.mp4 itself and names that do not begin with it. A leftover such as
        // op.mp4.tmp.1.0 would fail.
        EXPECT_TRUE(name == "op.mp4" || name.rfind("op.mp4", 0) != 0) << name;
    }
}

// "a" is stored in the first run and "b" fails. The second run goes over the same queue without
// queuing it again, and must not fetch "a" a second time.
TEST_F(DownloadTest, RestartAfterAFailureFetchesOnlyWhatIsStillMissing) {
    server->FailWithStatus("/AndroidResGG2p4/b", 404);
    for (const char* name : {"a", "b", "c"}) env().dl().SaveLoadingInfo(2, name, 1);
    env().dl().SaveLoadingInfo(5, "v", 1);
    RunStartup();
    ASSERT_EQ(env().counts.fail, 1);
    // "c" was on its way when "b" failed: it is not stored, but a copy that
    // landed in the bundle cache serves the restart.
    EXPECT_FALSE(env().cache().CheckResources("c"));
    // Whether "c" finished in time depends on timing, so the test asks the bundle cache now; after
    // the restart it would be there in either case.
    const bool cLanded = env().loading->bundleCache().CachedVersion(server->Url("/AndroidResGG2p4/c")) == 1;

    // The start scene's restart runs the start-up download again on the same list.
    server->Clear("/AndroidResGG2p4/b");
    const size_t before = server->Requests().size();
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    std::vector<std::string> targets = Targets();
    targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
    std::sort(targets.begin(), targets.end());
    std::vector<std::string> expected = {"/AndroidResGG2p4/b?ver=1", "/VideoCS/v.mp4"};
    // Placed at index 1 to keep the list sorted, between the bundle "b" and the video.
    if (!cLanded) expected.insert(expected.begin() + 1, "/AndroidResGG2p4/c?ver=1");
    EXPECT_EQ(targets, expected);
    // Three items were left, b, c and v, and the total counts only those. A copy of "c" from the
    // bundle cache still counts as an item.
    EXPECT_EQ(env().counts.progress.back(), (std::pair<float, float>{3.0f, 3.0f}));
    EXPECT_EQ(env().prefs->GetString("RESLIST"), "a,b,c");
    EXPECT_EQ(env().prefs->GetString("MP4LIST"), "v");
}

// The text is 14 bytes long. A declared real size of 15 or 13 fails the run and stores nothing;
// only 14 keeps the file.
TEST_F(DownloadTest, OnDemandVideoIsKeptOnlyAtExactlyItsRealSize) {
    const std::string body = "mp4 bytes of v";  // what the server has
    struct Case {
        const char* what;
        int realsize;
        bool kept;
    };
    const Case cases[] = {
        {"shorter than its real size", static_cast<int>(body.size()) + 1, false},
        {"exactly its real size", static_cast<int>(body.size()), true},
        {"longer than its real size", static_cast<int>(body.size()) - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Replaces the video table with a single row. The 2 in it is the version that ends up in
        // the preferences when the video is kept.
        env().orvi->videos = {{"v", 2, 1.5f, c.realsize}};
        env().Watch();
        const std::vector<std::string> videos = {"v"};
        // Asks for videos by name and not from the start-up queue, so version and real size have
        // to come from the table.
        env().loading->StartLoading(&videos, nullptr, nullptr);
        ASSERT_TRUE(env().RunUntil([&] { return env().counts.Done(); }));
        EXPECT_EQ(env().counts.complete, c.kept ? 1 : 0);
        EXPECT_EQ(env().counts.fail, c.kept ? 0 : 1);
        // A refused video leaves no file at all, not even under its final name, and so reads as
        // empty here.
        EXPECT_EQ(plat::Files::ReadText(Local("v")).value_or(""), c.kept ? body : "");
        EXPECT_EQ(env().prefs->GetInt("v"), c.kept ? 2 : 0);
        EXPECT_EQ(env().prefs->GetString("MP4LIST"), c.kept ? "v" : "");
        EXPECT_EQ(env().cache().GetVideo("v") != nullptr, c.kept);
        EXPECT_FALSE(env().loading->IsHaveRequest());
    }
}

// Nothing but whole files whose size is the declared one is ever current;
// temporaries are gone once the run has ended.
void ExpectNothingHalfWritten(const std::string& dir) {
    std::error_code ec;
    // Walks into subfolders too, which covers the bundles. With an error code, a missing folder
    // gives an empty walk instead of an exception.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
    }
}

// The video rows come with the download: the queue's video table is read as
// soon as it is stored, before any video is asked for (also when the server
// lists it after the video), so even the first start holds a video to its
// row's real size; and every start fetches again a stored video of another
// length, whatever its version says.
TEST_F(DownloadTest, VideoRowsOfTheSameDownloadHoldVideosToTheirRealSizeAcrossARestart) {
    const std::string whole = "mp4 bytes of sample_intro, the whole file";
    const std::string path = "/VideoCS/sample_intro.mp4";
    Put("VideoCS/sample_intro.mp4", whole);
    // The table's row gives name, version and real size. The whole file is 41 bytes, so half of it
    // is 20 bytes and cannot match the row.
    Put("AndroidConfigGG2p5/videos", BundleWithText("videos", "sample_intro 4 " + std::to_string(whole.size())));
    enum class How { HonestHugeLength, HalfWithItsLength, HalfStoredBefore };
    struct Case {
        const char* what;
        How how;
    };
    const Case cases[] = {
        {"2,000,000,000 bytes with an honest length", How::HonestHugeLength},
        {"half the file with a length of half", How::HalfWithItsLength},
        {"a half file stored earlier with the current version", How::HalfStoredBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The device folder is made here and handed to each environment, so files and preferences
        // survive from one start to the next.
        const std::filesystem::path device = shelltest::MakeTempDir();
        // A start of the client on this device: the server lists the video before its table.
        auto start = [&] {
            // The previous environment is closed before another one opens the same device folder.
            env_.reset();
            env_ = std::make_unique<ShellEnv>(device);
            env().dl().SaveResourcesAddress(server->Url("/"));
            env().orvi->videoTable = "videos";
            env().dl().SaveLoadingInfo(5, "sample_intro", 4);
            env().dl().SaveLoadingInfo(1, "videos", 2);
            RunStartup();
        };
        // The server lives through all the cases, so each one counts its requests from here.
        const size_t before = server->RequestCount(path);
        if (c.how == How::HalfStoredBefore) {
            // Prepares the device as an earlier start would have left it: half a file, but with
            // the current version and a list entry. Version and existence alone would accept it;
            // only the length from the table gives it away.
            env_.reset();
            ShellEnv earlier(device);
            earlier.WriteFile(plat::Files::Join(earlier.dataDir, "sample_intro.mp4"),
                              whole.substr(0, whole.size() / 2));
            earlier.prefs->SetInt("sample_intro", 4);
            earlier.prefs->SetString("MP4LIST", "sample_intro");
            // Writes the preferences out, so that the environment opened next on this device reads
            // them.
            earlier.prefs->Flush();
        } else {
            if (c.how == How::HonestHugeLength) server->Huge(path, 2000000000);
            if (c.how == How::HalfWithItsLength) server->SetReply(path, whole.substr(0, whole.size() / 2));
            start();
            // Takes the bad reply away, so the restart below meets a normal server.
            server->Clear(path);
            EXPECT_EQ(env().counts.fail, 1);
            EXPECT_EQ(env().counts.complete, 0);
            // The table was read although the run failed, and only once, even though it is listed
            // after the video.
            EXPECT_EQ(env().orvi->videoTableReads, 1);
            EXPECT_FALSE(plat::Files::Exists(Local("sample_intro")));
            EXPECT_FALSE(env().prefs->HasKey("sample_intro"));
            EXPECT_EQ(env().prefs->GetString("MP4LIST"), "");
            EXPECT_EQ(env().cache().GetVideo("sample_intro"), nullptr);
            ExpectNothingHalfWritten(env().dataDir);
            // Refused at the announced length, long before the disk fills.
            EXPECT_LT(server->EndlessBytesSent(), 64u << 20);
        }

        // A restart against a healthy server fetches the whole file.
        start();
        EXPECT_EQ(env().counts.complete, 1);
        // Two requests where the first start failed and was repeated. Only one for the half file
        // stored earlier, where this start is the first to ask.
        EXPECT_EQ(server->RequestCount(path) - before, c.how == How::HalfStoredBefore ? 1u : 2u);
        EXPECT_EQ(plat::Files::ReadText(Local("sample_intro")).value_or(""), whole);
        EXPECT_EQ(env().prefs->GetInt("sample_intro"), 4);
        EXPECT_EQ(env().prefs->GetString("MP4LIST"), "sample_intro");
        ASSERT_NE(env().cache().GetVideo("sample_intro"), nullptr);

        // The next start finds it whole and current: nothing is fetched.
        const size_t wholeRequests = server->RequestCount(path);
        start();
        EXPECT_EQ(env().counts.complete, 1);
        EXPECT_EQ(server->RequestCount(path), wholeRequests);
        // Closed before its device folder is removed.
        env_.reset();
        std::error_code ec;
        std::filesystem::remove_all(device, ec);
    }
}

// Servers that stall, never answer, or send more or less than they declare:
// every one ends the run in the failure callback, and nothing of the item is
// stored as current.
TEST_F(DownloadTest, HostileServersEndTheRunAndStoreNothing) {
    // Silent and StallMidBody must be ended by the stall timeout and Endless by the byte limit.
    // The last two send a body of the wrong size with no declared length, so only the bytes
    // received can be compared with the real size.
    enum class How { Silent, StallMidBody, Endless, ShortNoLength, LongNoLength };
    struct Case {
        const char* what;
        How how;
        int type;
        bool withRow;  // the video has a config row (its real size is known)
    };
    const Case cases[] = {
        {"video server never answers", How::Silent, 5, false},
        {"bundle stops mid-body", How::StallMidBody, 2, false},
        {"video stops mid-body", How::StallMidBody, 5, false},
        {"endless bundle body", How::Endless, 2, false},
        {"endless video body", How::Endless, 5, false},
        {"short video without a length, at start-up", How::ShortNoLength, 5, true},
        {"long video without a length, at start-up", How::LongNoLength, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Small limits keep the test short: a transfer without data ends after 250 ms, and a body
        // may grow to 256 * 1024 = 262,144 bytes. They are set after Fresh because that call makes
        // a new manager.
        LoadingMgr::Limits limits;
        limits.stallTimeoutMs = 250;
        limits.bundleBytes = 256 * 1024;
        limits.videoBytes = 256 * 1024;
        env().loading->SetLimits(limits);
        const std::string path = c.type == 5 ? "/VideoCS/v.mp4" : "/AndroidResGG2p4/b";
        const std::string name = c.type == 5 ? "v" : "b";
        const std::string whole = "mp4 bytes of v";
        // The row declares the true 14 bytes. The short reply has 6 and the long one 28, so both
        // miss it.
        if (c.withRow) env().orvi->videos = {{"v", 1, 1.0f, static_cast<int>(whole.size())}};
        switch (c.how) {
            case How::Silent:
                server->Silent(path);
                break;
            case How::StallMidBody:
                server->StallAfter(path, 5);
                break;
            case How::Endless:
                server->Endless(path);
                break;
            case How::ShortNoLength:
                server->SetReply(path, whole.substr(0, 6));
                server->NoLength(path);
                break;
            case How::LongNoLength:
                server->SetReply(path, whole + whole);
                server->NoLength(path);
                break;
        }
        env().dl().SaveLoadingInfo(2, "a", 1);
        env().dl().SaveLoadingInfo(c.type, name, 1);
        RunStartup();
        // The fault is set per path on a server shared by all cases, and would otherwise carry
        // over into the next one.
        server->Clear(path);
        EXPECT_EQ(env().counts.fail, 1);
        EXPECT_EQ(env().counts.complete, 0);
        EXPECT_FALSE(env().loading->IsHaveRequest());
        EXPECT_FALSE(env().prefs->HasKey(name));
        EXPECT_FALSE(plat::Files::Exists(Local("v")));
        EXPECT_EQ(env().cache().GetVideo("v"), nullptr);
        EXPECT_FALSE(env().cache().CheckResources("b"));
        // "a" was queued ahead of the bad item, so it is stored and listed although the run fails.
        EXPECT_EQ(env().prefs->GetString("RESLIST"), "a");
        EXPECT_EQ(env().prefs->GetString("MP4LIST"), "");
        ExpectNothingHalfWritten(env().dataDir);
    }
}

// Versions are stored in the preferences under the item's name, so a name equal to another key,
// such as RESLIST or LOGIN_TYPE, would overwrite that setting. Names that climb out of a folder
// and overlong ones are refused as well.
TEST_F(DownloadTest, RefusedNamesFailTheRunWithALogLineNamingThem) {
    // One character longer than the 200 that a round limit would allow; the log gives its length,
    // 201, instead of the name.
    const std::string longName(201, 'n');
    struct Case {
        int type;
        std::string name;
        std::string logged;
    };
    const Case cases[] = {
        {2, "LOGIN_TYPE", "LOGIN_TYPE"}, {5, "..", "\"..\""},       {2, "x/../../y", "x/../../y"},
        {1, "MUSIC_VOL", "MUSIC_VOL"},   {5, "RESLIST", "RESLIST"}, {2, longName, "201 bytes, too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // A value to protect: had the item of that name been stored, its version 8 would replace
        // this 3.
        env().prefs->SetInt("LOGIN_TYPE", 3);
        env().dl().SaveLoadingInfo(2, "a", 1);
        env().dl().SaveLoadingInfo(c.type, c.name, 8);
        env().dl().SaveLoadingInfo(2, "c", 1);
        const size_t before = server->Requests().size();
        plat::LogCapture log;
        RunStartup();
        EXPECT_EQ(env().counts.fail, 1);
        EXPECT_EQ(env().counts.complete, 0);
        EXPECT_TRUE(log.Contains("error : refused download item")) << c.name;
        EXPECT_TRUE(log.Contains(c.logged));
        std::vector<std::string> targets = Targets();
        targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
        // Only "a" was requested. Neither the refused name nor "c" behind it may reach the server.
        EXPECT_EQ(targets, (std::vector<std::string>{"/AndroidResGG2p4/a?ver=1"}));
        EXPECT_EQ(env().prefs->GetInt("LOGIN_TYPE"), 3);
        EXPECT_EQ(env().prefs->GetString("RESLIST"), "a");
    }
    // The on-demand runs report them the same way.
    Fresh();
    // Both names have a row, so a missing row cannot be the reason for the failure; the space in
    // the second name is.
    env().orvi->res = {{"a", 1, 0.5f}, {"x y", 1, 0.5f}};
    env().Watch();
    const std::vector<std::string> audio = {"a", "x y"};
    env().loading->StartLoading(nullptr, &audio, nullptr);
    ASSERT_TRUE(env().RunUntil([&] { return env().counts.Done(); }));
    EXPECT_EQ(env().counts.fail, 1);
    EXPECT_EQ(env().counts.complete, 0);
}

// A carried-over item the server no longer has is dropped from its list and
// the run goes on; a listed one, or another error, still fails the run.
TEST_F(DownloadTest, CarriedOverItemTheServerNoLongerHasIsDropped) {
    // Both 404 and 410 count as gone, the first tried on a bundle and the second on a video.
    // Neither name is queued by the server's list in this run; they come from the stored lists
    // alone.
    server->FailWithStatus("/AndroidResGG2p4/gone", 404);
    server->FailWithStatus("/VideoCS/vgone.mp4", 410);
    env().prefs->SetString("RESLIST", "a,gone,b");
    env().prefs->SetString("MP4LIST", "vgone,v");
    env().prefs->SetInt("gone", 3);
    env().prefs->SetInt("vgone", 1);
    env().prefs->SetInt("v", 1);
    plat::LogCapture log;
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    EXPECT_EQ(env().counts.fail, 0);
    EXPECT_EQ(env().prefs->GetString("RESLIST"), "a,b");
    EXPECT_EQ(env().prefs->GetString("MP4LIST"), "v");
    EXPECT_TRUE(log.Contains("dropped gone from RESLIST"));
    EXPECT_TRUE(log.Contains("dropped vgone from MP4LIST"));
    // Five items were carried over, a, gone, b, vgone and v. The dropped ones still count as done,
    // so progress reaches its total.
    EXPECT_EQ(env().counts.progress.back(), (std::pair<float, float>{5.0f, 5.0f}));
    EXPECT_NE(env().cache().GetResources("b"), nullptr);

    // A restart, and the next start, no longer ask for them.
    const size_t before = server->Requests().size();
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    // Empties the memory cache and the queue, so that the third run has to rely on the shortened
    // lists in the preferences.
    env().resources->load = std::make_unique<ResourcesLoad>();
    env().dl().Clear();
    env().dl().SaveResourcesAddress(server->Url("/"));
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    // The search also matches vgone, since that name contains "gone".
    for (size_t i = before; i < server->Requests().size(); ++i)
        EXPECT_EQ(server->Requests()[i].target.find("gone"), std::string::npos) << server->Requests()[i].target;

    // Named by the server's own list, or failing another way: the run fails and the list keeps it.
    struct Case {
        const char* what;
        bool listed;
        int status;
    };
    // Each case changes one condition: the same 404 but on a listed item, or a carried-over item
    // but with status 500. Dropping a name needs both, as a server error may be temporary.
    for (const Case& c : {Case{"listed by the server", true, 404}, Case{"a server error", false, 500}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        server->FailWithStatus("/AndroidResGG2p4/gone", c.status);
        env().prefs->SetString("RESLIST", "gone");
        if (c.listed) env().dl().SaveLoadingInfo(2, "gone", 1);
        RunStartup();
        EXPECT_EQ(env().counts.fail, 1);
        EXPECT_EQ(env().prefs->GetString("RESLIST"), "gone");
    }
}

// Bundles in the disk cache have to be found without regard to the host and port they came from.
// The second server must see no request at all, although its address differs from the one used for
// the first download.
TEST_F(DownloadTest, BundleCacheSurvivesAMovedServer) {
    env().dl().SaveLoadingInfo(2, "a", 2);
    env().dl().SaveLoadingInfo(6, "icons", 4);
    RunStartup();
    ASSERT_EQ(env().counts.complete, 1);

    // The next start finds the same content at another port.
    server = std::make_unique<testbench::ResourceServer>(serverRoot);
    env().resources->load = std::make_unique<ResourcesLoad>();
    env().dl().Clear();
    env().dl().SaveResourcesAddress(server->Url("/"));
    // "icons" is listed again because only type 2 bundles and videos are carried over; "a" returns
    // by itself through RESLIST.
    env().dl().SaveLoadingInfo(6, "icons", 4);
    env().root.DestroyComponent(env().loading);
    env().loading = env().root.AddComponent<LoadingMgr>();
    Kelvaro::loadingMgr = plat::RefOf(env().loading);
    env().loading->Init();
    RunStartup();
    EXPECT_EQ(env().counts.complete, 1);
    EXPECT_TRUE(server->Requests().empty()) << server->Requests()[0].target;
    EXPECT_NE(env().cache().GetResources("a"), nullptr);
    EXPECT_NE(env().cache().GetIconResources(), nullptr);
}

TEST_F(DownloadTest, StartUpRemovesTemporariesOfStoppedWritesOnly) {
    // A pid that is surely gone: a child that has exited and been reaped.
    pid_t gone = fork();
    // The child leaves at once without running exit handlers or flushing the buffers it inherited
    // from the test process.
    if (gone == 0) _exit(0);
    // Reaping matters: until then the exited child still holds its pid, and a check for a living
    // process would find it.
    waitpid(gone, nullptr, 0);
    const std::string bundles = plat::Files::Join(env().dataDir, "bundles");
    // A temporary is named after its final file, followed by .tmp., the writer's pid and a number.
    // This one belongs to the child that has gone.
    const std::string stale = env().WriteFile(Local("op") + ".tmp." + std::to_string(gone) + ".0", "half");
    const std::string staleBundle =
        env().WriteFile(plat::Files::Join(bundles, "k.v1.bundle.tmp." + std::to_string(gone) + ".3"), "half");
    // The parent process stands for a writer that is still running, so its temporary must be left
    // alone.
    const std::string live = env().WriteFile(Local("v") + ".tmp." + std::to_string(getppid()) + ".0", "busy");
    const std::string other = env().WriteFile(plat::Files::Join(env().dataDir, "notes.txt"), "keep");
    // The files were planted after the first manager had started, so a new one is made and
    // initialised to run the start-up cleaning again.
    env().root.DestroyComponent(env().loading);
    env().loading = env().root.AddComponent<LoadingMgr>();
    Kelvaro::loadingMgr = plat::RefOf(env().loading);
    env().loading->Init();
    EXPECT_FALSE(plat::Files::Exists(stale));
    EXPECT_FALSE(plat::Files::Exists(staleBundle));
    EXPECT_TRUE(plat::Files::Exists(live));
    EXPECT_TRUE(plat::Files::Exists(other));
}

}  // namespace
