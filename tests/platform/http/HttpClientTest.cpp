/*
 * Runs the HTTP client against servers on the loopback interface and checks what a request reports
 * afterwards: status, body, progress, byte count and error text. A test starts a request with Get
 * or PostForm, calls Step on the client or on a frame loop until the request is done, then reads
 * the result. The fixture supplies a scratch folder, a known body and a server whose replies are
 * bent per path before the request starts. A parameterised suite on top of it repeats the
 * hostile-server tests in both client modes. Several tests also free requests, or the client, in
 * the middle of a transfer to pin down who may outlive whom.
 */
#include "platform/http/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/FrameLoop.h"
#include "platform/io/Files.h"
#include "tests/support/http/LocalCertificates.h"
#include "tests/support/http/ResourceServer.h"

using plat::HttpClient;
using plat::HttpRequest;
using testbench::LocalCertificates;
using testbench::ResourceServer;

namespace {

// Every test gets its own folder, holding one file whose contents are also in body_, and a server
// over that folder. A reply rule set through server_ therefore cannot leak into the next test.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/kelvaro-http-XXXXXX";
        root_ = ::mkdtemp(tmpl);
        // 256 * 1024 is 262144, the total that the cut-off case expects in its error text. The
        // letters repeat every 26 bytes, so index 27 holds 'b', and a lost or swapped chunk
        // usually shows up as a mismatch against body_.
        body_.resize(256 * 1024);
        for (size_t i = 0; i < body_.size(); ++i) body_[i] = static_cast<char>('a' + i % 26);
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is whole before the server starts.
        std::ofstream(root_ + "/clip.mp4", std::ios::binary) << body_;
        server_ = std::make_unique<ResourceServer>(root_);
    }
    void TearDown() override {
        // The server goes first, so that it is not serving from the folder while the folder is
        // being deleted.
        server_.reset();
        std::filesystem::remove_all(root_);
    }
    // Frames until the request is done; the bound only guards against a hang.
    static void Finish(HttpClient& client, HttpRequest& req, std::vector<float>* progress = nullptr) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!req.IsDone() && std::chrono::steady_clock::now() < until) {
            client.Step();
            // One sample is taken after each step, in order, which lets a caller check that
            // progress never falls.
            if (progress) progress->push_back(req.Progress());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT returns from this helper only. The calling test carries on with a
        // request that is not done, so its own checks fail as well.
        ASSERT_TRUE(req.IsDone());
    }
    // The address leaves the port at 0, which makes the kernel choose a free one; getsockname then
    // reads the choice back. Once the socket is closed nothing listens there, and a connection
    // attempt is refused.
    static int UnusedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

    std::string root_;
    std::string body_;
    std::unique_ptr<ResourceServer> server_;
};

}  // namespace

