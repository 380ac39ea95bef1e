#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testbench {

// One frame as received: its protocol number and all its bytes (the length
// and number included).
struct Frame {
    int16_t protocol = 0;
    std::vector<uint8_t> bytes;
};

class FrameConnection;

// What a server role keeps per connection: it gets the connection's frames
// one at a time, in order, never two at once.
class FrameSession {
public:
    virtual ~FrameSession() = default;
    virtual void OnFrame(FrameConnection& connection, const Frame& frame) = 0;
    // A frame whose length cannot be a frame (under 4 bytes); the connection
    // is closed after this.
    virtual void OnBadFrame(FrameConnection&, const std::vector<uint8_t>&) {}
};

// A client connection of a FrameServer. Sends are queued and written in
// order; a queue past the server's byte limit drops the connection (a client
// that does not read its replies), as does a write that makes no progress
// within the write timeout.
class FrameConnection {
public:
    virtual ~FrameConnection() = default;
    virtual uint64_t Id() const = 0;
    virtual void Send(std::vector<uint8_t> bytes) = 0;
    virtual void SendAfter(std::chrono::milliseconds delay, std::vector<uint8_t> bytes) = 0;
    virtual void Close() = 0;
};

// A TCP server on 127.0.0.1 speaking the frame (a big-endian short length
// that counts the whole frame, then a short protocol number), on standalone
// Asio: any number of clients at once, each with its own session, its own
// bounded buffers and its own timeouts, and its descriptor closed with it.
// Connections that send nothing, or a frame a byte at a time, cannot hold
// the server: each frame must be whole within the wholeFrame limit.
// Accept failures (out of descriptors) back off instead of spinning.
class FrameServer {
public:
    struct Limits {
        size_t maxQueuedBytes = 256 * 1024;           // per connection, unsent replies
        int socketSendBuffer = 64 * 1024;             // per connection, in the kernel
        std::chrono::milliseconds idle{120000};       // no frame from the client: closed
        std::chrono::milliseconds wholeFrame{10000};  // no whole frame since a frame's first byte: closed
        std::chrono::milliseconds writeStall{10000};  // a write that makes no progress: closed
        // At the cap a new connection closes the oldest one that has sent no
        // whole frame yet (holds no session); when every one has, the new
        // one is accepted and closed at once.
        size_t maxConnections = 4096;
        std::chrono::milliseconds acceptBackoff{50};  // after an accept failure
        int threads = 4;
    };
    using SessionFactory = std::function<std::unique_ptr<FrameSession>()>;

    explicit FrameServer(SessionFactory factory);
    FrameServer(SessionFactory factory, Limits limits);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Listens on 127.0.0.1 at port (0: a free port); false with *error set.
    bool Start(int port = 0, std::string* error = nullptr);
    int Port() const;
    // New connections are refused from now on; open ones stay.
    void StopListening();
    // Closes every open connection.
    void CloseAll();
    // Queues the bytes on that connection; false when it is no longer open.
    bool SendTo(uint64_t connection, std::vector<uint8_t> bytes);
    // Closes everything and joins the threads.
    void Stop();

    size_t OpenConnections() const;
    uint64_t AcceptedConnections() const;
    uint64_t AcceptFailures() const;
    // Connections closed to make room for a new one at the cap.
    uint64_t EvictedConnections() const;

    struct Impl;  // the Asio side, in the source

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace testbench
