#include "net/NetMgr.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "net/CheckIPV.h"
#include "net/NetService.h"
#include "net/ReplyQueue.h"

namespace {

bool IsOneOf(const std::string& text, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (text == t) return true;
    return false;
}

// The serial of the current connection when the listener saw it end, else 0.
uint64_t PeerClosedConnection() {
    auto* service = NetService::LoginService::Existing();
    auto* socket = service ? service->LoginSocket.get() : nullptr;
    return socket && socket->ConnectionLost() ? socket->Serial() : 0;
}

}  // namespace

NetMgr::NetMgr() : heart(&time_), dataNet(&ownNet_) {}

double NetMgr::DrainNow() const {
    if (drainClock) return drainClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

NetMgr::~NetMgr() { Close(); }

void NetMgr::Init() {
    callBack.Init();
    heart.Init();
    if (!check) {
        if (object()) {
            check = object()->AddComponent<NetCheck>(this);
        } else {
            ownCheck_ = std::make_unique<NetCheck>(this);
            check = ownCheck_.get();
        }
    }
    check->Init();
    phase.store(NetDef::NULL_);
    NetService::Awaited.Clear();
}

void NetMgr::Run(float time) {
    time_ = time;
    NetService::Awaited.Advance(time);
    if (check) check->FirstFrame(time);
    heart.Run(time);
    if (check && check->isStart && time - check->startTime >= NetCheck::kPeriod) {
        check->startTime = time;
        check->CheckConnect();
    }
    std::string text = NetService::SocketError.Get();
    if (IsOneOf(text, {"Write failure", "Read failure", "Connect failure"})) {
        if (!isConnect) return;
        isConnect = false;
        callBack.Clear();
    } else if (IsOneOf(text, {"Connection refused", "Network is unreachable"})) {
        if (!isConnect) return;
        isConnect = false;
        NetService::tools::DebugLog(text);
    } else {
        isConnect = true;
        // A lost connection (closed or reset by the server, a broken or stalled
        // frame) is seen before the drain, so every reply queued ahead of it runs first; it counts only when that
        // connection is still the open one afterwards (a reply method that closed or replaced it wins).
        uint64_t closed = PeerClosedConnection();
        const uint64_t unreadable = callBack.Unreadable();
        // Replies run against a time budget; those left wait for the next
        // frame, and so does a loss seen behind them.
        const double drainStart = DrainNow();
        ReplyQueue::Budget budget([&] { return DrainNow() - drainStart >= drainBudget; });
        callBack.CheckParamQueue(GetNetPhase(), commandMgr);
        if (budget.Stopped()) return;
        // A frame that could not be read while the client waits for a reply
        // it cannot go on without ends the session as a broken connection
        // does; it is judged a frame after it was read, when the replies read
        // before it have run.
        bool unreadableAwaited = false;
        const bool judge = unreadable != unreadableJudged_ && unreadable == unreadableSeen_;
        unreadableSeen_ = unreadable;
        if (judge) {
            unreadableJudged_ = unreadable;
            // The answer to a request in flight (its number tells) or any
            // reply while a start-up waits.
            bool awaited = hooks.awaitingReply && hooks.awaitingReply();
            for (int16_t number : callBack.TakeUnreadableNumbers())
                awaited = NetService::Awaited.AwaitsReply(number) || awaited;
            unreadableAwaited = awaited && NetService::LoginService::Existing();
            if (unreadableAwaited) NetService::tools::DebugLog("a reply the client waits for cannot be read");
        }
        const bool lost = closed != 0 && PeerClosedConnection() == closed;
        if (!lost && !unreadableAwaited) return;
        text = "Read failure";
        NetService::SocketError.Set(text);
        isConnect = false;
        callBack.Clear();
    }
    Close();
    if (check) check->NetError(text);
    NetService::SocketError.ClearIf(text);
}

void NetMgr::StartFresh() {
    // A connect always uses a new socket for the target just set.
    NetService::Awaited.Clear();
    callBack.TakeUnreadableNumbers();
    if (auto* old = NetService::LoginService::Existing()) old->StopSocket();
    NetService::LoginService::CurrentService(this).StartService();
}

void NetMgr::ConnectLogin() {
    isConnect = true;
    // A host name or a numeric IPv4 or IPv6 address.
    NetService::host = dataNet->loginIP;
    NetService::port = dataNet->loginPort;
    NetService::ipType = plat::AddressFamily::IPv4;
    NetService::hostName = true;
    StartFresh();
    NetService::tools::DebugLog("host : " + NetService::host + " , port : " + std::to_string(NetService::port));
}

void NetMgr::ConnectStroy() {
    isConnect = true;
    NetService::host = hooks.getStroyIP ? hooks.getStroyIP() : std::string();
    NetService::port = hooks.getStroyPort ? hooks.getStroyPort() : 0;
    // The login server hands out a numeric address, IPv4 or IPv6.
    NetService::ipType = plat::TcpSocket::IsNumericAddress(NetService::host, plat::AddressFamily::IPv6)
                             ? plat::AddressFamily::IPv6
                             : plat::AddressFamily::IPv4;
    NetService::hostName = false;
    // The selected game's catalogue reads the game server's replies.
    callBack.SelectGame(hooks.isSuvexClient && hooks.isSuvexClient());
    StartFresh();
}

void NetMgr::ConnectSuccess() {
    int current = phase.load();
    if (current == NetDef::NULL_) phase.store(NetDef::LOGIN);
    if (current == NetDef::LOGIN) phase.store(NetDef::GAME);
    connectComplete();
}

void NetMgr::Close() {
    isConnect = false;
    // No reply comes on a closed connection.
    NetService::Awaited.Clear();
    if (auto* service = NetService::LoginService::Existing()) service->StopSocket();
}

void NetMgr::getIPType(const std::string& host, const std::string& port) {
    NetService::tools::DebugLog("getIPType");
    NetService::port = std::atoi(port.c_str());
    NetService::ipType = plat::AddressFamily::IPv4;
    NetService::hostName = false;
    std::string form = DedudPexoDLL::CheckIPV::GetIPv6(host, port);
    NetService::host = host;
    auto cut = form.find("&&");
    if (cut != std::string::npos) {
        std::string kind = form.substr(cut + 2);
        NetService::tools::DebugLog("IPType : " + kind);
        NetService::host = form.substr(0, cut);
        if (kind == "ipv6") NetService::ipType = plat::AddressFamily::IPv6;
    }
    NetService::tools::DebugLog("host : " + NetService::host + " , port : " + std::to_string(NetService::port));
    StartFresh();
}
