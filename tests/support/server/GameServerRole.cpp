/*
 * Answers one client's game frames per connection, and lets the bench push payment messages into
 * the sessions that are logged in. GameSession::OnFrame decodes a frame, logs it, and then plays
 * the scenario's answer, runs the built-in session road, or sends a failure reply. The sessions
 * and PushPayment run on different threads and meet in the role's loggedIn_ map, which is touched
 * only under mutex_. Frames are built while that lock is held, because building them works on the
 * player record, and are sent after it is released.
 */
#include "tests/support/server/GameServerRole.h"

#include <algorithm>
#include <chrono>

#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "tests/support/server/ServerWire.h"

namespace testbench {

namespace {

// The session road's messages of one catalogue; both use the same numbers.

namespace Q = QuonGameProtocolClient;
namespace S = GameProtocolClient;

// Aliases that let Road and SendResourceList be written once for both catalogues. A name used
// there through W must exist in both structs; fields that only one catalogue has are handled with
// requires checks at the point of use.
struct OrviWire {
    using SessionOpen = Q::CS_SESSION_OPEN;
    using SessionOpenReply = Q::SC_SESSION_OPEN;
    using Login = Q::CS_Login;
    using LoginReply = Q::SC_Login;
    using Resource = Q::SC_GameResource;
    using Process = Q::SC_GameProcess;
    using LoginOut = Q::CS_LoginOut;
    using LoginOutReply = Q::SC_LoginOut;
    using Close = Q::CS_SESSION_CLOSE;
    using CloseReply = Q::SC_SESSION_CLOSE;
    using LoadingFinish = Q::CS_LoadingFinish;
    using HeartReply = Q::SC_SESSION_HB;
    using Beat = Q::SESSION_HB;
    using Error = Q::SC_WebSocketError;
};

struct SuvexWire {
    using SessionOpen = S::CS_SESSION_OPEN;
    using SessionOpenReply = S::SC_SESSION_OPEN;
    using Login = S::CS_Login;
    using LoginReply = S::SC_Login;
    using Resource = S::SC_GameResource;
    using Process = S::SC_GameProcess;
    using LoginOut = S::CS_LoginOut;
    using LoginOutReply = S::SC_LoginOut;
    using Close = S::CS_SESSION_CLOSE;
    using CloseReply = S::SC_SESSION_CLOSE;
    using LoadingFinish = S::CS_LoadingFinish;
    using HeartReply = S::SC_SESSION_HB;
    using Beat = S::SESSION_HB;
    using Error = S::SC_WebSocketError;
};

// Two digits per byte, high half first, with no separators: the bytes 0x00 0x0f give "000f".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace

// One client's game session.
class GameSession : public FrameSession {
public:
    // Keeps the scenario's address, not a copy: the scenario must outlive the session, and the
    // address is also half of the session's key in role_.loggedIn_.
    GameSession(GameServerRole& role, const Scenario& scenario) : role_(role), scenario_(&scenario) {}

    void OnBadFrame(FrameConnection& c, const std::vector<uint8_t>& bytes) override {
        Log(c, nlohmann::json{{"error", "a frame length under 4 bytes"}, {"bytes", Hex(bytes)}});
    }

