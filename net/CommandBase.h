#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "net/IWriteMessage.h"
#include "net/ReplyQueue.h"
#include "platform/core/Log.h"

// Base of the command objects: reply methods are found by name in a fixed
// table that each command fills in its constructor.
class CommandBase {
public:
    using Handler = std::function<void(const ReplyArgs&)>;

    explicit CommandBase(std::string name = "CommandBase") : owner_(std::move(name)) {}
    virtual ~CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    virtual void Init() {}
    virtual void Destroy() {}

    // Runs the reply method of that name; an unknown name is ignored. A
    // static name (one that lives as long as the process, unchanged) is
    // found once and then known by its address.
    void Analytical(std::string_view name, const ReplyArgs& args, bool staticName = false) const {
        if (const Slot* s = staticName ? FindStatic(name) : Find(name)) {
            s->handler(args);
        } else {
            plat::Log(owner_ + ": no method " + std::string(name));
        }
    }
    bool HasMethod(std::string_view name) const { return Find(name) != nullptr; }

    // A reply for the method of that name: ends the wait of the request it
    // answers (NetService::Awaited). With dropStray, false when the method
    // acts only on an awaited request and none was waiting: the stray reply
    // is logged and must not run.
    bool Admit(std::string_view name, bool staticName = false, bool dropStray = true) const;

    // Frames the request and writes it on the current connection at once.
    // A request that cannot be framed is logged (without its field values)
    // and not sent; with no connection it is dropped.
    // True when it was handed to the connection.
    static bool SendCmd(const DedudPexoDLL::IWriteMessage& message);
    // The same for a request that spends, claims or starts something: not
    // sent while the same request (same bytes) waits for its reply
    // (NetService::Awaited); true when it went.
    static bool SendAwaited(const DedudPexoDLL::IWriteMessage& message);
    // The same for a request the client cannot go on without but that is
    // never held back (the start-up lists): sent every time and recorded
    // as waiting, so that its reply found unreadable ends the session.
    static bool SendTracked(const DedudPexoDLL::IWriteMessage& message);

    // The log line of a refused reply: "SC_X : code".
    static void LogFailure(std::string_view reply, int32_t result);
    // Data a reply method cannot take as sent: "SC_X : what".
    static void LogOdd(std::string_view reply, const std::string& what);
    // True when an item of the list has a count below 0.
    template <class List>
    static bool HasNegativeCount(const List& list) {
        for (const auto& entry : list)
            if (entry.itemcount < 0) return true;
        return false;
    }
    // The items of the list whose count is not below 0, in order; each other
    // item is added to `dropped` as "itemid x count".
    template <class List>
    static List WithoutNegativeCounts(const List& list, std::string& dropped) {
        List kept;
        kept.reserve(list.size());
        for (const auto& entry : list) {
            if (entry.itemcount >= 0) {
                kept.push_back(entry);
                continue;
            }
            if (!dropped.empty()) dropped += ", ";
            dropped += std::to_string(entry.itemid) + " x " + std::to_string(entry.itemcount);
        }
        return kept;
    }
    // One line for the items a reply dropped: "SC_X : negative count, dropped
    // 7 x -1, 9 x -2"; nothing when none was.
    static void LogDropped(std::string_view reply, const std::string& dropped) {
        if (!dropped.empty()) LogOdd(reply, "negative count, dropped " + dropped);
    }

protected:
    // Registers a reply method taking one reply of type Reply.
    template <class Reply, class Self>
    void AddMethod(std::string name, void (Self::*method)(const Reply&)) {
        Self* self = static_cast<Self*>(this);
        Add(name, [self, method, name](const ReplyArgs& args) {
            const Reply* reply = args.empty() ? nullptr : As<Reply>(args.front().get());
            if (!reply) {
                plat::Log("log:" + name + ": unexpected argument");
                return;
            }
            (self->*method)(*reply);
        });
    }
    // Registers a reply method that reads nothing.
    void AddMethod(std::string name, std::function<void()> method) {
        Add(std::move(name), [method = std::move(method)](const ReplyArgs&) { method(); });
    }
    // The method of that name (already added) answers the request of that
    // number; with onlyAwaited a reply nobody waits for is dropped.
    void Answers(std::string_view name, int16_t request, bool onlyAwaited = false);

private:
    // The reply as Reply: the exact type is one compare, anything else a cast.
    template <class Reply>
    static const Reply* As(const DedudPexoDLL::IReadMessage* message) {
        if (typeid(*message) == typeid(Reply)) return static_cast<const Reply*>(message);
        return dynamic_cast<const Reply*>(message);
    }

    struct Slot {
        std::string name;
        Handler handler;
        uint64_t hash = 0;
        // The request this reply answers, 0 for none.
        int16_t answers = 0;
        bool onlyAwaited = false;
    };

    // A later method of the same name replaces the earlier one.
    void Add(std::string name, Handler handler);
    void Place(Slot slot) {
        size_t mask = slots_.size() - 1;
        size_t i = slot.hash & mask;
        while (slots_[i].handler) i = (i + 1) & mask;
        slots_[i] = std::move(slot);
    }
    const Slot* Find(std::string_view name) const {
        if (slots_.empty()) return nullptr;
        uint64_t hash = Hash(name);
        size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.handler) return nullptr;
            if (s.hash == hash && s.name == name) return &s;
        }
    }
    const Slot* FindStatic(std::string_view name) const {
        uint64_t at = reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull;
        Resolved& r = resolved_[at >> (64 - kResolvedBits)];
        if (r.name == name.data() && r.size == name.size()) return r.slot;
        const Slot* s = Find(name);
        if (s) r = Resolved{name.data(), name.size(), s};
        return s;
    }
    // Method names are short and mostly share their first letters, so the
    // length and the last eight bytes tell them apart well enough.
    static uint64_t Hash(std::string_view name);

    std::string owner_;
    // Open addressing, a power of two in size, at most half full.
    std::vector<Slot> slots_;
    size_t count_ = 0;

    // Methods found by static name, by the name's address; emptied whenever
    // a method is added (the table may move).
    struct Resolved {
        const char* name = nullptr;
        size_t size = 0;
        const Slot* slot = nullptr;
    };
    static constexpr unsigned kResolvedBits = 4;
    mutable std::array<Resolved, size_t{1} << kResolvedBits> resolved_{};
};
