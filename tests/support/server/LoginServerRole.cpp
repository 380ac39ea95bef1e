/*
 * Answers the login server's requests, one LoginSession per connection, against an account store
 * and a sign book shared by all sessions. Each case of Handle starts from a default reply, decodes
 * the request, and either fills the reply in or sets a failure result, then sends exactly one
 * frame. A password or quick login stores the account in the session, and game selection needs it
 * to issue a sign. The game server later takes that sign from the same book to learn the account
 * and the game.
 */
#include "tests/support/server/LoginServerRole.h"

#include <algorithm>
#include <chrono>

#include "net/protocol/LoginProtocolClient.h"
#include "platform/core/Log.h"
#include "tests/support/server/ServerWire.h"

namespace testbench {

using namespace LoginProtocolClient;

// Any count below 2, zero and negative ones included, gives the list with Orvi alone.
std::vector<LoginPexoDLL::GameInfo> LoginServerRole::GameList(int count) {
    if (count >= 2) return {{1, 0, "Suvex"}, {2, 0, "Orvi"}};
    return {{2, 0, "Orvi"}};
}

// One client's login session.
class LoginSession : public FrameSession {
public:
    // Holds references into the role, so the role must outlive its sessions. The configuration is
    // const and can be read from several server threads without a lock.
    explicit LoginSession(LoginServerRole& role)
        : accounts_(role.accounts_), signs_(role.signs_), config_(role.config_) {}

    void OnFrame(FrameConnection& connection, const Frame& frame) override {
        // Set only while a frame is being handled, so Reply must not be called at any other time.
        // One member is enough because a session gets its frames one at a time.
        connection_ = &connection;
        Handle(frame);
        connection_ = nullptr;
    }

private:
    void Reply(const std::vector<uint8_t>& bytes) { connection_->Send(bytes); }
    void Handle(const Frame& frame);

