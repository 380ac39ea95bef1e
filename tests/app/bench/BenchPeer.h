/*
 * Lets a test act as a game client against a bench server running in the same process.
 * BenchServerTest gives the test its data folder and starts the server; Peer then holds one TCP
 * connection, on which a background thread gathers bytes while the test thread takes whole frames
 * out. The free functions are single request-and-reply steps over a Peer. They chain in order:
 * register, log in and select a game on the login port, then carry the returned sign to a second
 * Peer on the game port, which opens a session before logging in.
 */
#pragma once

// Helpers of the bench tests: a plain client connection, the login and game
// roads' steps, and a fixture with a data folder of its own.
#include <gtest/gtest.h>

#include <simdjson.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include "net/Message.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/LoginProtocolClient.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "platform/content/Bundle.h"
#include "platform/http/HttpClient.h"
#include "platform/io/Files.h"
#include "platform/net/TcpSocket.h"
#include "platform/template/Template.h"
#include "shell/ConfigLanguage.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "tests/support/server/BenchServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace benchtest {

namespace fs = std::filesystem;
namespace Login = LoginProtocolClient;
namespace Game = QuonGameProtocolClient;
using testbench::BenchServer;
using testbench::ContentManifest;

inline const std::string kSample = KELVARO_SAMPLE_DIR;

// A plain client connection: requests framed by the client's Message, reply
// frames cut by their length and read by the client's reply classes. A
// reader thread collects the bytes, so a quiet server is told from a closed one.
class Peer {
public:
    // The reader starts only after a successful connect. Without it nothing sets closed_, so on a
    // failed connection ClosedByServer waits its full time and returns false; check connected()
    // first.
    explicit Peer(int port) {
        connected_ = socket_.Connect("127.0.0.1", port, plat::AddressFamily::IPv4, 5) == plat::ConnectError::None;
        if (connected_) reader_ = std::thread([this] { ReadLoop(); });
    }
    // Shutdown comes first to end a Receive the reader may be blocked in, otherwise the join could
    // hang. The join has to happen in this body because the mutex, condition and buffer are
    // declared after the thread and would be destroyed before it.
    ~Peer() {
        socket_.Shutdown();
        if (reader_.joinable()) reader_.join();
    }
    bool connected() const { return connected_; }

    void Send(const DedudPexoDLL::IWriteMessage& request) { SendRaw(DedudPexoDLL::Message(request).ToBytes()); }
    // A failed ASSERT_TRUE returns from this function only, so the caller carries on with the test
    // already marked as failed.
    void SendRaw(const std::vector<uint8_t>& bytes) { ASSERT_TRUE(socket_.SendAll(bytes.data(), bytes.size())); }

    // The next whole frame, or none when the server closed or nothing came in time.
    std::optional<std::vector<uint8_t>> NextFrame(double seconds = 5) {
        std::unique_lock lock(mutex_);
        std::optional<size_t> length;
        // The first two bytes are the frame's length, high byte first, and count themselves: 01 04
        // means 260 bytes in all. A length under 4 cannot hold the length and the protocol number,
        // so it never counts as whole and the wait runs until time or the connection ends.
        auto whole = [&] {
            if (pending_.size() < 2) return false;
            length = (static_cast<size_t>(pending_[0]) << 8) | pending_[1];
            return *length >= 4 && pending_.size() >= *length;
        };
        changed_.wait_for(lock, std::chrono::milliseconds(static_cast<int>(seconds * 1000)),
                          [&] { return whole() || closed_; });
        // Checked again whatever ended the wait, so a frame that arrived just before the server
        // closed is still handed out. Bytes beyond the frame stay in pending_ for the next call.
        if (!whole()) return std::nullopt;
        std::vector<uint8_t> frame(pending_.begin(), pending_.begin() + static_cast<long>(*length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(*length));
        return frame;
    }

    // The next frame read as the reply R; fails the test on another number.
    template <class R>
    R Read() {
        // Failures here are non-fatal and yield a default-built R, so a caller may go on to
        // compare default fields. Replies are matched purely by order: a frame left unread by an
        // earlier step is what the next Read gets.
        std::optional<std::vector<uint8_t>> frame = NextFrame();
        EXPECT_TRUE(frame) << "no reply " << R::PROTOCOL;
        if (!frame) return R{};
        DedudPexoDLL::OutStream stream(*frame);
        // Skips the length, which NextFrame has already used to cut the frame.
        stream.ReadShort();
        int16_t protocol = stream.ReadShort();
        EXPECT_EQ(protocol, R::PROTOCOL) << testsupport::Hex(*frame);
        if (protocol != R::PROTOCOL) return R{};
        R reply(stream);
        EXPECT_EQ(stream.getRemain(), 0) << "bytes left in " << R::PROTOCOL;
        return reply;
    }

    // True once the server has closed the connection (within the time).
    bool ClosedByServer(double seconds = 5) {
        // Leaves pending_ alone, so frames received before the close can still be read afterwards.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(static_cast<int>(seconds * 1000)),
                                 [&] { return closed_; });
    }

private:
    void ReadLoop() {
        uint8_t chunk[4096];
        for (;;) {
            // Receives without holding the mutex, so a quiet connection does not block NextFrame
            // or ClosedByServer. An error and an orderly end both count as closed.
            long n = socket_.Receive(chunk, sizeof chunk);
            std::lock_guard lock(mutex_);
            if (n <= 0) {
                closed_ = true;
                changed_.notify_all();
                return;
            }
            pending_.insert(pending_.end(), chunk, chunk + n);
            changed_.notify_all();
        }
    }

