/*
 * Runs the bundle cache against a local HTTP server and a temporary directory to check when it
 * answers from disk and when it asks the server. The fixture publishes a bundle, and the tests
 * judge a fetch by its text, its FromCache flag, the server's request count and the files left in
 * the cache directory. Downloads advance through Step on the shared client, which Finish calls
 * until the request is done. A restart of the program is played by building a second BundleCache
 * on the same directory.
 */
#include "platform/content/BundleCache.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

using plat::BundleCache;
using plat::BundleRequest;
using plat::Files;
using testbench::BundleBuilder;

namespace {

// Caches and requests are locals of the tests, so they are gone before the http_ client they were
// given is destroyed.
class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/kelvaro-cache-XXXXXX";
        base_ = ::mkdtemp(tmpl);
        Files::MakeDirs(base_ + "/www/AndroidResGG2p4");
        server_ = std::make_unique<testbench::ResourceServer>(base_ + "/www");
        Publish("v1");
    }
    void TearDown() override {
        // The server stops before the directory it serves is deleted.
        server_.reset();
        std::filesystem::remove_all(base_);
    }
    // Overwrites the same file each time, so nothing but the version passed to Fetch tells the
    // cache that the content is new.
    void Publish(const std::string& text) {
        ASSERT_TRUE(BundleBuilder().Text("orvi_role", text).WriteTo(base_ + "/www/AndroidResGG2p4/orvi_role"));
    }
    // The version travels in the query, while request counts are asked for by path_ alone.
    // Requests for versions 1 and 2 therefore add up in one count.
    std::string Url(int version) { return server_->Url("/AndroidResGG2p4/orvi_role?ver=" + std::to_string(version)); }
    // Gives up after 20 seconds so that a stuck download fails the test instead of hanging it. The
    // ASSERT returns from this helper only, not from the calling test.
    void Finish(BundleRequest& req) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!req.IsDone() && std::chrono::steady_clock::now() < until) {
            http_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(req.IsDone());
    }
    // Turns a failure into an "error: ..." string, so one comparison in a test covers both the
    // outcome and the text. fromCache is written on failure too.
    std::string Fetched(BundleCache& cache, int version, bool* fromCache = nullptr) {
        auto req = cache.Fetch(Url(version), version);
        Finish(*req);
        if (fromCache) *fromCache = req->FromCache();
        if (!req->Succeeded()) return "error: " + req->Error();
        return *req->bundle()->GetText("orvi_role");
    }
    // directory_iterator throws if the directory is missing, so it must exist before this is
    // called.
    size_t FilesInCache() const {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(base_ + "/bundles")) n += e.is_regular_file();
        return n;
    }
    const std::string path_ = "/AndroidResGG2p4/orvi_role";

    std::string base_;
    plat::HttpClient http_;
    std::unique_ptr<testbench::ResourceServer> server_;
};

}  // namespace

TEST_F(BundleCacheTest, SameVersionIsServedFromDiskWithoutARequest) {
    // Starts as the opposite of the expected value, so the check below also shows that the flag
    // was written.
    bool fromCache = true;
    {
        BundleCache cache(base_ + "/bundles", http_);
        EXPECT_EQ(Fetched(cache, 1, &fromCache), "v1");
        EXPECT_FALSE(fromCache);
    }
    // If the old text still comes back after this, the second cache cannot have asked the server.
    Publish("changed on the server, same version");
    BundleCache cache(base_ + "/bundles", http_);  // a later start
    EXPECT_EQ(cache.CachedVersion(Url(1)), 1);
    auto req = cache.Fetch(Url(1), 1);
    EXPECT_TRUE(req->IsDone());  // at once, no frame needed
    ASSERT_TRUE(req->Succeeded());
    EXPECT_TRUE(req->FromCache());
    EXPECT_EQ(*req->bundle()->GetText("orvi_role"), "v1");
    EXPECT_EQ(server_->RequestCount(path_), 1u);
}

TEST_F(BundleCacheTest, NewVersionReplacesTheOlderCopy) {
    BundleCache cache(base_ + "/bundles", http_);
    EXPECT_EQ(Fetched(cache, 1), "v1");
    Publish("v2");
    bool fromCache = true;
    EXPECT_EQ(Fetched(cache, 2, &fromCache), "v2");
    EXPECT_FALSE(fromCache);
    EXPECT_EQ(cache.CachedVersion(Url(2)), 2);
    // One file left means that the version 1 copy was removed, not just passed over.
    EXPECT_EQ(FilesInCache(), 1u);
    EXPECT_EQ(Fetched(cache, 2, &fromCache), "v2");
    EXPECT_TRUE(fromCache);
    // Three fetches but two requests: the repeated version 2 came from disk.
    EXPECT_EQ(server_->RequestCount(path_), 2u);
}