    AccountStore& accounts_;
    SignBook& signs_;
    const LoginServerRole::Config& config_;
    FrameConnection* connection_ = nullptr;
    std::string sessionId_;
    std::string account_;
};

void LoginSession::Handle(const Frame& frame) {
    switch (frame.protocol) {
        case CS_SESSION_OPEN::PROTOCOL: {
            CS_SESSION_OPEN request;
            SC_SESSION_OPEN reply;
            reply.loadingclose = config_.loadingclose;
            // An unreadable open is still answered, with an empty session id.
            if (DecodeFrame(frame.bytes, request)) {
                sessionId_ = SignBook::RandomHex(8);
                reply.sessionId = sessionId_;
            }
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_Login::PROTOCOL: {
            CS_Login request;
            SC_Login reply;
            if (!DecodeFrame(frame.bytes, request) || request.username.empty() || request.password.empty()) {
                reply.result = LoginServerRole::RESULT_EMPTY;
            } else if (!accounts_.Has(request.username)) {
                reply.result = LoginServerRole::RESULT_NO_USER;
            } else if (accounts_.Check(request.username, request.password) != AccountStore::Result::Ok) {
                reply.result = LoginServerRole::RESULT_WRONG_PASSWORD;
            } else {
                // Set only on success: a refused attempt leaves an earlier login on this
                // connection in force.
                account_ = request.username;
                reply.gamelist = config_.games;
            }
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_QuickLogin::PROTOCOL: {
            CS_QuickLogin request;
            SC_QuickLogin reply;
            if (!DecodeFrame(frame.bytes, request) || (request.useInfoId.empty() && request.deviceId.empty())) {
                reply.result = LoginServerRole::RESULT_EMPTY_USERINFO;
            } else {
                // Any id is accepted without asking the account store, and useInfoId wins over
                // deviceId. An empty useInfoId with the deviceId "d1" gives the account
                // "quick:d1".
                account_ = "quick:" + (request.useInfoId.empty() ? request.deviceId : request.useInfoId);
                reply.gamelist = config_.games;
            }
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_Register::PROTOCOL: {
            CS_Register request;
            SC_Register reply;
            if (!DecodeFrame(frame.bytes, request) || request.username.empty() || request.password.empty()) {
                reply.result = LoginServerRole::RESULT_EMPTY;
            } else {
                // Registering does not log the client in: account_ stays as it was, so a new user
                // must still send a login before selecting a game. The reply carries only the game
                // ids, not the full list.
                switch (accounts_.Register(request.username, request.password)) {
                    case AccountStore::Result::Ok:
                        for (const auto& game : config_.games) reply.gameid.push_back(game.gameid);
                        break;
                    case AccountStore::Result::Invalid:
                        reply.result = LoginServerRole::RESULT_EMPTY;
                        break;
                    default:
                        reply.result = LoginServerRole::RESULT_CREATE_FAILED;
                        break;
                }
            }
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_SDKLogin::PROTOCOL: {
            // Refused whatever it contains, so the body is not decoded; the phone login below does
            // the same.
            SC_SDKLogin reply;
            reply.result = LoginServerRole::RESULT_NO_CHANNEL;
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_MobilePhoneLogin::PROTOCOL: {
            SC_MobilePhoneLogin reply;
            reply.result = LoginServerRole::RESULT_NO_USER;
            Reply(EncodeFrame(reply));
            return;
        }
        case CS_SelectGame::PROTOCOL: {
            CS_SelectGame request;
            SC_SelectGame reply;
            const bool read = DecodeFrame(frame.bytes, request);
            const bool listed = std::any_of(config_.games.begin(), config_.games.end(),
                                            [&](const auto& g) { return g.gameid == request.gameid; });
            // The login is tested first, so a client that is not logged in gets -2 even when its
            // request is unreadable or names an unlisted game, which otherwise give -1.
            if (account_.empty()) {
                reply.result = LoginServerRole::RESULT_NOT_LOGGED_IN;
            } else if (!read || !listed) {
                reply.result = LoginServerRole::RESULT_UNKNOWN_GAME;
            } else {
                reply.gameid = request.gameid;
                reply.host = config_.gameHost;
                auto own = config_.gamePorts.find(request.gameid);
                // With gamePort 7000 and gamePorts {1: 7001}, game 1 is sent to 7001 and game 2 to
                // 7000.
                reply.port = own != config_.gamePorts.end() ? own->second : config_.gamePort;
                reply.resourcepath = config_.resourcePath;
                reply.downloadpath = config_.downloadPath;
                reply.paypath = config_.payPath;
                // Issued only when the selection succeeds, and tied to this account and game. As a
                // sign works once, a client that needs another selects the game again.
                reply.sign = signs_.Issue(account_, request.gameid);
                reply.loadingclose = config_.loadingclose;
            }
            Reply(EncodeFrame(reply));
            return;
        }
        case SESSION_HB::PROTOCOL: {
            SESSION_HB beat;
            // The result is not looked at: a beat is answered even when its body cannot be read.
            DecodeFrame(frame.bytes, beat);
            Reply(EncodeFrame(beat));
            return;
        }
        default: {
            SC_NOTIFY notice;
            notice.type = -1;
            notice.message = "unknown request " + std::to_string(frame.protocol);
            Reply(EncodeFrame(notice));
            return;
        }
    }
}

// The configuration is fixed from here on, so a game server on a free port must be started first
// for its real port to be in it.
LoginServerRole::LoginServerRole(AccountStore& accounts, SignBook& signs, Config config, FrameServer::Limits limits)
    : accounts_(accounts), signs_(signs), config_(std::move(config)) {
    server_ = std::make_unique<FrameServer>([this] { return std::make_unique<LoginSession>(*this); }, limits);
}

// Ends the sessions while the configuration they refer to still exists. The account store and sign
// book belong to the caller and must outlive the role.
LoginServerRole::~LoginServerRole() { Stop(); }

bool LoginServerRole::Start(int port, std::string* error) { return server_->Start(port, error); }

void LoginServerRole::Stop() { server_->Stop(); }

}  // namespace testbench