    // Each path writes its log line before it sends anything. The order of choice is: number
    // unknown or not a request, body unreadable, scenario answer that replaces the built-in one,
    // session road, and last the plain failure reply.
    void OnFrame(FrameConnection& c, const Frame& frame) override {
        const Catalogue& catalogue = scenario_->catalogue();
        const Catalogue::Message* message = catalogue.ByNumber(frame.protocol);
        nlohmann::json line{{"number", frame.protocol}};
        if (message) line["name"] = message->name;
        nlohmann::json fields;
        std::string why;
        // A number the catalogue knows but does not mark as a request, such as a reply sent by the
        // client, is treated like an unknown one; its name is still logged.
        if (!message || !message->request) {
            line["answer"] = "unknown";
            Log(c, std::move(line));
            SendError(c, frame.protocol);
            return;
        }
        if (!message->decode(frame.bytes, &fields, &why)) {
            line["error"] = why;
            line["bytes"] = Hex(frame.bytes);
            line["answer"] = "failure";
            Log(c, std::move(line));
            Unreadable(c, frame.protocol);
            return;
        }
        // The line gets its own copy, so hiding a value in it below leaves `fields` whole for
        // Match and Play.
        line["fields"] = fields;
        // The account binding carries the player's password: the log keeps
        // that it came, not what it was.
        if (message->name == "CS_LinkWeChat" && line["fields"].contains("wechatuid"))
            line["fields"]["wechatuid"] = "(hidden)";
        std::optional<size_t> answer = scenario_->Match(frame.protocol, fields, used_);
        const Scenario::Answer* a = answer ? &scenario_->answers()[*answer] : nullptr;
        // An answer without afterBuiltIn replaces the road entirely: for a login request, say, no
        // sign is taken and the connection is not entered in loggedIn_.
        if (a && !a->afterBuiltIn) {
            line["answer"] = "scenario " + std::to_string(*answer);
            Log(c, std::move(line));
            Play(c, *a, fields);
            return;
        }
        // The session road; the log line first, so whoever reads the reply
        // finds the request logged.
        const bool road = IsRoad(frame.protocol);
        // For a road request with answer 3 marked afterBuiltIn this logs "built-in, scenario 3".
        // Off the road such an answer is not played, and the line says "unanswered".
        line["answer"] = road ? (a ? "built-in, scenario " + std::to_string(*answer) : std::string("built-in"))
                              : std::string("unanswered");
        Log(c, std::move(line));
        if (road) {
            if (catalogue.name() == "Suvex") {
                Road<SuvexWire>(c, frame, fields);
            } else {
                Road<OrviWire>(c, frame, fields);
            }
            // Played after Road so that a login has already made its entry in loggedIn_; the
            // record this answer sets is then kept for later pushes.
            if (a) Play(c, *a, fields);
            return;
        }
        // A request whose reply has no result field, or that has no reply at all, gets nothing
        // back, only its log line.
        if (const Catalogue::Message* reply = catalogue.ReplyTo(frame.protocol); reply && reply->hasResult)
            c.Send(reply->failure(GameServerRole::RESULT_UNANSWERED));
    }

private:
    // Must list the same numbers as the switch in Road. A number added only here would be logged
    // as built-in and get no reply from Road.
    static bool IsRoad(int16_t number) {
        switch (number) {
            case OrviWire::SessionOpen::PROTOCOL:
            case OrviWire::Login::PROTOCOL:
            case OrviWire::LoadingFinish::PROTOCOL:
            case OrviWire::LoginOut::PROTOCOL:
            case OrviWire::Close::PROTOCOL:
            case OrviWire::Beat::PROTOCOL:
            case S::CS_SESSION_HB::PROTOCOL:
                return true;
            default:
                return false;
        }
    }

    void Log(FrameConnection& c, nlohmann::json line) {
        // The counter is shared by all servers of the role. Taking a number and writing the line
        // are two steps, so lines of different connections can reach the log out of `seq` order.
        // `conn` repeats between servers, as each counts its own connections.
        line["seq"] = ++role_.sequence_;
        line["conn"] = c.Id();
        role_.log_.Write(std::move(line));
    }

