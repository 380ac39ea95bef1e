#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

    // A numeric address and its family.
    struct Address {
        std::string host;
        AddressFamily family = AddressFamily::IPv4;
    };
    // Resolves a host name or a numeric IPv4 or IPv6 address into the
    // numeric addresses to try, in the resolver's order; empty with *error
    // set when there is none.
    static std::vector<Address> Resolve(const std::string& host, std::string* error);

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

    // Waits until a Receive would not block (data, end of stream, failure or
    // Shutdown); false when timeoutSeconds passed first.
    bool WaitReadable(double timeoutSeconds) const;

    // Ends both directions; a blocked Receive returns at once.
    void Shutdown();
    // Ends reading only (nothing goes to the peer); a blocked Receive returns 0.
    void ShutdownRead();
    void Close();
    // Closes with a reset instead of an orderly end: the peer's next read
    // fails. Like Close, only once no other thread uses the socket.
    void Reset();

    bool IsOpen() const { return fd_.load() >= 0; }
    const std::string& errorText() const { return errorText_; }

private:
    std::atomic<int> fd_{-1};
    std::string errorText_;
};

}  // namespace plat
