#pragma once

#include <atomic>
#include <memory>

#include "platform/net/TcpSocket.h"

namespace plat {

// A listening TCP socket on the loopback address, 127.0.0.1 or ::1 (the
// local test bench and demo server).
class TcpAcceptor {
public:
    TcpAcceptor() = default;
    ~TcpAcceptor();
    TcpAcceptor(const TcpAcceptor&) = delete;
    TcpAcceptor& operator=(const TcpAcceptor&) = delete;

    // Listens on 127.0.0.1 (or ::1) at port (0: any free port). False on failure.
    bool Listen(int port = 0, AddressFamily family = AddressFamily::IPv4);
    int Port() const { return port_; }

    // Waits up to timeoutSeconds for a client; null on timeout or after Close.
    std::unique_ptr<TcpSocket> Accept(double timeoutSeconds);

    void Close();

private:
    std::atomic<int> fd_{-1};
    int port_ = 0;
};

}  // namespace plat
