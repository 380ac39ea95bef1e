#pragma once

#include <string>

namespace plat {

// Round-trip time to a host, measured as the time a TCP connect to one of its
// ports takes to be answered (ICMP echo needs privileges an app lacks). A
// refused connect is an answer too. The host must be a numeric IPv4 or IPv6
// address, so nothing waits on name lookup. Poll IsDone once per frame; it
// never blocks.
class Ping {
public:
    Ping(std::string host, int port = 80, double timeoutSeconds = 10.0);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& host() const { return host_; }
    bool IsDone();
    // Milliseconds once answered; -1 while running or when there was no answer.
    int Time() const { return timeMs_; }

private:
    void Close();
    std::string host_;
    int fd_ = -1;
    double start_ = 0;
    double timeout_ = 0;
    bool done_ = false;
    int timeMs_ = -1;
};

}  // namespace plat
