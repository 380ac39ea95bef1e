#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/server/AccountStore.h"
#include "tests/support/server/BenchHttpServer.h"
#include "tests/support/server/BenchPayServer.h"
#include "tests/support/server/ContentManifest.h"
#include "tests/support/server/GameServerRole.h"
#include "tests/support/server/LoginServerRole.h"
#include "tests/support/server/SignBook.h"

namespace testbench {

// The local bench: login server, game server and resource server on
// 127.0.0.1 over one content folder, with switches that make the road fail
// on purpose.
class BenchServer {
public:
    struct Options {
        std::string contentDir;
        std::string dataDir;  // holds the accounts file
        int loginPort = 0;    // 0: a free port
        int gamePort = 0;
        int httpPort = 0;
        int games = 1;  // 1: {Orvi}; 2: {Suvex, Orvi}
        int loadingclose = 0;
        AccountStore::Strength hashStrength = AccountStore::Strength::Interactive;
        // Failures on purpose.
        bool refuseSigns = false;          // the game login refuses every sign
        std::string failResource;          // this manifest entry answers 500
        bool failResourceOnce = false;     // ... to its first request only, so a retry succeeds
        bool killGameMidDownload = false;  // the game server dies once the download has begun
        // The game role: a scenario file (empty: the session road alone) and
        // the JSON-lines log of every frame it receives (empty: none).
        std::string scenarioFile;
        // Scenarios of one game each (by their catalogue), each on a game
        // server port of its own that the game selection hands out.
        std::vector<std::string> gameScenarioFiles;
        std::string frameLog;
        // The guide step of every player record sent (-1: the scenario's).
        int guideStep = -1;
        FrameServer::Limits tcpLimits;
        BenchHttpServer::Limits httpLimits;
    };

    explicit BenchServer(Options options);
    ~BenchServer();
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    // Starts the resource, game and login servers; false with *error set.
    bool Start(std::string* error = nullptr);
    void Stop();

    int LoginPort() const { return login_ ? login_->Port() : 0; }
    int GamePort() const { return game_ ? game_->Port() : 0; }
    int HttpPort() const { return http_ ? http_->port() : 0; }
    // The resource path the game selection hands out.
    std::string ResourcePath() const;

    LoginServerRole& login() { return *login_; }
    GameServerRole& game() { return *game_; }
    BenchHttpServer& http() { return *http_; }
    // The pay server the game selection hands out; a purchase it takes makes
    // the game server push the scenario's payment messages.
    BenchPayServer& pay() { return *pay_; }
    AccountStore& accounts() { return *accounts_; }
    SignBook& signs() { return signs_; }
    const ContentManifest& manifest() const { return manifest_; }

    // Failure switches that can change while running.
    void SetRefuseSigns(bool refuse);
    // Makes the manifest entry of that name answer 500 (empty: none fails),
    // to every request or only to the next one.
    void SetFailResource(const std::string& name, bool once = false);
    // True once the game server was killed by the mid-download switch.
    bool GameKilled() const { return gameKilled_; }

private:
    void Watch();

    Options options_;
    ContentManifest manifest_;
    SignBook signs_;
    std::unique_ptr<AccountStore> accounts_;
    std::unique_ptr<BenchHttpServer> http_;
    std::unique_ptr<BenchPayServer> pay_;
    std::unique_ptr<GameServerRole> game_;
    std::unique_ptr<LoginServerRole> login_;
    std::string failing_;
    bool failingOnce_ = false;
    size_t failingSeen_ = 0;

    std::thread watcher_;
    std::mutex watchMutex_;
    std::condition_variable watchChanged_;
    bool listSent_ = false;
    bool stopping_ = false;
    size_t requestsAtList_ = 0;
    std::atomic<bool> gameKilled_{false};
};

}  // namespace testbench
