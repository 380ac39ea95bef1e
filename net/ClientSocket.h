#pragma once

#include <atomic>
#include <chrono>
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
// Connect and send failures are latched in NetService::SocketError as
// "Connection refused", "Network is unreachable", "Connect failure" or
// "Write failure". The end of the connection seen by the listener (the
// server closed or reset it, a broken frame length, a frame that does not
// complete within frameTimeout) ends the listener and only marks the
// connection (ConnectionLost): requests sent after it are dropped, and the
// network manager reports it as "Read failure" once the replies queued
// before it have run.
class ClientSocket {
public:
    // Takes one frame; the bytes are valid for the call only.
    using AnalysisData = std::function<void(const uint8_t* frame, size_t size)>;

    struct EndPoint {
        std::string host;
        int port = 0;
        plat::AddressFamily family = plat::AddressFamily::IPv4;
    };

    static constexpr int kChunkSize = 512;
    // Largest frame the reader accepts (its length is a signed short).
    static constexpr int kMaxFrame = 32767;
    // Seconds a started frame may take to complete.
    static constexpr double kDefaultFrameTimeout = 15.0;

    // host is a numeric address of that family; with hostName it may also be
    // a host name or a numeric address of either family, resolved here once.
    ClientSocket(std::string host, int port, plat::AddressFamily family, bool hostName = false);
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
    // Main thread: true when the listener saw the connection end and this
    // side has not closed it; marked only after every frame before the end
    // was handed to the receiver.
    bool ConnectionLost() const { return lost_.load() && tcpClient && tcpClient->IsOpen(); }
    // Tells this connection from every other one made in the process.
    uint64_t Serial() const { return serial_; }

    // Runs on the connecting thread after a successful connect, before the
    // listener starts (the network manager moves the phase here).
    plat::Slot<> connectSuccess;
    // Connect timeout in seconds.
    double connectTimeout = plat::TcpSocket::kDefaultConnectTimeout;
    // Seconds from the first byte of a frame (or the last completed frame)
    // until the frame must be complete.
    double frameTimeout = kDefaultFrameTimeout;

    std::unique_ptr<plat::TcpSocket> tcpClient;
    // The addresses to try, in order; empty when the host did not parse or resolve.
    std::vector<EndPoint> endPoints;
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
    enum class ReceiveResult { Data, PeerClosed, Failed, TimedOut };
    ReceiveResult ReceiveData(int size);
    // Cuts every complete frame; false on a broken frame length.
    bool GetBytePackage(__Buffer& buffer);

private:
    // Ends the listener on a lost connection (unless this side is closing).
    void Lost(const char* why);

    static inline std::atomic<uint64_t> serials_{0};
    const uint64_t serial_ = ++serials_;
    std::atomic<bool> lost_{false};
    // Frames cut so far, and when the bytes of the pending frame began.
    uint64_t framesCut_ = 0;
    std::optional<std::chrono::steady_clock::time_point> pendingSince_;
    // Lets ConnectToServer notice that its hook closed and freed this socket.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace DedudPexoDLL
