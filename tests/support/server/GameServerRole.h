#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/server/ContentManifest.h"
#include "tests/support/server/FrameLog.h"
#include "tests/support/server/FrameServer.h"
#include "tests/support/server/Scenario.h"
#include "tests/support/server/SignBook.h"

namespace testbench {

// The game server, for Orvi or Suvex (the scenario's catalogue), one
// session per connection. Its own session road: session open, game login
// with a sign the login server issued (each sign works once), the resource
// list of the manifest in several parts until the one with `end`, loading
// finished and the start message, logout, session close and heartbeats.
// Everything else comes from the scenario: answers by request and
// conditions on its fields, pushes after a delay, refusals.
//
// Every received frame goes to the frame log, decoded field by field. A
// request that cannot be read gets its reply with a failure result (when the
// reply has one); one the scenario does not answer gets its reply with
// RESULT_UNANSWERED when the reply has a result, and a number outside the
// catalogue gets an SC_WebSocketError.
class GameServerRole {
public:
    static constexpr int RESULT_BAD_SIGN = -1;    // unknown, reused or refused sign
    static constexpr int RESULT_NO_SESSION = -2;  // login before session open, or unreadable
    static constexpr int RESULT_NOT_LOGGED_IN = -1;
    static constexpr int RESULT_UNREADABLE = -2;
    static constexpr int RESULT_UNANSWERED = -1;

    GameServerRole(SignBook& signs, ContentManifest manifest, Scenario scenario = Scenario::Empty(),
                   FrameServer::Limits limits = {});
    ~GameServerRole();
    GameServerRole(const GameServerRole&) = delete;
    GameServerRole& operator=(const GameServerRole&) = delete;

    bool Start(int port = 0, std::string* error = nullptr);
    void Stop();
    int Port() const { return server_->Port(); }
    FrameServer& server() { return *server_; }
    FrameLog& log() { return log_; }
    const Scenario& scenario() const { return scenario_; }

    // A game server of its own for one game (by the scenario's catalogue:
    // "Suvex" for game 1, "Orvi" for game 2), on a free port of its own,
    // sharing the signs, manifest and frame log. Before Start.
    void AddGameScenario(Scenario scenario);
    // The port the game's sessions go to: its own server's, else Port().
    int PortFor(int gameId) const;

    // Refuses every sign (the hand-over fails at the game login).
    void SetRefuseSigns(bool refuse) { refuseSigns_ = refuse; }
    // Called (on a server thread) after the last part of a resource list.
    void SetOnResourceListSent(std::function<void()> callback);
    // Sends the payment messages of each game server's scenario to every
    // connection logged in on it now; the number of connections reached.
    size_t PushPayment();
    // Every player record taken from a scenario file carries this guide
    // step (past the tutorial, for a road that needs none); -1: the file's.
    void SetGuideStep(int step) { guideStep_ = step; }

private:
    friend class GameSession;
    std::function<void()> OnResourceListSent();
    void LoggedOut(const Scenario* scenario, uint64_t connection);
    FrameServer* ServerOf(const Scenario* scenario);

    SignBook& signs_;
    const ContentManifest manifest_;
    const Scenario scenario_;
    FrameLog log_;
    std::unique_ptr<FrameServer> server_;
    FrameServer::Limits limits_;
    struct GameServer {
        std::unique_ptr<Scenario> scenario;
        std::unique_ptr<FrameServer> server;
    };
    std::vector<GameServer> gameServers_;
    std::atomic<bool> refuseSigns_{false};
    std::atomic<uint64_t> sequence_{0};
    std::mutex mutex_;
    std::function<void()> onResourceListSent_;
    std::atomic<int> guideStep_{-1};
    // Each logged-in connection, by the scenario of its server (each server
    // counts its connections from 1), under mutex_: the account and the
    // player record sent last, which the session's pushes follow. Gone when
    // the session ends: the bench keeps no player between sessions.
    struct Player {
        std::string account;
        nlohmann::json record;
    };
    std::map<std::pair<const Scenario*, uint64_t>, Player> loggedIn_;
};

}  // namespace testbench