    // Applies the answer's player change, builds all its frames, then sends them. Delayed frames
    // are built now as well, so they show the record as it is at this moment, not as it is when
    // the delay ends.
    void Play(FrameConnection& c, const Scenario::Answer& a, const nlohmann::json& request) {
        std::vector<std::vector<uint8_t>> frames;
        {
            // The session's record, or one of this answer alone before the
            // game login.
            std::lock_guard lock(role_.mutex_);
            auto player = role_.loggedIn_.find({scenario_, c.Id()});
            nlohmann::json none;
            nlohmann::json* record = player != role_.loggedIn_.end() ? &player->second.record : &none;
            if (!a.player.Empty()) a.player.Apply(*record, request);
            for (const Scenario::Send& send : a.send)
                frames.push_back(send.FrameFor(account_, record, role_.guideStep_, request));
        }
        // Outside the lock, so sending does not hold up other sessions or PushPayment. Each delay
        // is passed on as it stands, not added to those of the sends before it.
        for (size_t i = 0; i < a.send.size(); ++i) {
            if (a.send[i].delay.count() > 0) {
                c.SendAfter(a.send[i].delay, std::move(frames[i]));
            } else {
                c.Send(std::move(frames[i]));
            }
        }
        if (a.close) c.Close();
    }

    void SendError(FrameConnection& c, int16_t number) {
        // The Suvex message goes out with its default fields; only the Orvi one carries a text
        // naming the number.
        if (scenario_->catalogue().name() == "Suvex") {
            c.Send(EncodeFrame(SuvexWire::Error{}));
            return;
        }
        OrviWire::Error error;
        error.result = "unknown request " + std::to_string(number);
        c.Send(EncodeFrame(error));
    }

    // Picks the failure reply for a known request whose body did not decode. A session open is
    // answered with an empty session id instead of a result. A login falls back to its reply's own
    // catalogue entry if ReplyTo gives none with a result; both codes are -2, so the client sees
    // the same value either way.
    void Unreadable(FrameConnection& c, int16_t number) {
        if (number == OrviWire::SessionOpen::PROTOCOL) {
            // No session granted.
            c.Send(EncodeFrame(OrviWire::SessionOpenReply{}));
            return;
        }
        if (const Catalogue::Message* reply = scenario_->catalogue().ReplyTo(number); reply && reply->hasResult)
            c.Send(reply->failure(GameServerRole::RESULT_UNREADABLE));
        else if (number == OrviWire::Login::PROTOCOL)
            c.Send(scenario_->catalogue()
                       .ByNumber(OrviWire::LoginReply::PROTOCOL)
                       ->failure(GameServerRole::RESULT_NO_SESSION));
    }

    template <class W>
    void SendResourceList(FrameConnection& c) {
        const std::vector<ContentItem> items = role_.manifest_.ForGame(gameId_);
        // At least 1: with a part size of 0 `from` would never advance and the loop below would
        // not end.
        const size_t part = static_cast<size_t>(std::max(role_.manifest_.partSize, 1));
        size_t from = 0;
        // Runs once even for an empty list, so the client still gets a message with `end` set.
        // With 5 items and a part size of 2 the parts are items 0-1, 2-3 and 4, and only the third
        // has `end`.
        do {
            typename W::Resource message;
            // The catalogues' messages differ in their fields. The check is made at compile time
            // for each W, so a field the type lacks is left out instead of failing to build.
            if constexpr (requires { message.max; }) message.max = static_cast<int32_t>(items.size());
            const size_t to = std::min(items.size(), from + part);
            for (size_t i = from; i < to; ++i) {
                const ContentItem& item = items[i];
                typename decltype(message.resourcelist)::value_type info;
                info.name = item.name;
                info.type = item.type;
                info.ver = item.ver;
                // The position in the whole list, not within this part.
                if constexpr (requires { info.idx; }) info.idx = static_cast<int32_t>(i);
                // An item with gid 0 is sent under the game the client logged in to.
                if constexpr (requires { info.gid; }) info.gid = item.gid == 0 ? gameId_ : item.gid;
                message.resourcelist.push_back(std::move(info));
            }
            message.end = to == items.size();
            c.Send(EncodeFrame(message));
            from = to;
        } while (from < items.size());
    }

