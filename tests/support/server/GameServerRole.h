#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "tests/support/server/ContentManifest.h"
#include "tests/support/server/SignBook.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace testbench {

// The game server on a TcpTestServer: session open, game login with a sign
// the login server issued (each sign works once), the resource list of the
// manifest in several parts until the one with `end`, loading finished and
// the start message, logout, session close and heartbeats. A request that
// cannot be read or comes out of order gets its reply with a failure result;
// a request number it does not know gets an SC_WebSocketError.
class GameServerRole {
public:
    static constexpr int RESULT_BAD_SIGN = -1;    // unknown, reused or refused sign
    static constexpr int RESULT_NO_SESSION = -2;  // login before session open, or unreadable
    static constexpr int RESULT_NOT_LOGGED_IN = -1;
    static constexpr int RESULT_UNREADABLE = -2;

    GameServerRole(SignBook& signs, ContentManifest manifest);
    ~GameServerRole();
    GameServerRole(const GameServerRole&) = delete;
    GameServerRole& operator=(const GameServerRole&) = delete;

    bool Start(int port = 0);
    void Stop();
    int Port() const { return server_.Port(); }
    testsupport::TcpTestServer& server() { return server_; }

    // Refuses every sign (the hand-over fails at the game login).
    void SetRefuseSigns(bool refuse) { refuseSigns_ = refuse; }
    // Called (on the server's thread) after the last part of a resource list.
    void SetOnResourceListSent(std::function<void()> callback);

private:
    void Handle(const testsupport::ReceivedFrame& frame);
    void SendResourceList(int gameId);

    SignBook& signs_;
    const ContentManifest manifest_;
    testsupport::TcpTestServer server_;
    std::atomic<bool> refuseSigns_{false};
    std::mutex mutex_;
    std::function<void()> onResourceListSent_;
    // The current connection's state: reset on each connect.
    std::string sessionId_;
    bool loggedIn_ = false;
    int gameId_ = 0;
};

}  // namespace testbench
