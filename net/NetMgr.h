#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "net/ClientSocket.h"
#include "net/DataNet.h"
#include "net/NetCallBack.h"
#include "net/NetCheck.h"
#include "net/NetDef.h"
#include "net/NetHeart.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/net/TcpSocket.h"

class CommandMgr;

// The network manager: connects to the login or game server, keeps the
// phase, checks the socket-error latch once a frame and drains the replies.
class NetMgr : public plat::Component {
public:
    using ConnectComplete = plat::Slot<>;

    // What the network layer calls in the shell and the launcher records.
    struct Hooks {
        plat::Slot<> clearWaitMask;                                     // SceneWaitMask.Clear
        plat::Slot<> clearLoginSessionID;                               // DataLogin.ClearLoginSessionID
        plat::Slot<const std::string&, std::function<void()>> openTip;  // SceneTip.okBtnClickFun = ok; OpenTip(text)
        plat::Slot<> endSuvexGuide;               // SuvexUiGuide.EndGuide when a Suvex root exists
        plat::Slot<> openLoginScene;              // SceneMgr.OpenScene(LOGIN, 0)
        std::function<std::string()> getStroyIP;  // DataStroy.GetIP
        std::function<int()> getStroyPort;        // DataStroy.GetPort
        std::function<bool()> isSuvexClient;      // the Suvex client plays the selected game
        // The client waits for a reply it cannot go on without (a start-up
        // list, a resource part): one that cannot be read ends the
        // connection as a broken one would.
        std::function<bool()> awaitingReply;
    };

    NetMgr();
    ~NetMgr() override;

    void Init();
    void Run(float time);
    void ConnectLogin();
    void ConnectStroy();
    // After a successful connect: NULL to LOGIN, LOGIN to GAME, then connectComplete.
    void ConnectSuccess();
    // Closes the connection and waits for the listener; the phase stays.
    void Close();
    void SetNetPhase(int value) { phase.store(value); }
    int GetNetPhase() const { return phase.load(); }
    void getIPType(const std::string& host, const std::string& port);

    void OnDestroy() override { Close(); }

    // Time of the last Run.
    float Now() const { return time_; }

    ConnectComplete connectComplete;
    NetCallBack callBack;
    NetHeart heart;
    NetCheck* check = nullptr;
    std::atomic<int> phase{NetDef::NULL_};
    bool isConnect = false;

    Hooks hooks;
    // DataMgr.net; the root points it at its record (a record of our own by default).
    DataNet* dataNet;
    // The command manager the drain dispatches to (Kelvaro.commandMgr).
    CommandMgr* commandMgr = nullptr;
    // Connect timeout in seconds (a setting).
    double connectTimeout = plat::TcpSocket::kDefaultConnectTimeout;
    // Seconds a started reply frame may take to arrive whole (a setting);
    // past it the connection counts as lost ("Read failure").
    double frameTimeout = DedudPexoDLL::ClientSocket::kDefaultFrameTimeout;

    // Seconds of a frame the replies may take; the rest wait, in order, for
    // the next frame. The clock is a monotonic one in seconds (settable for
    // tests).
    double drainBudget = 0.008;
    std::function<double()> drainClock;

private:
    void StartFresh();
    double DrainNow() const;
    // Unreadable frames already judged, and the count seen a frame ago (a
    // failure is judged a frame later, once the replies read before it in
    // the same read are queued and drained).
    uint64_t unreadableJudged_ = 0;
    uint64_t unreadableSeen_ = 0;

    float time_ = 0;
    DataNet ownNet_;
    std::unique_ptr<NetCheck> ownCheck_;
};