TEST_F(HttpClientTest, GetReportsRisingProgressAndTheWholeBody) {
    // The body has to arrive over many steps. If it came in one piece, no sample would lie
    // strictly between 0 and 1 and the check for a partial value would fail.
    server_->SlowBody("/clip.mp4", 32 * 1024, 20);
    HttpClient client;
    auto req = client.Get(server_->Url("/clip.mp4"));
    // Get only starts the transfer. Even a loopback request must not count as done before the
    // first Step.
    EXPECT_FALSE(req->IsDone());
    EXPECT_EQ(req->Progress(), 0.0f);
    std::vector<float> progress;
    Finish(client, *req, &progress);
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_EQ(req->Status(), 200);
    EXPECT_EQ(req->Text(), body_);
    EXPECT_EQ(req->Progress(), 1.0f);
    // Stepping never waited for the body: frames saw it part way.
    bool partway = false;
    // Equal neighbours are allowed because a step may bring no new bytes; only a drop is an error.
    for (size_t i = 0; i < progress.size(); ++i) {
        partway = partway || (progress[i] > 0.0f && progress[i] < 1.0f);
        if (i > 0) {
            EXPECT_GE(progress[i], progress[i - 1]);
        }
    }
    EXPECT_TRUE(partway);
    // A finished request leaves the client's count although the test still owns the request
    // object.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

// Each way of failing must end in a done request with a telling error, not in a hang or an empty
// success. The error column is matched as a substring, so a row names just the part of the message
// that identifies the failure.
TEST_F(HttpClientTest, EachFailureKindIsAnError) {
    server_->FailWithStatus("/missing.mp4", 404);
    server_->FailWithStatus("/broken", 500);
    server_->CutOffAfter("/clip.mp4", 1000);
    server_->SetReply("/redirected", "", 304);
    struct Case {
        std::string label;
        std::string url;
        std::string error;
        long timeout = 0;
    };
    // A status outside 2xx is a failure even when the reply itself is complete, as with 304. The
    // cut-off row needs both counts: 1000 bytes arrived of the 262144 that the file holds. The
    // last two rows never reach the test server: one dials a closed port, the other uses a scheme
    // that the client refuses.
    const Case cases[] = {
        {"404", server_->Url("/missing.mp4"), "HTTP status 404"},
        {"not in the folder", server_->Url("/nothing-here"), "HTTP status 404"},
        {"500", server_->Url("/broken"), "HTTP status 500"},
        {"not 2xx", server_->Url("/redirected"), "HTTP status 304"},
        {"cut-off body", server_->Url("/clip.mp4"), "body cut off: received 1000 of 262144 bytes"},
        {"refused", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x", "connect"},
        {"scheme not allowed", "file:///etc/hostname", "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new client per row keeps connections and settings of one failure out of the next.
        HttpClient client;
        auto req = client.Get(c.url);
        Finish(client, *req);
        EXPECT_FALSE(req->Succeeded());
        EXPECT_NE(req->Error().find(c.error), std::string::npos) << req->Error();
    }
}

TEST_F(HttpClientTest, SlowBodyPastTheTimeLimitFails) {
    server_->SlowBody("/clip.mp4", 1024, 100);
    HttpClient client;
    client.SetTimeout(1);
    // The server keeps sending, slowly, so silence is not what ends this transfer. The limit set
    // above covers its whole duration.
    auto req = client.Get(server_->Url("/clip.mp4"));
    Finish(client, *req);
    EXPECT_FALSE(req->Succeeded());
    EXPECT_NE(req->Error().find("timed out"), std::string::npos) << req->Error();
}

TEST_F(HttpClientTest, QueryAndFormValuesArePercentEncoded) {
    // The fields hold what would break a query if left raw: '&' and '=' in names as well as
    // values, a space, and characters outside ASCII.
    const plat::HttpFields fields = {
        {"buy_name", "gems & gold=10"}, {"a=b", "c&d"}, {"sp", "com.example app"}, {"名", "值é"}};
    const std::string query = HttpClient::QueryString(fields);
    // Field order is kept. A space becomes %20 and not '+', and UTF-8 text is escaped byte by
    // byte: é is two bytes and gives %C3%A9. The '=' inside the name a=b turns into %3D, so the
    // one raw '=' still separates name from value.
    EXPECT_EQ(query, "buy_name=gems%20%26%20gold%3D10&a%3Db=c%26d&sp=com.example%20app&%E5%90%8D=%E5%80%BC%C3%A9");

    server_->SetReply("/gppay/createorder.php", R"({"buy_id":"1"})");
    server_->SetReply("/gppay/callback.php", "ok");
    HttpClient client;
    auto get = client.Get(server_->Url("/gppay/createorder.php?" + query));
    auto post = client.PostForm(server_->Url("/gppay/callback.php"), fields);
    // Both requests are already started, and stepping the client moves both. The second Finish may
    // find its request done and return at once.
    Finish(client, *get);
    Finish(client, *post);
    ASSERT_TRUE(get->Succeeded()) << get->Error();
    ASSERT_TRUE(post->Succeeded()) << post->Error();
    EXPECT_EQ(get->Text(), R"({"buy_id":"1"})");
    EXPECT_EQ(post->Text(), "ok");

    auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        SCOPED_TRACE(r.method);
        // Equal counts together with the lookup of each field show that no value was split at a
        // separator, lost or added.
        ASSERT_EQ(r.params.size(), fields.size());
        for (const auto& [key, value] : fields) {
            auto it = r.params.find(key);
            ASSERT_NE(it, r.params.end()) << key;
            EXPECT_EQ(it->second, value);
        }
    }
    // The two requests overlap, so their order of arrival is not fixed and the POST has to be
    // picked out by its method.
    const auto& postSeen = requests[0].method == "POST" ? requests[0] : requests[1];
    EXPECT_EQ(postSeen.contentType, "application/x-www-form-urlencoded");
    // The form body must match the query string byte for byte: both go through the same encoding.
    EXPECT_EQ(postSeen.body, query);
}

TEST_F(HttpClientTest, DestroyingARequestCancelsIt) {
    server_->SlowBody("/clip.mp4", 1024, 50);
    HttpClient client;
    auto req = client.Get(server_->Url("/clip.mp4"));
    // The reference is tied to the request's life token, so it turns false once the request is
    // destroyed and can be tested without touching freed memory.
    auto handle = plat::Ref<HttpRequest>(req.get(), req->lifeToken());
    for (int i = 0; i < 5; ++i) client.Step();
    req.reset();
    EXPECT_FALSE(handle);
    // The count drops as soon as the request is destroyed, without waiting for another Step.
    EXPECT_EQ(client.ActiveCount(), 0u);
    client.Step();  // nothing left to touch the freed request

    // The other order: the client goes first and its requests end as cancelled.
    auto client2 = std::make_unique<HttpClient>();
    auto orphan = client2->Get(server_->Url("/clip.mp4"));
    client2.reset();
    // An owner that outlives the client must not wait forever: destroying the client settles the
    // request, with no further Step to do it.
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_EQ(orphan->Error(), "cancelled");
}

TEST_F(HttpClientTest, FrameLoopStepsTheClientAndCallbacksMayDropTheirRequest) {
    plat::FrameLoop loop;
    HttpClient client;
    // From here on the loop drives the client; the test never calls the client's own Step.
    client.AttachTo(loop);
    std::unique_ptr<HttpRequest> first = client.Get(server_->Url("/clip.mp4"));
    std::unique_ptr<HttpRequest> second = client.Get(server_->Url("/clip.mp4"));
    std::string got;
    int calls = 0;
    auto done = [&](HttpRequest& r) {
        ++calls;
        // The text is copied before the resets below, because r refers to one of the two requests
        // and is gone after them.
        got = r.Text();
        first.reset();  // the owner lets go of both inside the callback
        second.reset();
    };
    first->onDone = done;
    second->onDone = done;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (calls == 0 && std::chrono::steady_clock::now() < until) {
        loop.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Whichever transfer ends first frees both requests, so the other must never call back.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, body_);
    // Further steps would expose a late second callback or a use of the freed requests.
    for (int i = 0; i < 5; ++i) loop.Step();
    EXPECT_EQ(calls, 1);
}

// ---- hostile servers, body ceilings and body files, in both modes ----

namespace {

// Takes folder, body and server from the base fixture and adds the client mode as the parameter,
// which tests read with GetParam.
class HostileServerTest : public HttpClientTest, public ::testing::WithParamInterface<HttpClient::Mode> {};

// Gives the instances readable suffixes in place of an index. Test name suffixes may hold only
// letters, digits and underscores.
std::string ModeName(const ::testing::TestParamInfo<HttpClient::Mode>& info) {
    return info.param == HttpClient::Mode::Frame ? "Frame" : "Worker";
}

}  // namespace

TEST_P(HostileServerTest, StalledOrOversizedTransfersEndWithAnError) {
    server_->Silent("/silent");
    server_->StallAfter("/clip.mp4", 4096);
    server_->Endless("/endless");
    // A maxBytes of 0 sets no ceiling: the row with 4096 received bytes must fail as stalled, not
    // as too large. atMostReceived bounds both the counted and the kept bytes.
    struct Case {
        std::string label;
        std::string path;
        uint64_t maxBytes;
        std::string error;
        uint64_t atMostReceived;
    };
    // 1 << 20 is 1048576, the figure in the message, and an endless body may be read up to that
    // point. The last row allows 0 bytes: the file's 262144 bytes exceed the ceiling of 1000, and
    // the announced length alone must end the transfer before any body is taken.
    const Case cases[] = {
        {"accepts and never answers", "/silent", 0, "stalled", 0},
        {"goes quiet mid-body", "/clip.mp4", 0, "stalled", 4096},
        {"endless body", "/endless", 1 << 20, "body larger than 1048576 bytes", 1 << 20},
        {"announced length above the ceiling", "/clip.mp4", 1000, "body larger than 1000 bytes", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HttpClient client(GetParam());
        // Far below the 20 seconds that Finish allows, so a stall ends as the client's own error
        // and not as a test timeout.
        client.SetStallTimeoutMs(300);
        plat::HttpOptions options;
        options.maxBytes = c.maxBytes;
        auto req = client.Get(server_->Url(c.path), options);
        Finish(client, *req);
        EXPECT_FALSE(req->Succeeded());
        EXPECT_NE(req->Error().find(c.error), std::string::npos) << req->Error();
        EXPECT_LE(req->ReceivedBytes(), c.atMostReceived);
        EXPECT_TRUE(req->Bytes().size() <= c.atMostReceived);
    }
}

TEST_P(HostileServerTest, BodyFileIsInPlaceOnlyOnceCommitted) {
    const std::string target = root_ + "/out/clip.mp4";
    // Counts temporaries beside the target. The error code overload yields an empty range when the
    // folder does not exist, so the count is 0 instead of an exception.
    auto TempsIn = [&] {
        size_t n = 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(root_ + "/out", ec))
            n += e.path().filename().string().find(".tmp.") != std::string::npos;
        return n;
    };
    HttpClient client(GetParam());
    client.SetStallTimeoutMs(300);
    plat::HttpOptions options;
    // With a body file set, the bytes go to a temporary next to the target and Bytes() stays
    // empty.
    options.bodyFile = target;
    auto req = client.Get(server_->Url("/clip.mp4"), options);
    Finish(client, *req);
    ASSERT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_TRUE(req->Bytes().empty());
    // Success alone does not publish the file. Until CommitBody there is one temporary and no
    // target, so a caller can still reject the body.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(TempsIn(), 1u);
    ASSERT_TRUE(req->CommitBody(false));
    EXPECT_EQ(plat::Files::ReadText(target).value_or(""), body_);
    EXPECT_EQ(TempsIn(), 0u);

    // Failed, cancelled or never committed: no file in place, no temporary left.
    server_->StallAfter("/clip.mp4", 100);
    // The committed file has to go, or the last check could not tell it from one wrongly left by
    // the requests below.
    std::filesystem::remove(target);
    auto stalled = client.Get(server_->Url("/clip.mp4"), options);
    Finish(client, *stalled);
    EXPECT_FALSE(stalled->CommitBody());
    server_->Clear("/clip.mp4");
    auto cancelled = client.Get(server_->Url("/clip.mp4"), options);
    auto uncommitted = client.Get(server_->Url("/clip.mp4"), options);
    Finish(client, *uncommitted);
    cancelled.reset();
    uncommitted.reset();
    // The stalled request is still alive here, so its temporary must have been removed without
    // help from its destructor. The other two lose theirs when they are reset.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(TempsIn(), 0u);
}

TEST_P(HostileServerTest, PerHostLimitQueuesInStartOrderAndWaitingIsNoStall) {
    server_->Silent("/silent");
    HttpClient client(GetParam());
    client.SetMaxPerHost(2);
    client.SetStallTimeoutMs(300);
    // Two transfers that never get an answer fill the host; the third waits
    // for one of them to end (stalled) and must then go through whole.
    auto first = client.Get(server_->Url("/silent?n=1"));
    auto second = client.Get(server_->Url("/silent?n=2"));
    // Both slots are taken for about 300 ms, as long as the stall limit itself. If the stall clock
    // ran while a request is queued, this one would fail along with the two ahead of it.
    auto third = client.Get(server_->Url("/clip.mp4"));
    auto dropped = client.Get(server_->Url("/clip.mp4?dropped"));
    dropped.reset();  // cancelled while waiting: never sent
    Finish(client, *third);
    EXPECT_TRUE(first->IsDone());
    EXPECT_NE(first->Error().find("stalled"), std::string::npos) << first->Error();
    EXPECT_NE(second->Error().find("stalled"), std::string::npos) << second->Error();
    EXPECT_TRUE(third->Succeeded()) << third->Error();
    EXPECT_EQ(third->Text(), body_);
    std::vector<std::string> targets;
    for (const auto& r : server_->Requests()) targets.push_back(r.target);
    // Four requests were started but three reached the server. The last target has no query, so it
    // is the queued request and not the dropped one.
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets.back(), "/clip.mp4");
    EXPECT_EQ(client.ActiveCount(), 0u);
}

// Runs the three parameterised tests once per mode, six in all.
INSTANTIATE_TEST_SUITE_P(Modes, HostileServerTest, ::testing::Values(HttpClient::Mode::Frame, HttpClient::Mode::Worker),
                         ModeName);

// The worker thread: many transfers at once, cancelled ones in flight, and the
// client going away with transfers still running.
TEST_F(HttpClientTest, WorkerShutsDownCleanlyWithTransfersInFlight) {
    server_->SlowBody("/slow.mp4", 1024, 5);
    std::ofstream(root_ + "/slow.mp4", std::ios::binary) << body_;
    auto client = std::make_unique<HttpClient>(HttpClient::Mode::Worker);
    std::vector<std::unique_ptr<HttpRequest>> fast, slow;
    int called = 0;
    for (int i = 0; i < 16; ++i) {
        fast.push_back(client->Get(server_->Url("/clip.mp4")));
        // The plain int and the callback set after Get rely on callbacks being run from Step on
        // this thread, not on the worker.
        fast.back()->onDone = [&](HttpRequest&) { ++called; };
    }
    for (int i = 0; i < 8; ++i) slow.push_back(client->Get(server_->Url("/slow.mp4")));
    // Stepping for one request moves the others too, so later rounds often find theirs done
    // already.
    for (auto& req : fast) Finish(*client, *req);
    EXPECT_EQ(called, 16);
    for (auto& req : fast) EXPECT_EQ(req->Text(), body_) << req->Error();
    // Half the slow ones are dropped mid-body, then the client goes.
    for (size_t i = 0; i < slow.size(); i += 2) slow[i].reset();
    // Of the eight slow requests, those at odd indices still run. The worker has to be finished
    // with them when this returns, since the loop below reads them without another Step.
    client.reset();
    for (auto& req : slow) {
        if (!req) continue;
        EXPECT_TRUE(req->IsDone());
        EXPECT_EQ(req->Error(), "cancelled");
    }
}

namespace {

// An HTTPS server on 127.0.0.1 with the given certificate, answering "/hello".
class TlsServer {
public:
    // The certificate and key are loaded from their files here; ok() tells whether that worked.
    explicit TlsServer(const LocalCertificates& certs) : server_(certs.certFile().c_str(), certs.keyFile().c_str()) {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello over tls", "text/plain");
        });
        // The system picks the port, so several servers can run side by side. A failed bind gives
        // a negative value, which ok() rejects.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening: connections wait in the backlog until the loop runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop makes the listen loop return, which lets join finish. Destroying a thread that is still
    // joinable would terminate the process.
    ~TlsServer() {
        server_.stop();
        thread_.join();
    }
    bool ok() const { return server_.is_valid() && port_ > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/hello"; }

private:
    httplib::SSLServer server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace

// Certificates are verified, peer and host name, in both modes.
TEST_F(HttpClientTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    // Separate folders keep the two sets of certificate files from overwriting each other.
    std::filesystem::create_directories(root_ + "/right");
    std::filesystem::create_directories(root_ + "/other");
    LocalCertificates right(root_ + "/right", {"127.0.0.1", "localhost"});
    LocalCertificates other(root_ + "/other", {"other.invalid"});
    ASSERT_TRUE(right.ok()) << right.error();
    ASSERT_TRUE(other.ok()) << other.error();
    TlsServer rightServer(right), otherServer(other);
    ASSERT_TRUE(rightServer.ok());
    ASSERT_TRUE(otherServer.ok());

    struct Case {
        const char* label;
        std::string url;
        std::string caFile;  // trusted on top of the system's authorities
        const char* error;   // null: succeeds
    };
    // Each failing row breaks one thing. The second uses the good server but leaves its authority
    // untrusted; the third trusts the authority, so only the name can be wrong.
    const Case cases[] = {
        {"trusted, names the host", rightServer.Url(), right.caFile(), nullptr},
        {"authority not trusted", rightServer.Url(), "", "certificate problem"},
        {"names another host", otherServer.Url(), other.caFile(), "subject name"},
    };
    for (HttpClient::Mode mode : {HttpClient::Mode::Frame, HttpClient::Mode::Worker}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (mode == HttpClient::Mode::Frame ? " (frame)" : " (worker)"));
            HttpClient client(mode);
            if (!c.caFile.empty()) client.SetCaFile(c.caFile);
            auto req = client.Get(c.url);
            Finish(client, *req);
            if (!c.error) {
                ASSERT_TRUE(req->Succeeded()) << req->Error();
                EXPECT_EQ(req->Status(), 200);
                EXPECT_EQ(req->Text(), "hello over tls");
            } else {
                EXPECT_FALSE(req->Succeeded());
                EXPECT_NE(req->Error().find(c.error), std::string::npos) << req->Error();
            }
        }
    }
}
