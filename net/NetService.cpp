/*
 * Keeps one connection service at a time: CurrentService makes it for the target held in the
 * static fields, StartService opens its socket, and SendCmd passes outgoing bytes on. Frames
 * arrive through AnalySisData, which wraps each in an OutStream for the manager's message
 * callback. StopSocket closes the connection and destroys the service, so the next connection
 * starts at CurrentService again.
 */
#include "net/NetService.h"

#include <exception>

#include "net/NetMgr.h"
#include "net/OutStream.h"
#include "platform/core/Log.h"

void NetService::tools::DebugLog(std::string_view text) {
    if (!dbgEnabled) return;
    plat::Log("log:" + std::string(text));
}

NetService::LoginService::LoginService(NetMgr* mgr)
    : LoginSocket(std::make_unique<DedudPexoDLL::ClientSocket>(host, port, ipType, hostName)), mgr_(mgr) {
    if (mgr_) {
        LoginSocket->connectTimeout = mgr_->connectTimeout;
        LoginSocket->frameTimeout = mgr_->frameTimeout;
    }
}

NetService::LoginService::~LoginService() {
    if (LoginSocket) {
        LoginSocket->isListening.store(false);
        LoginSocket->DownConnect();
    }
}

// mgr counts only when a service is made here; an existing one is returned with the manager it
// already has.
NetService::LoginService& NetService::LoginService::CurrentService(NetMgr* mgr) {
    if (!_loginSer) _loginSer = std::make_unique<LoginService>(mgr);
    return *_loginSer;
}

void NetService::LoginService::StartService() {
    LoginSocket->isListening.store(false);
    LoginSocket->SetIANA(this);
    NetMgr* mgr = mgr_;
    // Captures the manager's pointer and not this, so the callback doesn't depend on the service's
    // own lifetime.
    LoginSocket->connectSuccess = [mgr] {
        if (mgr) mgr->ConnectSuccess();
    };
    LoginSocket->ConnectToServer();
}

void NetService::LoginService::StopSocket() {
    if (LoginSocket) {
        LoginSocket->isListening.store(false);
        LoginSocket->DownConnect();
        // Leaves LoginSocket empty, so the destructor run by _loginSer.reset() doesn't close it a
        // second time.
        LoginSocket.reset();
    }
    if (_loginSer.get() == this) _loginSer.reset();  // last statement: this is gone
}

void NetService::LoginService::SendCmd(const std::vector<uint8_t>& bytes) {
    if (LoginSocket) LoginSocket->Send(bytes);
}

void NetService::LoginService::SendCmd(const DedudPexoDLL::Message& message) { SendCmd(message.ToBytes()); }

void NetService::LoginService::AnalySisData(const uint8_t* frame, size_t size) {
    // A std::exception from the parse ends here as a log line and doesn't reach the listener
    // thread's code.
    try {
        DedudPexoDLL::OutStream stream(frame, size);
        // The frame's protocol number, after its length.
        const int16_t number = size >= 4 ? static_cast<int16_t>((frame[2] << 8) | frame[3]) : int16_t{0};
        if (mgr_) mgr_->callBack.ParseMessage(mgr_->GetNetPhase(), nullptr, stream, number);
        if (stream.getRemain() > 0) tools::DebugLog("parse data error,remains: " + std::to_string(stream.getRemain()));
    } catch (const std::exception& e) {
        tools::DebugLog(std::string("parse login data errer: ") + e.what());
    }
}

bool NetService::LoginService::GetServiceState() const { return LoginSocket && LoginSocket->IsConnectionSuccessful; }

void NetService::LoginService::SetServiceStateFalse() {
    if (LoginSocket) LoginSocket->IsConnectionSuccessful = false;
}
