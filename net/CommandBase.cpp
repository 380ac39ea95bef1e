/*
 * Frames outgoing requests and keeps the hash table of reply methods. The three send calls share
 * Frame and Write; SendAwaited and SendTracked also record the bytes in NetService::Awaited, and
 * Admit ends that wait when the reply arrives. A method must be added before Answers can link it
 * to a request.
 */
#include "net/CommandBase.h"

#include <cstring>
#include <exception>

#include "net/Message.h"
#include "net/NetService.h"
#include "net/StreamException.h"

void CommandBase::LogFailure(std::string_view reply, int32_t result) {
    plat::Log(std::string(reply) + " : " + std::to_string(result));
}

void CommandBase::LogOdd(std::string_view reply, const std::string& what) {
    plat::Log(std::string(reply) + " : " + what);
}

namespace {

// The request as a frame; false (logged, without its field values) when it
// cannot be framed.
bool Frame(const DedudPexoDLL::IWriteMessage& message, std::vector<uint8_t>& bytes) {
    try {
        bytes = DedudPexoDLL::Message(message).ToBytes();
        return true;
    } catch (const DedudPexoDLL::InvalidStringException&) {
        NetService::tools::DebugLog("request " + std::to_string(message.getProtocol()) +
                                    " not sent: invalid string length");
    } catch (const std::exception& e) {
        NetService::tools::DebugLog("request " + std::to_string(message.getProtocol()) + " not sent: " + e.what());
    }
    return false;
}

bool Write(int16_t request, const std::vector<uint8_t>& bytes) {
    auto* service = NetService::LoginService::Existing();
    if (!service) {
        NetService::tools::DebugLog("request " + std::to_string(request) + " dropped: no connection");
        return false;
    }
    // The true returned next says only that a service existed to take the bytes, not that they
    // were written.
    service->SendCmd(bytes);
    return true;
}

}  // namespace

bool CommandBase::SendCmd(const DedudPexoDLL::IWriteMessage& message) {
    std::vector<uint8_t> bytes;
    return Frame(message, bytes) && Write(message.getProtocol(), bytes);
}

bool CommandBase::SendAwaited(const DedudPexoDLL::IWriteMessage& message) {
    const int16_t request = message.getProtocol();
    std::vector<uint8_t> bytes;
    if (!Frame(message, bytes)) return false;
    // The bytes are compared too, so the same request number with different fields still goes out.
    if (NetService::Awaited.IsWaiting(request, bytes)) {
        NetService::tools::DebugLog("request " + std::to_string(request) + " not sent: it waits for its reply");
        return false;
    }
    if (!Write(request, bytes)) return false;
    // Recorded only after Write succeeds; a dropped request left waiting would hold back identical
    // retries.
    NetService::Awaited.Sent(request, std::move(bytes));
    return true;
}

bool CommandBase::SendTracked(const DedudPexoDLL::IWriteMessage& message) {
    const int16_t request = message.getProtocol();
    std::vector<uint8_t> bytes;
    if (!Frame(message, bytes) || !Write(request, bytes)) return false;
    NetService::Awaited.Sent(request, std::move(bytes));
    return true;
}

bool CommandBase::Admit(std::string_view name, bool staticName, bool dropStray) const {
    const Slot* s = staticName ? FindStatic(name) : Find(name);
    if (!s || s->answers == 0) return true;
    // Answer comes first in the condition so that the wait ends for every linked method, including
    // those that also accept stray replies.
    if (NetService::Awaited.Answer(s->answers) || !s->onlyAwaited || !dropStray) return true;
    plat::Log(owner_ + ": " + std::string(name) + " answers no request in flight, dropped");
    return false;
}

void CommandBase::Answers(std::string_view name, int16_t request, bool onlyAwaited) {
    if (slots_.empty()) return;
    uint64_t hash = Hash(name);
    // The size is a power of two, so the mask replaces a modulo: with 16 slots, hash 35 starts at
    // slot 3. Probing stops at an empty slot, which exists because the table is at most half full.
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask; slots_[i].handler; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && slots_[i].name == name) {
            slots_[i].answers = request;
            slots_[i].onlyAwaited = onlyAwaited;
            return;
        }
    }
}

uint64_t CommandBase::Hash(std::string_view name) {
    uint64_t tail = 0;
    size_t n = name.size();
    if (n >= 8) {
        std::memcpy(&tail, name.data() + n - 8, 8);
    } else if (n > 0) {
        std::memcpy(&tail, name.data(), n);
    }
    uint64_t h = (tail ^ (n * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    // Folds high bits into the low ones, the only bits the slot mask uses.
    return h ^ (h >> 29);
}

void CommandBase::Add(std::string name, Handler handler) {
    if (!handler) return;
    // Cached entries point into slots_, and growing the table would leave them dangling.
    resolved_.fill(Resolved{});
    uint64_t hash = Hash(name);
    if (!slots_.empty()) {
        size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask; slots_[i].handler; i = (i + 1) & mask) {
            if (slots_[i].hash == hash && slots_[i].name == name) {
                // Only the handler changes; the slot keeps its request link and onlyAwaited flag.
                slots_[i].handler = std::move(handler);
                return;
            }
        }
    }
    // Sixteen slots hold eight methods; the ninth makes 18 > 16 and doubles the table. Entries are
    // placed again because the mask has changed.
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 16 : old.size() * 2);
        for (Slot& s : old)
            if (s.handler) Place(std::move(s));
    }
    Place(Slot{std::move(name), std::move(handler), hash});
    ++count_;
}
