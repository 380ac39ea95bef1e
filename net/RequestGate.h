#pragma once

#include <cstdint>
#include <vector>

// The requests sent and not yet answered, by request number. While one
// waits for its reply the same request is not sent again; the wait ends
// with a reply, a socket error (Clear) or kTimeout seconds of frame time.
// A reply that comes after the timeout still answers its request: a
// request counts as answered once per reply.
class RequestGate {
public:
    static constexpr double kTimeout = 10.0;

    // The frame time; waits expire against it.
    void Advance(double now) { now_ = now; }
    double Now() const { return now_; }

    // True while a request of that number was sent less than kTimeout ago
    // and no reply answered it.
    bool IsWaiting(int16_t request) const;
    // A request of that number went out now.
    void Sent(int16_t request);
    // A reply to that request arrived: takes one request sent and not yet
    // answered; false when there was none (a stray reply).
    bool Answer(int16_t request);
    // Forgets every request (the connection is gone).
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int16_t request = 0;
        int outstanding = 0;
        double sentAt = 0;
    };
    Entry* Find(int16_t request);
    const Entry* Find(int16_t request) const;

    // Few requests are guarded, so a short list.
    std::vector<Entry> entries_;
    double now_ = 0;
};