    plat::TcpSocket socket_;
    bool connected_ = false;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by mutex_ together with pending_; once true it stays true.
    bool closed_ = false;
    std::vector<uint8_t> pending_;
};

// The process id keeps test processes running side by side apart. Within one process the same tag
// gives the same path, and a second call wipes what the first one left there.
inline fs::path TempDir(const std::string& tag) {
    fs::path dir = fs::temp_directory_path() / ("kelvaro-bench-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline BenchServer::Options SampleOptions(const fs::path& data) {
    BenchServer::Options options;
    options.contentDir = kSample;
    options.dataDir = data.string();
    options.hashStrength = testbench::AccountStore::Strength::Minimum;
    return options;
}

inline Login::SC_Login LoginAs(Peer& peer, const std::string& user, const std::string& password) {
    Login::CS_Login request;
    request.username = user;
    request.password = password;
    request.version = 104;
    request.packagename = "com.example.kelvaro";
    request.useInfoId = "device-1";
    peer.Send(request);
    return peer.Read<Login::SC_Login>();
}

inline int8_t Register(Peer& peer, const std::string& user, const std::string& password) {
    Login::CS_Register request;
    request.username = user;
    request.password = password;
    request.useInfoId = "device-1";
    peer.Send(request);
    return peer.Read<Login::SC_Register>().result;
}

inline Login::SC_SelectGame Select(Peer& peer, int gameId) {
    Login::CS_SelectGame request;
    request.gameid = gameId;
    peer.Send(request);
    return peer.Read<Login::SC_SelectGame>();
}

// Registers, logs in and selects game 2 on a fresh login connection.
inline std::string IssueSign(BenchServer& bench, const std::string& user) {
    // The result of Register is ignored, so a user already registered with this password passes
    // too; the login decides. This connection closes on return, so the sign is used after its
    // login connection has gone.
    Peer login(bench.LoginPort());
    EXPECT_TRUE(login.connected());
    Register(login, user, "secret-1");
    EXPECT_EQ(LoginAs(login, user, "secret-1").result, 0);
    Login::SC_SelectGame selected = Select(login, 2);
    EXPECT_EQ(selected.result, 0);
    return selected.sign;
}

inline std::string OpenGameSession(Peer& game) {
    game.Send(Game::CS_SESSION_OPEN{});
    return game.Read<Game::SC_SESSION_OPEN>().sessionId;
}

inline int8_t GameLogin(Peer& game, const std::string& sign) {
    Game::CS_Login request;
    request.sign = sign;
    game.Send(request);
    return game.Read<Game::SC_Login>().result;
}

// The resource-list messages up to the one with `end`.
inline std::vector<Game::SC_GameResource> ReadResourceList(Peer& game) {
    std::vector<Game::SC_GameResource> parts;
    // Stopping on a failure matters because a missing reply costs Read its five seconds, up to 100
    // times over. HasFailure also sees earlier failures in the test, in which case just one part
    // is read.
    for (int i = 0; i < 100; ++i) {
        parts.push_back(game.Read<Game::SC_GameResource>());
        if (parts.back().end || ::testing::Test::HasFailure()) break;
    }
    return parts;
}

// A GET through the client's own HTTP stack, stepped until it finishes.
inline std::unique_ptr<plat::HttpRequest> Fetch(plat::HttpClient& http, const std::string& url) {
    auto request = http.Get(url);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The request advances only through Step. After ten seconds it is returned unfinished, so
    // callers check IsDone or Succeeded.
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
        http.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request;
}

// The URL the client's download builds for an item (folder, escaped name, version).
inline std::string ClientUrl(const std::string& resourcePath, const testbench::ContentItem& item) {
    const char* folder = item.type == 1   ? LoadingMgr::CONFIG_FOLDER
                         : item.type == 5 ? LoadingMgr::VIDEO_FOLDER
                                          : LoadingMgr::RES_FOLDER;
    std::string url =
        LoadingMgr::JoinPath(LoadingMgr::JoinPath(resourcePath, folder), plat::HttpClient::Escape(item.name));
    // A video carries no version: type 5 named intro ends in intro.mp4, while type 1 with version
    // 3 ends in intro?ver=3.
    return item.type == 5 ? url + ".mp4" : url + "?ver=" + std::to_string(item.ver);
}

inline std::string ReadFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BenchServerTest : public ::testing::Test {
protected:
    void SetUp() override { data_ = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    // A server held in a local of the test body is already destroyed by now, so its folder is
    // removed after it.
    void TearDown() override { fs::remove_all(data_); }

    std::unique_ptr<BenchServer> StartBench(BenchServer::Options options) {
        auto bench = std::make_unique<BenchServer>(std::move(options));
        std::string error;
        // A failed start is recorded but the server is still returned, so the test body runs on.
        EXPECT_TRUE(bench->Start(&error)) << error;
        return bench;
    }
    std::unique_ptr<BenchServer> StartBench() { return StartBench(SampleOptions(data_)); }

    fs::path data_;
};

}  // namespace benchtest
