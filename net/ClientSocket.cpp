#include "net/ClientSocket.h"

#include <exception>

#include "net/NetService.h"

namespace DedudPexoDLL {

namespace {
const char* const kReadFailure = "Read failure";
const char* const kWriteFailure = "Write failure";
}  // namespace

ClientSocket::ClientSocket(std::string host, int port, plat::AddressFamily family)
    : connectip(std::move(host)), connectport(port), connecttype(family) {
    if (plat::TcpSocket::IsNumericAddress(connectip, connecttype) && port >= 0 && port <= 65535) {
        endPoint = EndPoint{connectip, connectport, connecttype};
    } else {
        const std::string reason = "An invalid IP address was specified.";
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
    if (first && receiver) ana = [this](std::vector<uint8_t> frame) { _iana->AnalySisData(std::move(frame)); };
}

void ClientSocket::ConnectToServer() {
    std::string reason;
    if (!endPoint) {
        reason = "Connect failure";
    } else {
        auto socket = std::make_unique<plat::TcpSocket>();
        switch (socket->Connect(endPoint->host, endPoint->port, endPoint->family, connectTimeout)) {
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
    }
    if (!tcpClient) {
        IsConnectionSuccessful = false;
        NetService::SocketError.Set(reason);
        NetService::tools::DebugLog("与服务器连接失败，原因:" + reason);
        return;
    }
    peerClosed_.store(false);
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
    if (ClosedByPeer()) {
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
        if (result == ReceiveResult::PeerClosed) {
            if (isListening.load()) {
                // The server ended the stream: stop reading and mark it; the main
                // thread reports it after the replies already queued.
                peerClosed_.store(true);
                isListening.store(false);
                NetService::tools::DebugLog("Socket closed by the server");
            }
            return;
        }
        if (result == ReceiveResult::Failed) {
            if (ReceiveFailure(kReadFailure)) return;
            continue;
        }
        if (!isListening.load()) return;
        if (!GetBytePackage(receiveBufferPool)) {
            if (ReceiveFailure(kReadFailure)) return;
        }
    }
}

ClientSocket::ReceiveResult ClientSocket::ReceiveData(int size) {
    if (!tcpClient || !tcpClient->IsOpen()) return ReceiveResult::Failed;
    std::vector<uint8_t> chunk(static_cast<size_t>(size));
    long n = tcpClient->Receive(chunk.data(), chunk.size());
    if (n == 0) return ReceiveResult::PeerClosed;
    if (n < 0) return ReceiveResult::Failed;
    receiveBufferPool.Write(chunk.data(), static_cast<int>(n));
    // More data at hand is read now, up to one largest frame, so the
    // buffer stays bounded whatever the server sends.
    while (tcpClient->Available() > 0 && receiveBufferPool.GetLength() < kMaxFrame) {
        n = tcpClient->Receive(chunk.data(), chunk.size());
        if (n <= 0) break;
        receiveBufferPool.Write(chunk.data(), static_cast<int>(n));
    }
    return ReceiveResult::Data;
}

bool ClientSocket::GetBytePackage(__Buffer& buffer) {
    while (buffer.GetLength() >= 2) {
        int length = buffer.ReadShort();
        if (length > buffer.GetLength()) return true;
        // A length below 2 cannot hold its own length field: the stream is broken.
        if (length < 2) return false;
        std::vector<uint8_t> frame(static_cast<size_t>(length));
        buffer.RemoveBytes(frame.data(), length);
        if (!ana) continue;
        try {
            ana(std::move(frame));
        } catch (const std::exception& e) {
            NetService::tools::DebugLog(std::string("parse login data errer: ") + e.what());
        }
    }
    return true;
}

bool ClientSocket::ReceiveFailure(const std::string& reason) {
    NetService::tools::DebugLog("Socket receive data failure, Reason:" + reason);
    if (!isListening.load()) return true;
    NetService::SocketError.Set(reason);
    if (reason == kReadFailure) {
        isListening.store(false);
        return true;
    }
    return false;
}

}  // namespace DedudPexoDLL
