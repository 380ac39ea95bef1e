#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

bool FillAddress(const std::string& host, int port, AddressFamily family, sockaddr_storage& out, socklen_t& len) {
    std::memset(&out, 0, sizeof out);
    if (port < 0 || port > 65535) return false;
    if (family == AddressFamily::IPv4) {
        auto* a = reinterpret_cast<sockaddr_in*>(&out);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) return false;
        len = sizeof(sockaddr_in);
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) != 1) return false;
        len = sizeof(sockaddr_in6);
    }
    return true;
}

ConnectError Classify(int err) {
    switch (err) {
        case ECONNREFUSED:
            return ConnectError::Refused;
        case ENETUNREACH:
        case ENETDOWN:
            return ConnectError::Unreachable;
        default:
            return ConnectError::Failed;
    }
}

}  // namespace

TcpSocket::~TcpSocket() { Close(); }

bool TcpSocket::IsNumericAddress(const std::string& host, AddressFamily family) {
    sockaddr_storage addr;
    socklen_t len = 0;
    return FillAddress(host, 0, family, addr, len);
}

std::vector<TcpSocket::Address> TcpSocket::Resolve(const std::string& host, std::string* error) {
    std::vector<Address> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = host.empty() ? EAI_NONAME : ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0) {
        if (error) *error = rc == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(rc);
        return out;
    }
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        Address address;
        if (a->ai_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr, text, sizeof text);
        } else if (a->ai_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr, text, sizeof text);
            address.family = AddressFamily::IPv6;
        } else {
            continue;
        }
        address.host = text;
        bool seen = false;
        for (const Address& o : out) seen = seen || (o.host == address.host && o.family == address.family);
        if (!seen) out.push_back(std::move(address));
    }
    ::freeaddrinfo(found);
    if (out.empty() && error) *error = "No address";
    return out;
}

ConnectError TcpSocket::Connect(const std::string& host, int port, AddressFamily family, double timeoutSeconds) {
    Close();
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!FillAddress(host, port, family, addr, len)) {
        errorText_ = "Invalid address";
        return ConnectError::InvalidAddress;
    }
    int fd = ::socket(family == AddressFamily::IPv4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        errorText_ = std::strerror(errno);
        return ConnectError::Failed;
    }
    int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len);
    int err = 0;
    if (rc != 0) {
        err = errno;
        if (err == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int timeoutMs = timeoutSeconds <= 0 ? 0 : static_cast<int>(timeoutSeconds * 1000);
            int ready;
            do {
                ready = ::poll(&p, 1, timeoutMs);
            } while (ready < 0 && errno == EINTR);
            if (ready == 0) {
                err = ETIMEDOUT;
            } else if (ready < 0) {
                err = errno;
            } else {
                socklen_t elen = sizeof err;
                if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &elen) != 0) err = errno;
            }
        }
    }
    if (err != 0) {
        errorText_ = std::strerror(err);
        ::close(fd);
        return Classify(err);
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    errorText_.clear();
    fd_.store(fd);
    return ConnectError::None;
}

bool TcpSocket::SendAll(const uint8_t* data, size_t size) {
    int fd = fd_.load();
    if (fd < 0) {
        errorText_ = "Socket is not connected";
        return false;
    }
    size_t sent = 0;
    while (sent < size) {
        ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorText_ = std::strerror(errno);
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

long TcpSocket::Receive(uint8_t* buffer, size_t size) {
    int fd = fd_.load();
    if (fd < 0) return -1;
    for (;;) {
        ssize_t n = ::recv(fd, buffer, size, 0);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        return -1;
    }
}

size_t TcpSocket::Available() const {
    int fd = fd_.load();
    if (fd < 0) return 0;
    int count = 0;
    if (ioctl(fd, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<size_t>(count);
}

bool TcpSocket::WaitReadable(double timeoutSeconds) const {
    int fd = fd_.load();
    if (fd < 0) return true;
    pollfd p{fd, POLLIN, 0};
    int timeoutMs = timeoutSeconds <= 0 ? 0 : static_cast<int>(timeoutSeconds * 1000 + 0.5);
    int ready;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

void TcpSocket::Shutdown() {
    int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void TcpSocket::ShutdownRead() {
    int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RD);
}

void TcpSocket::Reset() {
    int fd = fd_.load();
    if (fd < 0) return;
    linger hard{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    Close();
}

void TcpSocket::Close() {
    int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
}

}  // namespace plat