    template <class W>
    void Road(FrameConnection& c, const Frame& frame, const nlohmann::json& fields) {
        switch (frame.protocol) {
            case W::SessionOpen::PROTOCOL: {
                typename W::SessionOpenReply reply;
                // A repeated session open replaces the id and leaves the login state as it is.
                sessionId_ = SignBook::RandomHex(8);
                reply.sessionId = sessionId_;
                c.Send(EncodeFrame(reply));
                return;
            }
            case W::Login::PROTOCOL: {
                typename W::LoginReply reply;
                // Tested before the sign is taken: a login sent before the session open leaves its
                // sign unspent, and the client can still use it after opening one.
                if (sessionId_.empty()) {
                    reply.result = GameServerRole::RESULT_NO_SESSION;
                    c.Send(EncodeFrame(reply));
                    return;
                }
                // The sign is spent by any attempt, refused or not.
                std::optional<SignBook::Holder> holder = role_.signs_.Take(fields.value("sign", std::string()));
                if (!holder || role_.refuseSigns_) {
                    reply.result = GameServerRole::RESULT_BAD_SIGN;
                    c.Send(EncodeFrame(reply));
                    return;
                }
                loggedIn_ = true;
                gameId_ = holder->gameId;
                account_ = holder->account;
                {
                    // Entered before the reply is sent, so a PushPayment made once the client has
                    // its reply finds the connection. A second login on the same connection starts
                    // again with a null record.
                    std::lock_guard lock(role_.mutex_);
                    role_.loggedIn_[{scenario_, c.Id()}] = GameServerRole::Player{holder->account, nullptr};
                }
                c.Send(EncodeFrame(reply));
                SendResourceList<W>(c);
                // Called on a copy with mutex_ free, so the callback may itself call PushPayment
                // or set another callback. It runs before an afterBuiltIn answer to the login is
                // played.
                if (auto listSent = role_.OnResourceListSent()) listSent();
                return;
            }
            case W::LoadingFinish::PROTOCOL: {
                typename W::Process reply;
                if (!loggedIn_) reply.result = GameServerRole::RESULT_NOT_LOGGED_IN;
                c.Send(EncodeFrame(reply));
                return;
            }
            case W::LoginOut::PROTOCOL: {
                typename W::LoginOutReply reply;
                if (!loggedIn_) reply.result = GameServerRole::RESULT_NOT_LOGGED_IN;
                // The session id stays, so the client can log in again on this connection with a
                // new sign; a session close clears the id too and needs a new session open first.
                loggedIn_ = false;
                role_.LoggedOut(scenario_, c.Id());
                c.Send(EncodeFrame(reply));
                return;
            }
            case W::Close::PROTOCOL:
                // Type 0: closed at the client's request (1 and 2 are the
                // server's own reasons).
                sessionId_.clear();
                loggedIn_ = false;
                role_.LoggedOut(scenario_, c.Id());
                c.Send(EncodeFrame(typename W::CloseReply{}));
                return;
            // Named directly because the wire structs have no alias for this request; the number
            // serves both catalogues.
            case S::CS_SESSION_HB::PROTOCOL: {
                typename W::HeartReply reply;
                if constexpr (requires { reply.time; })
                    reply.time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
                c.Send(EncodeFrame(reply));
                return;
            }
            case W::Beat::PROTOCOL: {
                typename W::Beat beat;
                // Echoes the client's own timestamp, or 0 when the field is absent.
                beat.timestamp = fields.value("timestamp", int64_t{0});
                c.Send(EncodeFrame(beat));
                return;
            }
            default:
                return;
        }
    }

