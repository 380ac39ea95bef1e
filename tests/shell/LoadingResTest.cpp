/*
 * Checks how the launcher decides which content is still missing, what it then queues, and how it
 * fetches single remote images. The on-demand cases seed config rows, stored versions and cached
 * names, ask for a size and count, and then start a load from the same lists to compare the queue.
 * The image cases run against a local HTTP server holding two small PNGs, and collect what the
 * success and failure callbacks deliver. The final case uses the full shell root, because the tip
 * for an unknown name is visible only there. Waiting is done by pumping the environment until a
 * condition holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "shell/LoadingUrl.h"
#include "shell/SceneMgr.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using shelltest::ShellEnv;
using List = std::vector<std::string>;

// One row gives the three requested lists, the state seeded beforehand and the expected answers.
// In the list columns `{}` makes an empty optional, which reaches the code as a null pointer,
// while `List{}` passes a real list with no names. Both have to mean that nothing is requested.
struct CheckCase {
    const char* what;
    std::optional<List> videos, audios, pictures;
    std::map<std::string, int> versions;
    // Names registered as cached, independently of `versions`. Content counts as present only when
    // both agree, so the table can set either one alone.
    List cachedVideos;
    List cachedBundles;
    bool result;
    float size;
    int count;
    // Expected order of the queue: videos first, then the other lists, each name once.
    List queued;
};

const List* Ptr(const std::optional<List>& l) { return l ? &*l : nullptr; }

// A name is missing unless its stored version equals its config row and it is also cached. For the
// sum over distinct names, vA gives 1.5, vB 2.0 and rA 0.5, which makes 4.0 over three names. The
// second rA is a duplicate, and rB is cached at its row's version 1, so neither adds anything.
TEST(OnDemandCheck, MissingContentSizesAndQueue) {
    const std::vector<CheckCase> cases = {
        {"no lists", std::nullopt, std::nullopt, std::nullopt, {}, {}, {}, false, 0, 0, {}},
        {"empty lists", List{}, List{}, List{}, {}, {}, {}, false, 0, 0, {}},
        {"a name twice is counted once", List{"vA", "vA"}, {}, {}, {}, {}, {}, true, 1.5f, 1, {"vA"}},
        {"current version without a cached path is missing",
         List{"vA"},
         {},
         {},
         {{"vA", 2}},
         {},
         {},
         true,
         1.5f,
         1,
         {"vA"}},
        {"current version with a cached path is present", List{"vA"}, {}, {}, {{"vA", 2}}, {"vA"}, {}, false, 0, 0, {}},
        {"a cached path with an older version is missing",
         List{"vA"},
         {},
         {},
         {{"vA", 1}},
         {"vA"},
         {},
         true,
         1.5f,
         1,
         {"vA"}},
        {"a cached bundle with an older version is missing",
         {},
         List{"rA"},
         {},
         {{"rA", 2}},
         {},
         {"rA"},
         true,
         0.5f,
         1,
         {"rA"}},
        {"a cached bundle at its version is present", {}, List{"rA"}, {}, {{"rA", 3}}, {}, {"rA"}, false, 0, 0, {}},
        {"a current version without the bundle in memory is missing",
         {},
         List{"rA"},
         {},
         {{"rA", 3}},
         {},
         {},
         true,
         0.5f,
         1,
         {"rA"}},
        {"one name in audio and pictures counts once", {}, List{"rA"}, List{"rA"}, {}, {}, {}, true, 0.5f, 1, {"rA"}},
        {"sizes add up over distinct names",
         List{"vA", "vB"},
         List{"rA", "rB"},
         List{"rA"},
         {{"rB", 1}},
         {},
         {"rB"},
         true,
         4.0f,
         3,
         {"vA", "vB", "rA"}},
        {"a video without a row stops the check with size 0 and is skipped",
         List{"nope", "vA"},
         {},
         {},
         {},
         {},
         {},
         true,
         0,
         0,
         {"vA"}},
        {"an audio without a row stops the check with size 0",
         {},
         List{"rA", "nope"},
         {},
         {},
         {},
         {},
         true,
         0,
         1,
         {"rA"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment per row keeps stored versions and cached names of one case from making
        // content look present in the next.
        ShellEnv env;
        // Nothing listens there: the download itself is not what is checked.
        env.dl().SaveResourcesAddress("http://127.0.0.1:9/");
        // The second value is the version the stored one is compared with, and the third is the
        // size that gets summed. With vA at 2, a stored 1 means missing and a stored 2 can mean
        // present.
        env.orvi->videos = {{"vA", 2, 1.5f, 0}, {"vB", 1, 2.0f, 0}};
        env.orvi->res = {{"rA", 3, 0.5f}, {"rB", 1, 0.25f}};
        // The stored version of a piece of content lives in the preferences directly under the
        // content's name.
        for (const auto& [k, v] : c.versions) env.prefs->SetInt(k, v);
        for (const auto& name : c.cachedVideos) env.cache().SaveVideo(name, "/videos/" + name + ".mp4");
        // A null bundle is enough here: the check asks whether the name is registered, not whether
        // a bundle is behind it.
        for (const auto& name : c.cachedBundles) env.cache().SaveResources(name, nullptr);

        LoadingRes& res = *env.loading->loadingRes;
        // Has to run before the two getters, which report what this call worked out. An unknown
        // name ends the check with true and size 0 but keeps the count reached so far: rA followed
        // by an unknown audio gives count 1, an unknown name in front gives 0.
        EXPECT_EQ(res.IsLoadingRes(Ptr(c.videos), Ptr(c.audios), Ptr(c.pictures)), c.result);
        EXPECT_FLOAT_EQ(res.GetDownloadResSize(), c.size);
        EXPECT_EQ(res.GetDownLoadCount(), c.count);

        // Comes before StartLoading because an empty queue reports completion inside that call,
        // and a later start of the counting would miss it.
        env.Watch();
        // Builds its queue from the lists, not from the check's result. That is why an unknown
        // name, which stops the check, is merely skipped here and vA after it is still queued.
        env.loading->StartLoading(Ptr(c.videos), Ptr(c.audios), Ptr(c.pictures));
        List queued;
        for (const auto& item : *env.loading->loadingInfoList) queued.push_back(item.address);
        EXPECT_EQ(queued, c.queued);
        EXPECT_FALSE(env.loading->isInitLoad);
        // Nothing to fetch completes inside the call.
        EXPECT_EQ(env.counts.complete, c.queued.empty() ? 1 : 0);
    }
}

// The residue takes no lists and walks all config rows instead. vB and rB are stored at their
// row's version and cached, so vA with 1.5 and rA with 0.5 remain, giving size 2.0 and count 2.
TEST(OnDemandCheck, ResidueCoversEveryRowOfTheGame) {
    ShellEnv env;
    env.dl().SaveResourcesAddress("http://127.0.0.1:9/");
    env.orvi->videos = {{"vA", 2, 1.5f, 0}, {"vB", 1, 2.0f, 0}};
    env.orvi->res = {{"rA", 3, 0.5f}, {"rB", 1, 0.25f}};
    env.prefs->SetInt("vB", 1);
    env.cache().SaveVideo("vB", "/videos/vB.mp4");
    env.prefs->SetInt("rB", 1);
    env.cache().SaveResources("rB", nullptr);

    LoadingRes& res = *env.loading->loadingRes;
    EXPECT_FLOAT_EQ(res.GetResidueResSize(), 2.0f);
    EXPECT_EQ(res.GetDownLoadCount(), 2);

    env.Watch();
    env.loading->StartLoadingResidueRes();
    List queued;
    std::vector<int> types;
    for (const auto& item : *env.loading->loadingInfoList) {
        queued.push_back(item.address);
        types.push_back(item.type);
    }
    EXPECT_EQ(queued, (List{"vA", "rA"}));
    // Queue entries carry a type next to the name: 5 for a row of the video table, 2 for one of
    // the resource table.
    EXPECT_EQ(types, (std::vector<int>{5, 2}));
}

// ---- remote images ----

class RemoteImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        serverDir = shelltest::MakeTempDir();
        std::vector<uint8_t> png = testbench::MakePng(3, 2, 255, 0, 0);
        // Both paths hold the same image. One has a subfolder and a space in its name, so that
        // joining and encoding of segments both show up in the request.
        for (const char* name : {"AndroidConfigGG2p5/banner/act 1.png", "AndroidConfigGG2p5/b.png"})
            env.WriteFile((serverDir / name).string(), std::string(png.begin(), png.end()));
        server = std::make_unique<testbench::ResourceServer>(serverDir.string());
        // Only the resource address is known (no download has run yet).
        env.dl().SaveResourcesAddress(server->Url("/"));
        // Borrowed pointer; the loading manager inside `env` keeps ownership.
        url = env.loading->loadingUrl.get();
        // Both callbacks append to one list, so a test can tell from `done` alone whether a fetch
        // ended, how it ended and in which order.
        url->loadingComplete = [this](plat::TexturePtr t, const std::string& s) { done.push_back({t, s, true}); };
        url->loadingFail = [this](plat::TexturePtr t, const std::string& s) { done.push_back({t, s, false}); };
    }
    void TearDown() override {
        // The server goes before its folder is deleted, so it no longer serves files from there.
        // The error code overload keeps a failed removal from throwing out of the teardown.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(serverDir, ec);
    }

    struct Result {
        plat::TexturePtr texture;
        std::string address;
        bool ok;
    };
    ShellEnv env;
    std::filesystem::path serverDir;
    std::unique_ptr<testbench::ResourceServer> server;
    LoadingUrl* url = nullptr;
    // Results in the order they were reported, which can differ from the order in which the
    // fetches were started.
    std::vector<Result> done;
};

// The space is sent as %20, while the callback gets the name exactly as the caller passed it.
// Callers can therefore match a result to their request by plain string comparison.
TEST_F(RemoteImageTest, FetchesFromTheConfigFolderWithEncodedSegments) {
    url->StartLoadingTexture("banner/act 1.png");
    EXPECT_TRUE(url->IsLoading());
    ASSERT_TRUE(env.RunUntil([&] { return !done.empty(); }));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].ok);
    ASSERT_NE(done[0].texture, nullptr);
    EXPECT_EQ(done[0].texture->width, 3);
    EXPECT_EQ(done[0].address, "banner/act 1.png");
    EXPECT_FALSE(url->IsLoading());
    ASSERT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(server->Requests()[0].target, "/AndroidConfigGG2p5/banner/act%201.png");
}

// A leading slash is kept rather than merged, which gives the double slash in the first target. In
// a query the characters ?, & and = stay as they are, and only the space is encoded.
TEST_F(RemoteImageTest, LeadingSlashAndQueryAreJoinedAsAPath) {
    struct Case {
        const char* url;
        const char* target;
    };
    const Case cases[] = {
        {"/b.png", "/AndroidConfigGG2p5//b.png"},
        {"b.png?v=3&w=a b", "/AndroidConfigGG2p5/b.png?v=3&w=a%20b"},
        {"banner/act 1.png?t=1", "/AndroidConfigGG2p5/banner/act%201.png?t=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        done.clear();
        // The server's request log keeps growing over the cases, so each case measures against the
        // length it started with.
        const size_t before = server->Requests().size();
        url->StartLoadingTexture(c.url);
        ASSERT_TRUE(env.RunUntil([&] { return !done.empty(); }));
        ASSERT_EQ(server->Requests().size(), before + 1);
        EXPECT_EQ(server->Requests().back().target, c.target);
        EXPECT_TRUE(done[0].ok);
        EXPECT_EQ(done[0].address, c.url);
    }
}

// A banner whose server never answers fails within the stall time and frees
// the loader for the next one.
TEST_F(RemoteImageTest, StalledImageIsReleasedForTheNextOne) {
    LoadingMgr::Limits limits;
    limits.stallTimeoutMs = 200;
    env.loading->SetLimits(limits);
    // Only this path stays unanswered, so the second fetch can succeed once the loader is free
    // again.
    server->Silent("/AndroidConfigGG2p5/b.png");
    url->StartLoadingTexture("b.png");
    ASSERT_TRUE(env.RunUntil([&] { return !done.empty(); }, 3));
    EXPECT_FALSE(done[0].ok);
    EXPECT_FALSE(url->IsLoading());
    url->StartLoadingTexture("banner/act 1.png");
    ASSERT_TRUE(env.RunUntil([&] { return done.size() == 2; }, 3));
    EXPECT_TRUE(done[1].ok);
}

// An empty name or a path with a "." or ".." segment is turned down without any request, and the
// reported address is empty. A file the server doesn't have costs one request, and the failure
// then reports the full URL instead of the name.
TEST_F(RemoteImageTest, FailuresReportNoTextureAndTheAddress) {
    struct Case {
        const char* url;
        std::string address;  // what the failure reports
        size_t requests;
    };
    const std::vector<Case> cases = {
        {"", "", 0},
        {"missing.png", server->Url("/") + "AndroidConfigGG2p5/missing.png", 1},
        {"../secret.png", "", 0},
        {"banner/./b.png", "", 0},
        {"/../b.png?x=1", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        done.clear();
        const size_t before = server->Requests().size();
        url->StartLoadingTexture(c.url);
        // Refused names also end in the failure callback, so a caller waiting for an answer gets
        // one in either case.
        ASSERT_TRUE(env.RunUntil([&] { return !done.empty(); }));
        ASSERT_EQ(done.size(), 1u);
        EXPECT_FALSE(done[0].ok);
        EXPECT_EQ(done[0].texture, nullptr);
        EXPECT_EQ(done[0].address, c.address);
        EXPECT_FALSE(url->IsLoading());
        EXPECT_EQ(server->Requests().size() - before, c.requests);
    }
}

TEST_F(RemoteImageTest, OverlappingFetchesReportTheirOwnAddress) {
    // Slowing the first image makes the second overtake it. If the address were shared between
    // fetches, the first result would carry the wrong name.
    server->SlowBody("/AndroidConfigGG2p5/b.png", 16, 20);
    url->StartLoadingTexture("b.png");
    url->StartLoadingTexture("banner/act 1.png");
    ASSERT_TRUE(env.RunUntil([&] { return done.size() == 1; }));
    EXPECT_EQ(done[0].address, "banner/act 1.png");
    // The slow one is still running.
    EXPECT_TRUE(url->IsLoading());
    ASSERT_TRUE(env.RunUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done[1].address, "b.png");
    EXPECT_TRUE(done[1].ok);
    EXPECT_FALSE(url->IsLoading());
}

}  // namespace

namespace {

// On the real root: a name without a config row opens the launcher's tip.
TEST(OnDemandCheckOnRoot, ANameWithoutARowOpensTheLauncherTip) {
    // Must be set before Create, which builds the config tables through it. It is emptied again
    // afterwards so that later roots don't get this table.
    ConfigMgr::SetOrviFactory([] { return std::make_unique<shelltest::TableConfig>(); });
    shelltest::ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    ConfigMgr::SetOrviFactory({});
    // The only row there is. In the second case rA therefore passes and the check stops at "gone",
    // which is the name the tip has to show.
    Kelvaro::configMgr->Orvi<shelltest::TableConfig>()->res = {{"rA", 1, 0.5f}};
    LoadingRes& res = *Kelvaro::loadingMgr->loadingRes;

    struct Case {
        List videos, audios, pictures;
        const char* tip;
    };
    const Case cases[] = {
        {{"nope"}, {}, {}, "config error，haven't this video ：nope"},
        {{}, {"rA", "gone"}, {}, "config error，haven't this audio ：gone"},
        {{}, {}, {"pic"}, "config error，haven't this picture ：pic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_TRUE(res.IsLoadingRes(&c.videos, &c.audios, &c.pictures));
        EXPECT_EQ(res.GetDownloadResSize(), 0.0f);
        EXPECT_EQ(shell.app().TextOf("tipText"), c.tip);
        // The tip closes itself on OK.
        EXPECT_TRUE(shell.scenes().tip->isClear);
        // Closing the tip also clears the way for the next case, which expects its own text on the
        // page.
        shell.scenes().tip->OkBtnClick();
        EXPECT_FALSE(shell.scenes().tip->tipPage);
    }
}

}  // namespace
