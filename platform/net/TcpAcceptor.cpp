/*
 * Accepts TCP connections on the loopback address of one address family. Listen drops any earlier
 * socket and stores the new descriptor in fd_ only once it is bound and listening, so Accept sees
 * either -1 or a listening socket.
 */
#include "platform/net/TcpAcceptor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

TcpAcceptor::~TcpAcceptor() { Close(); }

bool TcpAcceptor::Listen(int port, AddressFamily family) {
    Close();
    bool v6 = family == AddressFamily::IPv6;
    int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_storage addr{};
    socklen_t len;
    if (v6) {
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
        a->sin6_addr = in6addr_loopback;
        len = sizeof(sockaddr_in6);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&addr);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(port));
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        len = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // Reads the bound address back: with port 0 the system picks a free port, and port_ then holds
    // the real number.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ =
        ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port : reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    fd_.store(fd);
    return true;
}

std::unique_ptr<TcpSocket> TcpAcceptor::Accept(double timeoutSeconds) {
    int fd = fd_.load();
    if (fd < 0) return nullptr;
    pollfd p{fd, POLLIN, 0};
    // Poll takes milliseconds, so 0.25 s becomes 250. Timeout and error both end in null.
    int ready = ::poll(&p, 1, static_cast<int>(timeoutSeconds * 1000));
    if (ready <= 0 || !(p.revents & POLLIN)) return nullptr;
    int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return nullptr;
    int on = 1;
    // Sends small writes at once instead of gathering them.
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::make_unique<TcpSocket>(client);
}

void TcpAcceptor::Close() {
    // The exchange hands the descriptor to one caller only, so repeated calls close it once.
    int fd = fd_.exchange(-1);
    if (fd >= 0) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

}  // namespace plat
