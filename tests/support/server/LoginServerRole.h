#pragma once

#include <map>

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/LoginPexoDLL.h"
#include "tests/support/server/AccountStore.h"
#include "tests/support/server/FrameServer.h"
#include "tests/support/server/SignBook.h"

namespace testbench {

// The login server, one session per connection: session open, password login and
// registration against an AccountStore, quick login, the game list and the
// game selection that hands out the game server's address and a new sign.
// Every request that cannot be read or is not allowed yet gets its reply
// with a failure result; a request number it does not know gets an
// SC_NOTIFY with type -1.
class LoginServerRole {
public:
    // Result codes, as the login scene words them.
    static constexpr int RESULT_WRONG_PASSWORD = -1;
    static constexpr int RESULT_EMPTY = -2;           // empty or unreadable name or password
    static constexpr int RESULT_EMPTY_USERINFO = -3;  // quick login without an id
    static constexpr int RESULT_CREATE_FAILED = -5;   // registration refused (name taken)
    static constexpr int RESULT_NO_CHANNEL = -6;      // SDK login: no such channel here
    static constexpr int RESULT_NO_USER = -8;         // an unknown account; phone login: no phone accounts here
    static constexpr int RESULT_UNKNOWN_GAME = -1;    // select: not in the game list
    static constexpr int RESULT_NOT_LOGGED_IN = -2;   // select before a login

    struct Config {
        std::vector<LoginPexoDLL::GameInfo> games;
        std::string gameHost = "127.0.0.1";
        int gamePort = 0;
        // Games whose server listens on a port of its own.
        std::map<int, int> gamePorts;
        std::string resourcePath;
        std::string downloadPath;
        std::string payPath;
        int loadingclose = 0;
    };

    LoginServerRole(AccountStore& accounts, SignBook& signs, Config config, FrameServer::Limits limits = {});
    ~LoginServerRole();
    LoginServerRole(const LoginServerRole&) = delete;
    LoginServerRole& operator=(const LoginServerRole&) = delete;

    // Listens on 127.0.0.1 (port 0: a free one).
    bool Start(int port = 0, std::string* error = nullptr);
    void Stop();
    int Port() const { return server_->Port(); }
    FrameServer& server() { return *server_; }

    // The game list for one or two games: {2 Orvi} or {1 Suvex, 2 Orvi}.
    static std::vector<LoginPexoDLL::GameInfo> GameList(int count);

private:
    friend class LoginSession;

    AccountStore& accounts_;
    SignBook& signs_;
    const Config config_;
    std::unique_ptr<FrameServer> server_;
};

}  // namespace testbench
