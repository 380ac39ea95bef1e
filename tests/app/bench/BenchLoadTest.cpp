// The bench servers under many clients at once, over real TCP and HTTP on
// 127.0.0.1: clients do not see each other's replies, idle, slow and
// non-reading clients cannot hold the others up, descriptors are given back,
// and running out of them does not make the accept loop spin.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "tests/app/bench/BenchPeer.h"
#include "tests/support/server/FrameServer.h"
#include "tests/support/server/ServerWire.h"

using namespace benchtest;

// g++ names the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define KELVARO_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARO_TEST_ASAN 1
#endif
#endif
#ifndef KELVARO_TEST_ASAN
#define KELVARO_TEST_ASAN 0
#endif
namespace {

// A raw connection to 127.0.0.1:port (-1 when it fails); the caller closes it.
int RawConnect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the peer has closed the raw connection (within the time);
// whatever it sent before is read and dropped.
bool ClosedWithin(int fd, double seconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[512];
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
    return false;
}

size_t OpenDescriptors() {
    size_t count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        ::closedir(dir);
    }
    return count - 1;  // the directory's own
}

template <class F>
bool WaitFor(F&& done, double seconds = 5) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Raises the soft descriptor limit for the many-connection tests.
void RaiseDescriptorLimit(rlim_t wanted) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Stops and joins a helper thread however the test leaves its scope.
struct StopAndJoin {
    std::atomic<bool>& stop;
    std::thread& thread;
    ~StopAndJoin() { Now(); }
    void Now() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
};

// Heartbeats answered by the game role, as a flood from a client that reads nothing.
std::vector<uint8_t> Heartbeat() { return testbench::EncodeFrame(GameProtocolClient::CS_SESSION_HB{}); }

class BenchLoadTest : public BenchServerTest {};

}  // namespace

TEST_F(BenchLoadTest, TwoClientsLogInAndPlayAtOnceWithoutSeeingEachOthersReplies) {
    auto bench = StartBench();
    Peer ayla(bench->LoginPort());
    Peer bryn(bench->LoginPort());
    ASSERT_TRUE(ayla.connected() && bryn.connected());
    ASSERT_EQ(Register(ayla, "ayla", "pass-ayla"), 0);
    ASSERT_EQ(Register(bryn, "bryn", "pass-bryn"), 0);

    // Interleaved: each reply goes to the connection that asked.
    Login::CS_Login wrong;
    wrong.username = "ayla";
    wrong.password = "not-hers";
    ayla.Send(wrong);
    EXPECT_EQ(LoginAs(bryn, "bryn", "pass-bryn").result, 0);
    EXPECT_EQ(ayla.Read<Login::SC_Login>().result, testbench::LoginServerRole::RESULT_WRONG_PASSWORD);
    EXPECT_EQ(Select(ayla, 2).result, testbench::LoginServerRole::RESULT_NOT_LOGGED_IN) << "bryn's login is not ayla's";
    ASSERT_EQ(LoginAs(ayla, "ayla", "pass-ayla").result, 0);
    const std::string aylaSign = Select(ayla, 2).sign;
    const std::string brynSign = Select(bryn, 2).sign;
    ASSERT_FALSE(aylaSign.empty());
    ASSERT_NE(aylaSign, brynSign);

    Peer aylaGame(bench->GamePort());
    Peer brynGame(bench->GamePort());
    const std::string aylaSession = OpenGameSession(aylaGame);
    const std::string brynSession = OpenGameSession(brynGame);
    EXPECT_NE(aylaSession, brynSession);
    ASSERT_EQ(GameLogin(brynGame, brynSign), 0);
    ASSERT_EQ(GameLogin(aylaGame, aylaSign), 0);
    const size_t listed = bench->manifest().ForGame(2).size();
    size_t aylaItems = 0, brynItems = 0;
    for (const auto& part : ReadResourceList(aylaGame)) aylaItems += part.resourcelist.size();
    for (const auto& part : ReadResourceList(brynGame)) brynItems += part.resourcelist.size();
    EXPECT_EQ(aylaItems, listed);
    EXPECT_EQ(brynItems, listed);
    aylaGame.Send(Game::CS_LoadingFinish{});
    brynGame.Send(Game::CS_LoginOut{});
    EXPECT_EQ(aylaGame.Read<Game::SC_GameProcess>().result, 0);
    EXPECT_EQ(brynGame.Read<Game::SC_LoginOut>().result, 0);
    EXPECT_FALSE(aylaGame.NextFrame(0.2)) << "nothing of bryn's reaches ayla";
}

