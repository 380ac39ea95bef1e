#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/ClientSocket.h"
#include "net/IAnalysisData.h"
#include "net/Message.h"
#include "net/RequestGate.h"
#include "net/SocketErrorLatch.h"
#include "platform/net/TcpSocket.h"

class NetMgr;

// The target of the next connection, the socket-error latch and the one
// connection service.
class NetService {
public:
    static inline std::string host;
    static inline int port = 0;
    static inline plat::AddressFamily ipType = plat::AddressFamily::IPv4;
    // Whether host may be a host name (the login server) or must be a
    // numeric address of ipType (a game server, as the login server hands it out).
    static inline bool hostName = false;
    // The reason text of the last socket failure, "" when none.
    static inline SocketErrorLatch SocketError;
    // The guarded requests waiting for their replies (main thread only).
    static inline RequestGate Awaited;

    struct tools {
        static constexpr bool dbgEnabled = true;
        // Writes "log:" and the text to the platform log.
        static void DebugLog(std::string_view text);
    };

    // Owns the current ClientSocket, sends through it and parses every frame
    // (game connections too, despite the name).
    class LoginService : public DedudPexoDLL::IAnalysisData {
    public:
        explicit LoginService(NetMgr* mgr);
        ~LoginService() override;

        // The service, made for the current target when there is none.
        static LoginService& CurrentService(NetMgr* mgr);
        // The service when one exists.
        static LoginService* Existing() { return _loginSer.get(); }

        void StartService();
        // Closes the socket, waits for its listener and drops the service.
        void StopSocket();
        void SendCmd(const std::vector<uint8_t>& bytes);
        void SendCmd(const DedudPexoDLL::Message& message);
        // Listener thread: parses one frame with the phase's catalogue.
        void AnalySisData(const uint8_t* frame, size_t size) override;
        using DedudPexoDLL::IAnalysisData::AnalySisData;
        bool GetServiceState() const;
        void SetServiceStateFalse();

        std::unique_ptr<DedudPexoDLL::ClientSocket> LoginSocket;

    private:
        static inline std::unique_ptr<LoginService> _loginSer;
        NetMgr* mgr_;
    };
};
