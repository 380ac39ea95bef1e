#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/IAnalysisData.h"
#include "net/INetWorkSocketException.h"
#include "net/__Buffer.h"
#include "platform/core/Slot.h"
#include "platform/net/ListenerThread.h"
#include "platform/net/TcpSocket.h"

namespace DedudPexoDLL {

// The one TCP connection: blocking connect and send on the main thread, one
// listener thread that reads, cuts frames and hands each to the receiver.
// Failures are latched in NetService::SocketError as "Connection refused",
// "Network is unreachable", "Connect failure", "Write failure" or
// "Read failure". A peer close ends the listener and only marks the
// connection (ClosedByPeer): requests sent after it are dropped, and the
// network manager reports it as "Read failure" once the replies queued
// before it have run.
class ClientSocket {
public:
    using AnalysisData = std::function<void(std::vector<uint8_t>)>;

    struct EndPoint {
        std::string host;
        int port = 0;
        plat::AddressFamily family = plat::AddressFamily::IPv4;
    };

    static constexpr int kChunkSize = 512;
    // Largest frame the reader accepts (its length is a signed short).
    static constexpr int kMaxFrame = 32767;

    ClientSocket(std::string host, int port, plat::AddressFamily family);
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    // Blocks until connected or failed. On success runs connectSuccess, then
    // starts the listener.
    void ConnectToServer();
    // Writes one frame; a failure latches "Write failure". After a peer close
    // the frame is dropped (the close is reported instead).
    void Send(const std::vector<uint8_t>& bytes);
    // Ends the connection and waits for the listener (shutdown wakes it).
    void DownConnect();

    IAnalysisData* IANA() const { return _iana; }
    void SetIANA(IAnalysisData* receiver);
    bool Stop() const { return !isListening.load(); }
    void SetStop(bool stop) { isListening.store(!stop); }
    // Main thread: true when the server ended the stream and this side has
    // not closed it; marked only after every frame before the close was
    // handed to the receiver.
    bool ClosedByPeer() const { return peerClosed_.load() && tcpClient && tcpClient->IsOpen(); }
    // Tells this connection from every other one made in the process.
    uint64_t Serial() const { return serial_; }

    // Runs on the connecting thread after a successful connect, before the
    // listener starts (the network manager moves the phase here).
    plat::Slot<> connectSuccess;
    // Connect timeout in seconds.
    double connectTimeout = plat::TcpSocket::kDefaultConnectTimeout;

    std::unique_ptr<plat::TcpSocket> tcpClient;
    std::optional<EndPoint> endPoint;
    plat::ListenerThread ListenThread;
    std::atomic<bool> isListening{false};
    __Buffer receiveBufferPool;
    bool IsConnectionSuccessful = false;
    std::string socketexception;
    std::string connectip;
    int connectport = 0;
    plat::AddressFamily connecttype = plat::AddressFamily::IPv4;
    AnalysisData ana;
    IAnalysisData* _iana = nullptr;
    INetWorkSocketException* NetWorkException = nullptr;

    // The listener's body and its two steps.
    void Listening();
    enum class ReceiveResult { Data, PeerClosed, Failed };
    ReceiveResult ReceiveData(int size);
    // Cuts every complete frame; false on a broken frame length.
    bool GetBytePackage(__Buffer& buffer);

private:
    // Returns true when the listener should end.
    bool ReceiveFailure(const std::string& reason);

    static inline std::atomic<uint64_t> serials_{0};
    const uint64_t serial_ = ++serials_;
    std::atomic<bool> peerClosed_{false};
    // Lets ConnectToServer notice that its hook closed and freed this socket.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace DedudPexoDLL