TEST_F(BundleCacheTest, CorruptDownloadIsAnErrorAndIsNotKept) {
    BundleCache cache(base_ + "/bundles", http_);
    // The transfer itself succeeds here, so the error has to come from reading the content as a
    // bundle.
    ASSERT_TRUE(Files::WriteAtomic(base_ + "/www" + path_, std::string_view("<html>an error page</html>")));
    EXPECT_NE(Fetched(cache, 1).find("error: bundle orvi_role: not a readable bundle"), std::string::npos);
    // -1 stands for no kept copy.
    EXPECT_EQ(cache.CachedVersion(Url(1)), -1);

    server_->CutOffAfter(path_, 20);
    // Puts a readable bundle back, so the next failure is due to the cut transfer and not to the
    // content.
    Publish("v1");
    EXPECT_NE(Fetched(cache, 1).find("error: download failed: body cut off"), std::string::npos);
    server_->FailWithStatus(path_, 404);
    EXPECT_EQ(Fetched(cache, 1), "error: download failed: HTTP status 404");
    EXPECT_EQ(FilesInCache(), 0u);
}

TEST_F(BundleCacheTest, DamagedCachedCopyIsFetchedAgain) {
    {
        BundleCache cache(base_ + "/bundles", http_);
        EXPECT_EQ(Fetched(cache, 1), "v1");
    }
    // Shortening the file leaves its name intact, so the copy still looks present and only its
    // content is bad.
    for (const auto& e : std::filesystem::directory_iterator(base_ + "/bundles"))
        std::filesystem::resize_file(e.path(), 10);
    // Has to exist before the cache is built, so that a message logged during construction or
    // during the fetch is caught.
    plat::LogCapture log;
    BundleCache cache(base_ + "/bundles", http_);
    bool fromCache = true;
    EXPECT_EQ(Fetched(cache, 1, &fromCache), "v1");
    EXPECT_FALSE(fromCache);
    EXPECT_TRUE(log.Contains("dropping damaged copy"));
    EXPECT_EQ(server_->RequestCount(path_), 2u);
}

TEST_F(BundleCacheTest, DestroyingTheRequestCancelsTheDownload) {
    // The slowed body keeps the download unfinished over the three steps below, so the reset hits
    // it midway.
    server_->SlowBody(path_, 16, 100);
    BundleCache cache(base_ + "/bundles", http_);
    auto req = cache.Fetch(Url(1), 1);
    for (int i = 0; i < 3; ++i) http_.Step();
    req.reset();
    // The transfer must be gone as soon as the request is destroyed. The further Step then shows
    // that the client can go on without it.
    EXPECT_EQ(http_.ActiveCount(), 0u);
    http_.Step();
    EXPECT_EQ(cache.CachedVersion(Url(1)), -1);
}

TEST_F(BundleCacheTest, CopyKeptUnderTheWholeAddressIsTakenOverAndSurvivesAMovedServer) {
    // What an older client kept: the copy named after the hash of the URL
    // with its host and port.
    ASSERT_GE(sodium_init(), 0);
    // The hashed address includes host and port but not the "?ver=" query; the version goes into
    // the file name instead.
    const std::string address = server_->Url(path_);
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(address.data()), address.size(),
                       nullptr, 0);
    // 16 bytes become 32 hex digits, plus one for the terminating zero.
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    Files::MakeDirs(base_ + "/bundles");
    ASSERT_TRUE(BundleBuilder().Text("orvi_role", "kept copy").WriteTo(base_ + "/bundles/" + hex + ".v1.bundle"));

    {
        BundleCache cache(base_ + "/bundles", http_);
        auto req = cache.Fetch(Url(1), 1);
        // There is no Finish call: a copy on disk has to complete the request within Fetch.
        ASSERT_TRUE(req->Succeeded()) << req->Error();
        EXPECT_TRUE(req->FromCache());
        EXPECT_EQ(*req->bundle()->GetText("orvi_role"), "kept copy");
        // One file in total and the old name gone: the copy was moved to a new name, not
        // duplicated.
        EXPECT_EQ(FilesInCache(), 1u);
        EXPECT_FALSE(std::filesystem::exists(base_ + "/bundles/" + hex + ".v1.bundle"));
    }
    // The next start, with the resource server on another port.
    testbench::ResourceServer moved(base_ + "/www");
    BundleCache cache(base_ + "/bundles", http_);
    // Same path but another port, so a file name that still depended on the whole address would
    // miss here.
    auto req = cache.Fetch(moved.Url(path_ + "?ver=1"), 1);
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_TRUE(req->FromCache());
    EXPECT_EQ(*req->bundle()->GetText("orvi_role"), "kept copy");
    // Neither server was asked, so both fetches were answered by the copy on disk.
    EXPECT_EQ(server_->RequestCount(path_), 0u);
    EXPECT_EQ(moved.RequestCount(path_), 0u);
}
