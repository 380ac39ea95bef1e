/*
 * Runs a small TCP server for tests: one thread accepts connections, and each connection gets a
 * reader thread that cuts the incoming bytes into frames. A reader stores each frame, wakes
 * waiting tests and then calls the handler for that protocol number, or the fallback. Sends and
 * closes go to the latest accepted connection. mutex_ guards what tests and threads share, and it
 * is released before a handler runs, because handlers may call back into the server. sendMutex_
 * keeps the bytes of concurrent sends apart.
 */
#include "tests/support/tcp/TcpTestServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testsupport {

namespace {
// The steady clock keeps a timeout unaffected by changes of the system time; 2.5 seconds becomes
// 2500 ms, and fractions of a millisecond are cut off.
auto Deadline(double seconds) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
}
}  // namespace

TcpTestServer::~TcpTestServer() { Stop(); }

bool TcpTestServer::Start(int port, plat::AddressFamily family) {
    if (!acceptor_.Listen(port, family)) return false;
    // Set before the thread starts, or AcceptLoop could read false and end at once.
    running_ = true;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void TcpTestServer::StopListening() { acceptor_.Close(); }

// The order matters: once the accept thread is joined, no new socket or reader can appear, so the
// loops below see them all. Joining the readers destroys the threads they run on, so a handler
// must not call this. A second call finds no thread left to join.
void TcpTestServer::Stop() {
    running_ = false;
    acceptor_.Close();
    if (acceptThread_.joinable()) acceptThread_.join();
    {
        // Shutdown wakes readers blocked in Receive. The lock ends before the joins, since each
        // reader takes mutex_ on its way out.
        std::lock_guard lock(mutex_);
        for (auto& socket : accepted_) socket->Shutdown();
    }
    for (auto& t : readers_)
        if (t.joinable()) t.join();
    readers_.clear();
}

// Lets the system pick a free port, then closes it again; port 1 is the fallback when even that
// listen fails.
int TcpTestServer::RefusingPort() {
    plat::TcpAcceptor probe;
    if (!probe.Listen(0)) return 1;
    int port = probe.Port();
    probe.Close();
    return port;
}

void TcpTestServer::On(int16_t protocol, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[protocol] = std::move(handler);
}

void TcpTestServer::SetFallback(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

void TcpTestServer::SetOnConnect(std::function<void(TcpTestServer& server)> handler) {
    std::lock_guard lock(mutex_);
    onConnect_ = std::move(handler);
}

void TcpTestServer::AcceptLoop() {
    while (running_) {
        auto accepted = acceptor_.Accept(0.05);
        if (!accepted) continue;
        std::shared_ptr<plat::TcpSocket> client(std::move(accepted));
        std::function<void(TcpTestServer&)> greet;
        {
            // Set under one lock, so WaitForClientClose can't pair the new connection with the
            // closed flag of the previous one.
            std::lock_guard lock(mutex_);
            client_ = client;
            accepted_.push_back(client);
            clientClosed_ = false;
            ++connections_;
            greet = onConnect_;
        }
        if (greet) greet(*this);
        changed_.notify_all();
        // The reader starts after the greeting, so the greeting's bytes go out before any handler
        // can answer a frame.
        readers_.emplace_back([this, client] { ReadLoop(client); });
    }
}

void TcpTestServer::ReadLoop(std::shared_ptr<plat::TcpSocket> client) {
    std::vector<uint8_t> pending;
    uint8_t chunk[4096];
    for (;;) {
        long n = client->Receive(chunk, sizeof chunk);
        if (n <= 0) break;
        pending.insert(pending.end(), chunk, chunk + n);
        while (pending.size() >= 4) {
            // The big-endian length counts its own 4 header bytes: 00 08 01 01 starts a frame of 8
            // bytes with protocol 257 and 4 bytes of payload.
            size_t length = (static_cast<size_t>(pending[0]) << 8) | pending[1];
            if (length < 4) {
                pending.clear();
                break;
            }
            // An incomplete frame stays in pending until a later Receive brings the rest.
            if (pending.size() < length) break;
            ReceivedFrame frame;
            frame.protocol = static_cast<int16_t>((pending[2] << 8) | pending[3]);
            frame.bytes.assign(pending.begin(), pending.begin() + static_cast<long>(length));
            pending.erase(pending.begin(), pending.begin() + static_cast<long>(length));
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                frames_.push_back(frame);
                auto it = handlers_.find(frame.protocol);
                handler = it != handlers_.end() ? it->second : fallback_;
            }
            changed_.notify_all();
            if (handler) handler(*this, frame);
        }
    }
    std::lock_guard lock(mutex_);
    // A reader of an older connection may end after a new one was accepted; it must not mark the
    // new one closed.
    if (client_ == client) clientClosed_ = true;
    changed_.notify_all();
}

bool TcpTestServer::WaitForConnections(int n, double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, Deadline(timeoutSeconds), [&] { return connections_ >= n; });
}

int TcpTestServer::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

// Frames are never cleared, so n is a total since the start; to wait for one more, pass
// Frames().size() + 1.
bool TcpTestServer::WaitForFrames(size_t n, double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, Deadline(timeoutSeconds), [&] { return frames_.size() >= n; });
}

std::vector<ReceivedFrame> TcpTestServer::Frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

bool TcpTestServer::WaitForClientClose(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, Deadline(timeoutSeconds), [&] { return clientClosed_; });
}

bool TcpTestServer::Send(const std::vector<uint8_t>& bytes) { return SendSplit(bytes, {}, 0); }

bool TcpTestServer::SendSplit(const std::vector<uint8_t>& bytes, const std::vector<size_t>& cuts, int pauseMs) {
    std::shared_ptr<plat::TcpSocket> client;
    {
        std::lock_guard lock(mutex_);
        client = client_;
    }
    if (!client) return false;
    // Held over the pauses too, so another send can't land between two pieces; mutex_ is already
    // free, so readers go on recording.
    std::lock_guard sending(sendMutex_);
    size_t from = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(bytes.size());
    for (size_t end : ends) {
        // Skips cuts that are past the end, repeated or out of order. For 10 bytes and cuts {3, 3,
        // 20} it sends bytes 0-2, then 3-9.
        if (end > bytes.size() || end <= from) continue;
        if (from > 0 && pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        if (!client->SendAll(bytes.data() + from, end - from)) return false;
        from = end;
    }
    return true;
}

void TcpTestServer::CloseClient() {
    std::shared_ptr<plat::TcpSocket> client;
    {
        std::lock_guard lock(mutex_);
        client = client_;
    }
    if (client) client->Shutdown();
}

void TcpTestServer::ResetClient() {
    std::shared_ptr<plat::TcpSocket> client;
    {
        std::lock_guard lock(mutex_);
        client = client_;
    }
    if (!client) return;
    // Wake the reader without sending a FIN, wait for it, then reset.
    client->ShutdownRead();
    {
        std::unique_lock lock(mutex_);
        // Gives up after 5 seconds, and also ends when a newer connection has taken over.
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return client_ != client || clientClosed_; });
    }
    std::lock_guard sending(sendMutex_);
    client->Reset();
}

}  // namespace testsupport
