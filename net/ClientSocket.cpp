#include "net/ClientSocket.h"

#include <exception>

#include "net/NetService.h"
#include "net/ReplyQueue.h"

namespace DedudPexoDLL {

namespace {
const char* const kWriteFailure = "Write failure";
}  // namespace

ClientSocket::ClientSocket(std::string host, int port, plat::AddressFamily family, bool hostName)
    : connectip(std::move(host)), connectport(port), connecttype(family) {
    std::string reason;
    if (port < 0 || port > 65535) {
        reason = "An invalid port was specified.";
    } else if (plat::TcpSocket::IsNumericAddress(connectip, connecttype)) {
        endPoints.push_back(EndPoint{connectip, connectport, connecttype});
    } else if (!hostName) {
        reason = "An invalid IP address was specified.";
    } else {
        for (auto& a : plat::TcpSocket::Resolve(connectip, &reason))
            endPoints.push_back(EndPoint{std::move(a.host), connectport, a.family});
    }
    if (endPoints.empty()) {
        NetService::tools::DebugLog("Socket error" + reason);
        NetService::SocketError.Set(reason);
    }
}

ClientSocket::~ClientSocket() {
    *alive_ = false;
    isListening.store(false);
    DownConnect();
}

void ClientSocket::SetIANA(IAnalysisData* receiver) {
    bool first = _iana == nullptr;
    _iana = receiver;
    if (first && receiver) ana = [this](const uint8_t* frame, size_t size) { _iana->AnalySisData(frame, size); };
}

void ClientSocket::ConnectToServer() {
    std::string reason = "Connect failure";
    // Each address in turn; the reason is the last one's.
    for (const EndPoint& target : endPoints) {
        auto socket = std::make_unique<plat::TcpSocket>();
        switch (socket->Connect(target.host, target.port, target.family, connectTimeout)) {
            case plat::ConnectError::None:
                tcpClient = std::move(socket);
                break;
            case plat::ConnectError::Refused:
                reason = "Connection refused";
                break;
            case plat::ConnectError::Unreachable:
                reason = "Network is unreachable";
                break;
            default:
                reason = "Connect failure";
                break;
        }
        if (tcpClient) break;
    }
    if (!tcpClient) {
        IsConnectionSuccessful = false;
        NetService::SocketError.Set(reason);
        NetService::tools::DebugLog("与服务器连接失败，原因:" + reason);
        return;
    }
    lost_.store(false);
    framesCut_ = 0;
    pendingSince_.reset();
    isListening.store(true);
    IsConnectionSuccessful = true;
    NetService::tools::DebugLog("Connect Server Successed!");
    // The phase moves before the listener reads its first frame.
    std::shared_ptr<bool> alive = alive_;
    connectSuccess();
    if (!*alive) return;
    if (isListening.load() && tcpClient && tcpClient->IsOpen()) ListenThread.Start([this] { Listening(); });
}

void ClientSocket::Send(const std::vector<uint8_t>& bytes) {
    if (ConnectionLost()) {
        // Reported once, as the close itself, after the replies before it.
        NetService::tools::DebugLog("request dropped: the server closed the connection");
        return;
    }
    bool ok = tcpClient && tcpClient->IsOpen() && tcpClient->SendAll(bytes.data(), bytes.size());
    if (!ok) {
        NetService::SocketError.Set(kWriteFailure);
        NetService::tools::DebugLog(std::string("发送数据发生异常") + kWriteFailure);
    }
}

void ClientSocket::DownConnect() {
    if (!tcpClient) return;
    tcpClient->Shutdown();
    ListenThread.Join();
    tcpClient->Close();
}

void ClientSocket::Listening() {
    while (isListening.load()) {
        ReceiveResult result = ReceiveData(kChunkSize);
        if (result == ReceiveResult::PeerClosed) return Lost("Socket closed by the server");
        if (result == ReceiveResult::TimedOut) return Lost("Socket receive data failure, Reason:frame incomplete");
        if (result == ReceiveResult::Failed) return Lost("Socket receive data failure, Reason:Read failure");
        if (!isListening.load()) return;
        uint64_t before = framesCut_;
        if (!GetBytePackage(receiveBufferPool)) return Lost("Socket receive data failure, Reason:broken frame length");
        if (receiveBufferPool.GetLength() == 0) {
            pendingSince_.reset();
        } else if (!pendingSince_ || framesCut_ != before) {
            pendingSince_ = std::chrono::steady_clock::now();
        }
    }
}

void ClientSocket::Lost(const char* why) {
    // A failed read while this side closes the connection is no loss.
    if (!isListening.load()) return;
    NetService::tools::DebugLog(why);
    lost_.store(true);
    isListening.store(false);
}

ClientSocket::ReceiveResult ClientSocket::ReceiveData(int size) {
    if (!tcpClient || !tcpClient->IsOpen()) return ReceiveResult::Failed;
    if (pendingSince_) {
        // A started frame must complete in time.
        std::chrono::duration<double> waited = std::chrono::steady_clock::now() - *pendingSince_;
        double left = frameTimeout - waited.count();
        if (left <= 0 || !tcpClient->WaitReadable(left)) return ReceiveResult::TimedOut;
    }
    long n = tcpClient->Receive(receiveBufferPool.Reserve(size), static_cast<size_t>(size));
    if (n == 0) return ReceiveResult::PeerClosed;
    if (n < 0) return ReceiveResult::Failed;
    receiveBufferPool.Commit(static_cast<int>(n));
    // More data at hand is read now, up to one largest frame, so the
    // buffer stays bounded whatever the server sends.
    while (tcpClient->Available() > 0 && receiveBufferPool.GetLength() < kMaxFrame) {
        n = tcpClient->Receive(receiveBufferPool.Reserve(size), static_cast<size_t>(size));
        if (n <= 0) break;
        receiveBufferPool.Commit(static_cast<int>(n));
    }
    return ReceiveResult::Data;
}

bool ClientSocket::GetBytePackage(__Buffer& buffer) {
    // The replies of these frames reach their queues together, at the end.
    ReplyQueue::Batch batch;
    // Frames are cut from a local cursor over the pending bytes and read in
    // place (nothing writes to the buffer meanwhile); the buffer consumes
    // them once, on the way out, whatever way that is.
    const uint8_t* data = buffer.buffer.data();
    const int end = buffer.writeIndex;
    int at = buffer.readIndex;
    struct Consume {
        __Buffer& buffer;
        const int& at;
        ~Consume() { buffer.Take(at - buffer.readIndex); }
    } consume{buffer, at};
    while (end - at >= 2) {
        int length = static_cast<int16_t>((data[at] << 8) | data[at + 1]);
        if (length > end - at) return true;
        // A length below 2 cannot hold its own length field: the stream is broken.
        if (length < 2) return false;
        const uint8_t* frame = data + at;
        at += length;
        ++framesCut_;
        if (!ana) continue;
        try {
            ana(frame, static_cast<size_t>(length));
        } catch (const std::exception& e) {
            NetService::tools::DebugLog(std::string("parse login data errer: ") + e.what());
        }
    }
    return true;
}

}  // namespace DedudPexoDLL
