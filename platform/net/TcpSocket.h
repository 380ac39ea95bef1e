#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

enum class AddressFamily { IPv4, IPv6 };

// Why a connect failed.
enum class ConnectError { None, InvalidAddress, Refused, Unreachable, Failed };

// A blocking TCP stream socket. Connect and Send run on the caller's thread;
// one other thread may block in Receive. Shutdown wakes that reader; Close
// must only run once no thread uses the socket any more.
class TcpSocket {
public:
    static constexpr double kDefaultConnectTimeout = 10.0;

    TcpSocket() = default;
    explicit TcpSocket(int fd) : fd_(fd) {}
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // True when host is a numeric address of that family (no name lookup).
    static bool IsNumericAddress(const std::string& host, AddressFamily family);

    // Connects to a numeric host; blocks until connected, refused or the
    // timeout passed. errorText() then holds the platform's reason.
    ConnectError Connect(const std::string& host, int port, AddressFamily family,
                         double timeoutSeconds = kDefaultConnectTimeout);

    // Writes every byte (never raises SIGPIPE). False on failure.
    bool SendAll(const uint8_t* data, size_t size);

    // Blocks until at least one byte arrived: returns the count, 0 when the
    // peer closed the stream, -1 on failure or after Shutdown.
    long Receive(uint8_t* buffer, size_t size);

    // Bytes that can be read at once without blocking.
    size_t Available() const;

    // Ends both directions; a blocked Receive returns at once.
    void Shutdown();
    void Close();

    bool IsOpen() const { return fd_.load() >= 0; }
    const std::string& errorText() const { return errorText_; }

private:
    std::atomic<int> fd_{-1};
    std::string errorText_;
};

}  // namespace plat
