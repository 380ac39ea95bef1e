#pragma once

#include "tests/support/tcp/TcpTestServer.h"

namespace testbench {

// Starts the server on the given port of 127.0.0.1 (0: a free one). A given
// port needs TcpTestServer::Start(int); without it only 0 is accepted.
template <class Server>
bool StartOnPort(Server& server, int port) {
    if constexpr (requires { server.Start(port); }) {
        return server.Start(port);
    } else {
        return port == 0 && server.Start();
    }
}

}  // namespace testbench
