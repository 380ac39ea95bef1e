#include "tests/support/server/GameServerRole.h"

#include <algorithm>
#include <chrono>

#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "tests/support/server/ServerWire.h"

namespace testbench {

using namespace QuonGameProtocolClient;

GameServerRole::GameServerRole(SignBook& signs, ContentManifest manifest)
    : signs_(signs), manifest_(std::move(manifest)) {
    server_.SetOnConnect([this](testsupport::TcpTestServer&) {
        std::lock_guard lock(mutex_);
        sessionId_.clear();
        loggedIn_ = false;
        gameId_ = 0;
    });
    server_.SetFallback(
        [this](testsupport::TcpTestServer&, const testsupport::ReceivedFrame& frame) { Handle(frame); });
}

GameServerRole::~GameServerRole() { Stop(); }

bool GameServerRole::Start(int port) { return server_.Start(port); }

void GameServerRole::Stop() { server_.Stop(); }

void GameServerRole::SetOnResourceListSent(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    onResourceListSent_ = std::move(callback);
}

void GameServerRole::SendResourceList(int gameId) {
    const std::vector<ContentItem> items = manifest_.ForGame(gameId);
    const size_t part = static_cast<size_t>(std::max(manifest_.partSize, 1));
    size_t from = 0;
    do {
        SC_GameResource message;
        message.max = static_cast<int32_t>(items.size());
        const size_t to = std::min(items.size(), from + part);
        for (size_t i = from; i < to; ++i) {
            const ContentItem& item = items[i];
            message.resourcelist.push_back(
                {static_cast<int32_t>(i), item.name, item.type, item.ver, item.gid == 0 ? gameId : item.gid});
        }
        message.end = to == items.size();
        server_.Send(EncodeFrame(message));
        from = to;
    } while (from < items.size());
}

void GameServerRole::Handle(const testsupport::ReceivedFrame& frame) {
    std::function<void()> listSent;
    {
        std::lock_guard lock(mutex_);
        switch (frame.protocol) {
            case CS_SESSION_OPEN::PROTOCOL: {
                CS_SESSION_OPEN request;
                SC_SESSION_OPEN reply;
                if (DecodeFrame(frame.bytes, request)) {
                    sessionId_ = SignBook::RandomHex(8);
                    reply.sessionId = sessionId_;
                }
                server_.Send(EncodeFrame(reply));
                return;
            }
            case CS_Login::PROTOCOL: {
                CS_Login request;
                SC_Login reply;
                if (sessionId_.empty() || !DecodeFrame(frame.bytes, request)) {
                    reply.result = RESULT_NO_SESSION;
                    server_.Send(EncodeFrame(reply));
                    return;
                }
                // The sign is spent by any attempt, refused or not.
                std::optional<SignBook::Holder> holder = signs_.Take(request.sign);
                if (!holder || refuseSigns_) {
                    reply.result = RESULT_BAD_SIGN;
                    server_.Send(EncodeFrame(reply));
                    return;
                }
                loggedIn_ = true;
                gameId_ = holder->gameId;
                server_.Send(EncodeFrame(reply));
                SendResourceList(gameId_);
                listSent = onResourceListSent_;
                break;
            }
            case CS_LoadingFinish::PROTOCOL: {
                SC_GameProcess reply;
                if (!loggedIn_) reply.result = RESULT_NOT_LOGGED_IN;
                server_.Send(EncodeFrame(reply));
                return;
            }
            case CS_LoginOut::PROTOCOL: {
                CS_LoginOut request;
                SC_LoginOut reply;
                if (!DecodeFrame(frame.bytes, request)) {
                    reply.result = RESULT_UNREADABLE;
                } else if (!loggedIn_) {
                    reply.result = RESULT_NOT_LOGGED_IN;
                } else {
                    loggedIn_ = false;
                }
                server_.Send(EncodeFrame(reply));
                return;
            }
            case CS_SESSION_CLOSE::PROTOCOL: {
                // Type 0: closed at the client's request (1 and 2 are the
                // server's own reasons).
                sessionId_.clear();
                loggedIn_ = false;
                server_.Send(EncodeFrame(SC_SESSION_CLOSE{}));
                return;
            }
            case GameProtocolClient::CS_SESSION_HB::PROTOCOL: {
                SC_SESSION_HB reply;
                reply.time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
                server_.Send(EncodeFrame(reply));
                return;
            }
            case SESSION_HB::PROTOCOL: {
                SESSION_HB beat;
                DecodeFrame(frame.bytes, beat);
                server_.Send(EncodeFrame(beat));
                return;
            }
            default: {
                SC_WebSocketError error;
                error.result = "unknown request " + std::to_string(frame.protocol);
                server_.Send(EncodeFrame(error));
                return;
            }
        }
    }
    if (listSent) listSent();
}

}  // namespace testbench