    GameServerRole& role_;
    // The scenario of the port the session came in on.
    const Scenario* scenario_;
    // Passed to Match on every readable request. It belongs to the session, so each connection
    // starts with an empty one.
    std::vector<int> used_;
    std::string sessionId_;
    // Decides this session's own replies, while the role's map of the same name is what
    // PushPayment reads. Login, logout and session close must change both together.
    bool loggedIn_ = false;
    int gameId_ = 0;
    std::string account_;  // the account the sign was issued to
};

// The sessions keep pointers to this role and to scenario_, so neither may move. The limits are
// kept for the servers AddGameScenario makes later.
GameServerRole::GameServerRole(SignBook& signs, ContentManifest manifest, Scenario scenario, FrameServer::Limits limits)
    : signs_(signs), manifest_(std::move(manifest)), scenario_(std::move(scenario)) {
    server_ = std::make_unique<FrameServer>([this] { return std::make_unique<GameSession>(*this, scenario_); }, limits);
    limits_ = limits;
}

void GameServerRole::AddGameScenario(Scenario scenario) {
    GameServer& game = gameServers_.emplace_back();
    game.scenario = std::make_unique<Scenario>(std::move(scenario));
    // The lambda holds the scenario's own address, not a reference to `game`: a later emplace_back
    // may move the GameServer entries, but the scenario on the heap stays where it is.
    const Scenario* s = game.scenario.get();
    game.server =
        std::make_unique<FrameServer>([this, s] { return std::make_unique<GameSession>(*this, *s); }, limits_);
}

// The first added server with the matching catalogue wins. Added servers listen on free ports, so
// ask after Start.
int GameServerRole::PortFor(int gameId) const {
    const char* catalogue = gameId == 1 ? "Suvex" : gameId == 2 ? "Orvi" : nullptr;
    for (const GameServer& game : gameServers_)
        if (catalogue && game.scenario->catalogue().name() == catalogue) return game.server->Port();
    return Port();
}

// Stops the servers while everything their sessions use still exists: mutex_ and loggedIn_ are
// declared after server_ and so would be destroyed before it.
GameServerRole::~GameServerRole() { Stop(); }

// The given port is for the main server only. When an added server fails to start, those already
// started keep listening until Stop.
bool GameServerRole::Start(int port, std::string* error) {
    if (!server_->Start(port, error)) return false;
    for (GameServer& game : gameServers_)
        if (!game.server->Start(0, error)) return false;
    return true;
}

void GameServerRole::Stop() {
    server_->Stop();
    for (GameServer& game : gameServers_) game.server->Stop();
}

// Does nothing when the connection has no entry, so a logout followed by a session close is fine.
void GameServerRole::LoggedOut(const Scenario* scenario, uint64_t connection) {
    std::lock_guard lock(mutex_);
    loggedIn_.erase({scenario, connection});
}

FrameServer* GameServerRole::ServerOf(const Scenario* scenario) {
    if (scenario == &scenario_) return server_.get();
    for (GameServer& game : gameServers_)
        if (game.scenario.get() == scenario) return game.server.get();
    return nullptr;
}

// Works from a copy of the keys and looks each one up again, because sessions may log in or out
// between two sends. A connection counts as reached when all its frames were queued, not when the
// client has read them.
size_t GameServerRole::PushPayment() {
    std::vector<std::pair<const Scenario*, uint64_t>> sessions;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, player] : loggedIn_) sessions.push_back(key);
    }
    size_t reached = 0;
    for (const auto& key : sessions) {
        const auto& [scenario, id] = key;
        FrameServer* server = ServerOf(scenario);
        std::vector<std::vector<uint8_t>> frames;
        {
            std::lock_guard lock(mutex_);
            auto player = loggedIn_.find(key);
            if (player == loggedIn_.end()) continue;  // gone meanwhile
            for (const Scenario::Send& send : scenario->payment())
                frames.push_back(send.FrameFor(player->second.account, &player->second.record, guideStep_));
        }
        bool open = server != nullptr;
        // After the first refused send the remaining frames are skipped.
        for (const std::vector<uint8_t>& frame : frames) open = open && server->SendTo(id, frame);
        if (open) {
            ++reached;
        } else {
            // A connection that ended without a logout or session close still has its entry; it is
            // dropped here.
            std::lock_guard lock(mutex_);
            loggedIn_.erase(key);
        }
    }
    return reached;
}

void GameServerRole::SetOnResourceListSent(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    onResourceListSent_ = std::move(callback);
}

// Returns a copy so that the caller can run it without holding mutex_, which is not recursive.
std::function<void()> GameServerRole::OnResourceListSent() {
    std::lock_guard lock(mutex_);
    return onResourceListSent_;
}

}  // namespace testbench