TEST_F(BenchLoadTest, AClientThatNeverReadsIsDroppedAndTheOthersGoOn) {
    BenchServer::Options options = SampleOptions(data_);
    options.tcpLimits.maxQueuedBytes = 16 * 1024;
    options.tcpLimits.writeStall = std::chrono::milliseconds(300);
    auto bench = StartBench(options);

    const int flooder = RawConnect(bench->GamePort());
    ASSERT_GE(flooder, 0);
    int small = 4096;
    ::setsockopt(flooder, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const std::vector<uint8_t> beat = Heartbeat();
    std::atomic<bool> dropped{false};
    std::thread flood([&] {
        std::vector<uint8_t> burst;
        for (int i = 0; i < 256; ++i) burst.insert(burst.end(), beat.begin(), beat.end());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::send(flooder, burst.data(), burst.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN &&
                errno != EWOULDBLOCK) {
                dropped = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Meanwhile another player gets through the whole road.
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, sign), 0);
    ReadResourceList(game);
    game.Send(Game::CS_LoadingFinish{});
    EXPECT_EQ(game.Read<Game::SC_GameProcess>().result, 0);

    flood.join();
    EXPECT_TRUE(dropped) << "the server closed the connection that never read";
    ::close(flooder);
}

TEST_F(BenchLoadTest, DescriptorsReturnToTheirBaseAfterThousandsOfConnections) {
    auto bench = StartBench();
    const size_t base = OpenDescriptors();
    for (int i = 0; i < 3000; ++i) {
        const int fd = RawConnect(i % 2 ? bench->LoginPort() : bench->GamePort());
        ASSERT_GE(fd, 0) << "connection " << i;
        if (i % 3 == 0) {
            // Some say something first, some leave mid-frame.
            const std::vector<uint8_t> beat = Heartbeat();
            ::send(fd, beat.data(), i % 6 == 0 ? beat.size() : 3, MSG_NOSIGNAL);
        }
        ::close(fd);
    }
    EXPECT_TRUE(WaitFor([&] {
        return bench->login().server().OpenConnections() == 0 && bench->game().server().OpenConnections() == 0;
    }));
    EXPECT_TRUE(WaitFor([&] { return OpenDescriptors() <= base; }))
        << OpenDescriptors() << " descriptors open, " << base << " before";
}

TEST_F(BenchLoadTest, IdleAndSlowClientsDoNotStarveARealClient) {
    RaiseDescriptorLimit(8192);
    auto bench = StartBench();
    std::vector<int> held;
    // 1,000 idle connections spread over the three servers...
    for (int i = 0; i < 1000; ++i) {
        const int port = i % 3 == 0 ? bench->HttpPort() : i % 3 == 1 ? bench->LoginPort() : bench->GamePort();
        const int fd = RawConnect(port);
        ASSERT_GE(fd, 0) << "idle connection " << i;
        held.push_back(fd);
    }
    // ...and 100 HTTP clients sending their request a byte at a time.
    std::atomic<bool> stop{false};
    std::vector<int> slow;
    for (int i = 0; i < 100; ++i) {
        const int fd = RawConnect(bench->HttpPort());
        ASSERT_GE(fd, 0);
        slow.push_back(fd);
    }
    std::thread trickle([&] {
        const std::string request = "GET /manifest.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        for (size_t at = 0; at < request.size() && !stop; ++at) {
            for (int fd : slow) ::send(fd, &request[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int i = 0; i < 20 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    // A real client: login, hand-over, the resource list, every download, the start.
    const std::string sign = IssueSign(*bench, "ayla");
    Peer game(bench->GamePort());
    OpenGameSession(game);
    ASSERT_EQ(GameLogin(game, sign), 0);
    plat::HttpClient http;
    for (const auto& part : ReadResourceList(game)) {
        for (const auto& item : part.resourcelist) {
            auto request = Fetch(http, ClientUrl(bench->ResourcePath(), {item.type, item.name, item.ver, item.gid}));
            EXPECT_TRUE(request->Succeeded()) << item.name << ": " << request->Error();
        }
    }
    game.Send(Game::CS_LoadingFinish{});
    EXPECT_EQ(game.Read<Game::SC_GameProcess>().result, 0);

    stop = true;
    trickle.join();
    for (int fd : held) ::close(fd);
    for (int fd : slow) ::close(fd);
}

TEST(FrameServerLimits, IdleConnectionsAreClosedAndOutOfDescriptorsBacksOff) {
    struct Echo : testbench::FrameSession {
        void OnFrame(testbench::FrameConnection& c, const testbench::Frame& frame) override { c.Send(frame.bytes); }
    };
    testbench::FrameServer::Limits limits;
    limits.idle = std::chrono::milliseconds(150);
    limits.acceptBackoff = std::chrono::milliseconds(50);
    testbench::FrameServer server([] { return std::make_unique<Echo>(); }, limits);
    ASSERT_TRUE(server.Start());

    Peer quiet(server.Port());
    ASSERT_TRUE(quiet.connected());
    EXPECT_TRUE(quiet.ClosedByServer(5)) << "an idle client is let go";

#if KELVARO_TEST_ASAN
    // The sanitizers' runtime opens descriptors of its own to check a type
    // or a pointer; starved of them it reports errors that are not there.
    // The release tree runs the rest.
    GTEST_SKIP() << "descriptor exhaustion is checked in the release tree";
#endif
    // Fill the descriptor table, leaving one for a client: the server's
    // accept then fails until descriptors come back.
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = OpenDescriptors() + 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
    ::close(filler.back());
    filler.pop_back();
    const int client = RawConnect(server.Port());
    ASSERT_GE(client, 0);
    ASSERT_TRUE(WaitFor([&] { return server.AcceptFailures() > 0; }));
    const uint64_t failures = server.AcceptFailures();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const uint64_t during = server.AcceptFailures() - failures;
    for (int fd : filler) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_LE(during, 20u) << "the accept loop retries at its back-off pace, not in a spin";
    EXPECT_TRUE(WaitFor([&] { return server.AcceptedConnections() >= 2; })) << "accepted once descriptors are back";
    ::close(client);
}

TEST_F(BenchLoadTest, ThousandsOfSilentConnectionsAtTheCapGiveWayToPlayers) {
    RaiseDescriptorLimit(16384);
    BenchServer::Options options = SampleOptions(data_);
    options.tcpLimits.maxConnections = 2000;
    auto bench = StartBench(options);
    // A player that has sent a frame holds a session and is never the one let go.
    Peer early(bench->LoginPort());
    ASSERT_TRUE(early.connected());
    ASSERT_EQ(Register(early, "early", "secret-1"), 0);
    std::vector<int> silent;
    for (int i = 0; i < 2300; ++i) {
        const int fd = RawConnect(bench->LoginPort());
        ASSERT_GE(fd, 0) << "silent connection " << i;
        silent.push_back(fd);
    }
    ASSERT_TRUE(WaitFor([&] { return bench->login().server().AcceptedConnections() >= 2301; }));
    EXPECT_LE(bench->login().server().OpenConnections(), 2000u);
    EXPECT_GE(bench->login().server().EvictedConnections(), 300u);
    // New players still get in, and the early one is still served.
    for (const char* user : {"late-1", "late-2"}) {
        SCOPED_TRACE(user);
        Peer late(bench->LoginPort());
        ASSERT_TRUE(late.connected());
        EXPECT_EQ(Register(late, user, "secret-1"), 0);
        EXPECT_EQ(LoginAs(late, user, "secret-1").result, 0);
    }
    EXPECT_EQ(LoginAs(early, "early", "secret-1").result, 0);
    for (int fd : silent) ::close(fd);
}

TEST(FrameServerLimits, AFrameMustBeWholeWithinItsLimit) {
    struct Echo : testbench::FrameSession {
        void OnFrame(testbench::FrameConnection& c, const testbench::Frame& frame) override { c.Send(frame.bytes); }
    };
    testbench::FrameServer::Limits limits;
    limits.wholeFrame = std::chrono::milliseconds(400);
    limits.idle = std::chrono::milliseconds(2000);
    testbench::FrameServer server([] { return std::make_unique<Echo>(); }, limits);
    ASSERT_TRUE(server.Start());
    const std::vector<uint8_t> beat = Heartbeat();

    Peer silent(server.Port());
    Peer talking(server.Port());
    const int trickling = RawConnect(server.Port());
    ASSERT_TRUE(silent.connected() && talking.connected() && trickling >= 0);
    // A frame at a time is fine however far apart they are; one frame a byte
    // at a time, slower than the limit, is not.
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        for (size_t at = 0; !stop; at = (at + 1) % beat.size()) {
            if (::send(trickling, &beat[at], 1, MSG_NOSIGNAL) != 1) return;
            for (int i = 0; i < 15 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    StopAndJoin joined{stop, trickle};
    for (int i = 0; i < 4; ++i) {
        talking.SendRaw(beat);
        ASSERT_TRUE(talking.NextFrame());
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(ClosedWithin(trickling, 5)) << "a frame dragged out byte by byte";
    joined.Now();
    ::close(trickling);
    // A client that has not begun a frame (a player on the login screen)
    // outlives the frame limit; the idle limit lets it go.
    EXPECT_FALSE(silent.ClosedByServer(0.1)) << "closed by the frame limit before sending a byte";
    talking.SendRaw(beat);
    EXPECT_TRUE(talking.NextFrame()) << "a client that sends whole frames stays";
    EXPECT_TRUE(silent.ClosedByServer(5)) << "a client that sends nothing";
}

TEST_F(BenchLoadTest, SlowPostsDoNotStopPurchasesAndBadOrdersAreRefused) {
    RaiseDescriptorLimit(8192);
    auto bench = StartBench();
    const int port = bench->pay().port();
    const std::string order = "/gppay/createorder.php?sp=com.example.kelvaro&";
    // More slow clients than the machine has threads, each sending its
    // receipt's body a byte at a time, inside the read timeout.
    const int slowCount = std::max(48, 3 * static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<int> slow;
    for (int i = 0; i < slowCount; ++i) {
        const int fd = RawConnect(port);
        ASSERT_GE(fd, 0);
        const std::string head =
            "POST /gppay/callback.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 400\r\n\r\n";
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            for (int fd : slow) ::send(fd, "o", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int i = 0; i < 30 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    StopAndJoin joined{stop, trickle};
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the slow ones are in first

    struct Case {
        const char* query;
        long status;
    };
    const Case cases[] = {
        {"account_id=7&buy_id=111&amount=150&gameid=2", 200},   {"account_id=-1&buy_id=-5&amount=-9&gameid=999", 400},
        {"account_id=-1&buy_id=111&amount=150&gameid=2", 400},  {"account_id=0&buy_id=111&amount=150&gameid=2", 400},
        {"account_id=7&buy_id=-5&amount=150&gameid=2", 400},    {"account_id=7&buy_id=111&amount=-9&gameid=2", 400},
        {"account_id=7&buy_id=111&amount=150&gameid=999", 400}, {"account_id=7&buy_id=111&amount=150&gameid=2", 200},
    };
    plat::HttpClient http;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        auto request = Fetch(http, "http://127.0.0.1:" + std::to_string(port) + order + c.query);
        ASSERT_TRUE(request->IsDone()) << "no answer while slow clients hold the pay server";
        EXPECT_EQ(request->Status(), c.status) << request->Text();
        if (c.status == 200) {
            EXPECT_NE(request->Text().find("server_order_id"), std::string::npos);
        }
    }
    joined.Now();
    for (int fd : slow) ::close(fd);
}
