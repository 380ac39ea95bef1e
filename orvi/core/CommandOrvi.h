#pragma once

#include <cstdint>
#include <string>

#include "net/CommandBase.h"
#include "net/protocol/QuonGameProtocolClient.h"

class CommandMgr;

// The Orvi command object (command number 4): one sender per request and
// one reply method per reply, found by name. This holds the session road:
// session open, game login, resource list, loading finished, start, player
// info, logout and session close.
class CommandOrvi : public CommandBase {
public:
    // Shown on the launcher tip when the game server refuses the road,
    // followed by the result code; OK leaves the game server for LOGIN.
    static constexpr const char* LOGIN_FAIL_TEXT = "遊戲登錄失敗：";
    static constexpr const char* START_FAIL_TEXT = "進入遊戲失敗：";

    CommandOrvi();

    // Makes CommandMgr::Init create this object as its Orvi command.
    static void Install(CommandMgr& commandMgr);
    // The Orvi command of a manager, when it is one.
    static CommandOrvi* Of(CommandMgr& commandMgr);

    void Init() override {}

    // Senders.
    void SessionOpen();
    void Login(const std::string& _sign);
    void LoadingFinish();
    void GetMyInfo();
    void QuitGame();
    void SessionClose();

    // Reply methods (main thread).
    void RtSessionOpen(const QuonGameProtocolClient::SC_SESSION_OPEN& message);
    void RtLogin(const QuonGameProtocolClient::SC_Login& message);
    void RtResource(const QuonGameProtocolClient::SC_GameResource& message);
    void RtStart(const QuonGameProtocolClient::SC_GameProcess& message);
    void RtQuitGame(const QuonGameProtocolClient::SC_LoginOut& message);
    void RtSessionClose(const QuonGameProtocolClient::SC_SESSION_CLOSE& message);

private:
    // Stops the session's timers and closes the game connection.
    static void CloseGameSession();
    // A refusal on the way into the game: worded on the launcher tip, whose
    // OK leaves the game server for LOGIN.
    static void RefuseRoad(const char* text, int32_t result);
};
