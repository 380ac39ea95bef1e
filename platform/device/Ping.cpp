/*
 * Times a non-blocking TCP connect. The constructor parses the address and starts the connect,
 * which may already settle the result; otherwise IsDone polls the socket until it is answered,
 * fails or times out. Once done_ is set the socket is closed and the time no longer changes.
 */
#include "platform/device/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"

namespace plat {

namespace {
double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

Ping::Ping(std::string host, int port, double timeoutSeconds)
    : host_(std::move(host)), start_(Seconds()), timeout_(timeoutSeconds) {
    sockaddr_storage addr{};
    socklen_t len = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
    // The storage is zeroed and the family set only after a successful parse, so socket() below
    // can take it from addr.
    if (inet_pton(AF_INET, host_.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        len = sizeof *v4;
    } else if (inet_pton(AF_INET6, host_.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        len = sizeof *v6;
    } else {
        Log("ping: not a numeric address: " + host_);
        done_ = true;
        return;
    }
    fd_ = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        done_ = true;
        return;
    }
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 || errno == ECONNREFUSED) {
        timeMs_ = static_cast<int>(std::lround((Seconds() - start_) * 1000.0));
        done_ = true;
        Close();
    } else if (errno != EINPROGRESS) {
        // Other immediate errors, such as no route, finish with the time still at -1.
        done_ = true;
        Close();
    }
}

Ping::~Ping() { Close(); }

void Ping::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the socket closed, so that the destructor does not close the descriptor a second time.
    fd_ = -1;
}

bool Ping::IsDone() {
    if (done_) return true;
    // A zero timeout makes poll return at once. The time is taken when this call notices the
    // answer, so it includes the wait since the previous poll.
    pollfd p{fd_, POLLOUT, 0};
    const int ready = ::poll(&p, 1, 0);
    const double now = Seconds();
    if (ready > 0) {
        // poll also reports a failed connect as ready; SO_ERROR tells the outcomes apart.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        // Connected or refused: either way the host answered.
        if (err == 0 || err == ECONNREFUSED) timeMs_ = static_cast<int>(std::lround((now - start_) * 1000.0));
        done_ = true;
    } else if (now - start_ >= timeout_) {
        done_ = true;
    }
    if (done_) Close();
    return done_;
}

}  // namespace plat
