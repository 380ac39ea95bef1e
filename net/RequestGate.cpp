/*
 * Keeps the sent requests in a queue in send order. Sent appends to it, Answer removes the oldest
 * of a number, and IsWaiting only looks, counting entries less than ten seconds old.
 */
#include "net/RequestGate.h"

#include <algorithm>

bool RequestGate::IsWaiting(int16_t request, const std::vector<uint8_t>& bytes) const {
    return std::any_of(sent_.begin(), sent_.end(),
                       [&](const Entry& e) { return e.request == request && e.bytes == bytes && Fresh(e); });
}

bool RequestGate::IsWaiting(int16_t request) const {
    return std::any_of(sent_.begin(), sent_.end(), [&](const Entry& e) { return e.request == request && Fresh(e); });
}

void RequestGate::Sent(int16_t request, std::vector<uint8_t> bytes) {
    // A clock that went back (a new frame counter) forgets too.
    while (!sent_.empty() && (now_ < sent_.front().sentAt || now_ - sent_.front().sentAt >= kForget)) sent_.pop_front();
    sent_.push_back(Entry{request, std::move(bytes), now_});
}

bool RequestGate::Answer(int16_t request) {
    // Freshness is not asked here: a reply arriving after 15 seconds still takes its own entry,
    // not that of a later resend.
    auto it = std::find_if(sent_.begin(), sent_.end(), [&](const Entry& e) { return e.request == request; });
    if (it == sent_.end()) return false;
    sent_.erase(it);
    return true;
}
