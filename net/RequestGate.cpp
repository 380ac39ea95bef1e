#include "net/RequestGate.h"

RequestGate::Entry* RequestGate::Find(int16_t request) {
    for (Entry& e : entries_)
        if (e.request == request) return &e;
    return nullptr;
}

const RequestGate::Entry* RequestGate::Find(int16_t request) const {
    for (const Entry& e : entries_)
        if (e.request == request) return &e;
    return nullptr;
}

bool RequestGate::IsWaiting(int16_t request) const {
    const Entry* e = Find(request);
    // A clock that went back (a new frame counter) ends the wait too.
    return e && e->outstanding > 0 && now_ >= e->sentAt && now_ - e->sentAt < kTimeout;
}

void RequestGate::Sent(int16_t request) {
    Entry* e = Find(request);
    if (!e) {
        entries_.push_back(Entry{request, 0, 0});
        e = &entries_.back();
    }
    ++e->outstanding;
    e->sentAt = now_;
}

bool RequestGate::Answer(int16_t request) {
    Entry* e = Find(request);
    if (!e || e->outstanding <= 0) return false;
    --e->outstanding;
    return true;
}
