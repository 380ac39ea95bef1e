#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/TcpAcceptor.h"
#include "platform/net/TcpSocket.h"

namespace testsupport {

// One frame the server received: its protocol number and all its bytes.
struct ReceivedFrame {
    int16_t protocol = 0;
    std::vector<uint8_t> bytes;
};

// A scriptable server on 127.0.0.1 speaking the frame. It records every
// frame it receives and answers through pluggable handlers: one per
// protocol number, then a fallback (a login or game server role plugs in
// as the fallback). It can send bytes split at any points, close a
// connection mid-frame and refuse connections.
class TcpTestServer {
public:
    using Handler = std::function<void(TcpTestServer& server, const ReceivedFrame& frame)>;

    TcpTestServer() = default;
    ~TcpTestServer();
    TcpTestServer(const TcpTestServer&) = delete;
    TcpTestServer& operator=(const TcpTestServer&) = delete;

    // Listens on 127.0.0.1 (or ::1) at port (0: a free port); false on failure.
    bool Start(int port = 0, plat::AddressFamily family = plat::AddressFamily::IPv4);
    int Port() const { return acceptor_.Port(); }
    // Stops accepting: new connections are refused. The open one stays.
    void StopListening();
    // Closes everything and joins the threads.
    void Stop();

    // A port of 127.0.0.1 on which nothing listens (connects are refused).
    static int RefusingPort();

    // Answers: a handler per protocol number, and one for every other frame.
    void On(int16_t protocol, Handler handler);
    void SetFallback(Handler handler);
    // Runs on each accepted connection before anything is read (a greeting).
    void SetOnConnect(std::function<void(TcpTestServer& server)> handler);

    // Waits until the n-th connection was accepted.
    bool WaitForConnections(int n, double timeoutSeconds = 5);
    int Connections() const;
    // Waits until at least n frames were received (over all connections).
    bool WaitForFrames(size_t n, double timeoutSeconds = 5);
    std::vector<ReceivedFrame> Frames() const;
    // Waits until the current connection was closed by the client.
    bool WaitForClientClose(double timeoutSeconds = 5);

    // To the current connection: all bytes at once; or in pieces cut before
    // each offset in cuts, with a pause between pieces.
    bool Send(const std::vector<uint8_t>& bytes);
    bool SendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int pauseMs = 2);
    // Closes the current connection (after sending part of a frame, a close mid-frame).
    void CloseClient();
    // Ends the current connection with a reset (RST) instead of a close,
    // after the bytes already sent.
    void ResetClient();

private:
    void AcceptLoop();
    void ReadLoop(std::shared_ptr<plat::TcpSocket> client);

    plat::TcpAcceptor acceptor_;
    std::thread acceptThread_;
    std::vector<std::thread> readers_;
    std::atomic<bool> running_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<plat::TcpSocket> client_;
    std::vector<std::shared_ptr<plat::TcpSocket>> accepted_;  // every connection, for Stop
    int connections_ = 0;
    bool clientClosed_ = false;
    std::vector<ReceivedFrame> frames_;
    std::map<int16_t, Handler> handlers_;
    Handler fallback_;
    std::function<void(TcpTestServer&)> onConnect_;
    std::mutex sendMutex_;
};

}  // namespace testsupport
