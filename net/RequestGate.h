#pragma once

#include <cstdint>
#include <deque>
#include <vector>

// The requests sent and not yet answered. While one waits for its reply
// the same request (same number, same bytes) is not sent again; another
// request of the same kind may go. The wait ends with a reply, a socket
// error (Clear) or kTimeout seconds of frame time. A reply answers the
// oldest unanswered request of its kind (the server answers in order), also
// after the timeout; requests older than kForget are forgotten.
class RequestGate {
public:
    static constexpr double kTimeout = 10.0;
    static constexpr double kForget = 60.0;

    // The frame time; waits expire against it.
    void Advance(double now) { now_ = now; }
    double Now() const { return now_; }

    // True while that request was sent less than kTimeout ago and is not
    // answered.
    bool IsWaiting(int16_t request, const std::vector<uint8_t>& bytes) const;
    // True while any request of that number waits so.
    bool IsWaiting(int16_t request) const;
    // True while a request waits whose reply has that number: in both game
    // catalogues a reply from 259 up takes its request's number plus one.
    bool AwaitsReply(int16_t reply) const { return reply > 258 && IsWaiting(static_cast<int16_t>(reply - 1)); }
    // The request went out now.
    void Sent(int16_t request, std::vector<uint8_t> bytes);
    // A reply to a request of that number arrived: takes the oldest one not
    // yet answered; false when there was none (a stray reply).
    bool Answer(int16_t request);
    // Forgets every request (the connection is gone).
    void Clear() { sent_.clear(); }

private:
    struct Entry {
        int16_t request = 0;
        std::vector<uint8_t> bytes;
        double sentAt = 0;
    };
    bool Fresh(const Entry& e) const { return now_ >= e.sentAt && now_ - e.sentAt < kTimeout; }

    // In the order sent; few at a time.
    std::deque<Entry> sent_;
    double now_ = 0;
};
