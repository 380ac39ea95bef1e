#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "net/IReadMessage.h"
#include "net/MethodName.h"
#include "net/ReplyPtr.h"

class CommandMgr;

// The arguments of a reply method: none or the parsed reply, owned.
class ReplyArgs {
public:
    using value_type = DedudPexoDLL::AnyReply;

    ReplyArgs() = default;
    template <class Message>
    ReplyArgs(DedudPexoDLL::ReplyPtr<Message> message) : arg_(std::move(message)) {}
    ReplyArgs(ReplyArgs&&) noexcept = default;
    ReplyArgs& operator=(ReplyArgs&&) noexcept = default;

    bool empty() const { return !arg_; }
    size_t size() const { return arg_ ? 1 : 0; }
    const value_type& front() const { return arg_; }
    const value_type& operator[](size_t) const { return arg_; }
    const value_type* begin() const { return &arg_; }
    const value_type* end() const { return &arg_ + size(); }

private:
    value_type arg_;
};

// One queued reply: command number, reply-method name, arguments. A static
// name is carried as its pointer; any other is copied to the heap.
struct ReplyEntry {
    ReplyEntry() = default;
    ReplyEntry(int command, MethodName method, ReplyArgs args) : args(std::move(args)), command(command) {
        std::string_view name = method.view();
        uint32_t size = static_cast<uint32_t>(name.size());
        if (method.IsStatic() || size == 0) {
            name_ = size == 0 ? "" : name.data();
            size_ = size;
        } else {
            char* copy = new char[size];
            std::memcpy(copy, name.data(), size);
            name_ = copy;
            size_ = size | kOwned;
        }
    }
    ReplyEntry(ReplyEntry&& other) noexcept
        : args(std::move(other.args)), command(other.command), size_(other.size_), name_(other.name_) {
        other.Forget();
    }
    ReplyEntry& operator=(ReplyEntry&& other) noexcept {
        if (this == &other) return *this;
        Release();
        args = std::move(other.args);
        command = other.command;
        size_ = other.size_;
        name_ = other.name_;
        other.Forget();
        return *this;
    }
    ~ReplyEntry() { Release(); }

    std::string_view method() const { return {name_, size_ & ~kOwned}; }
    // True when the name lives as long as the process (its pointer names it).
    bool staticName() const { return (size_ & kOwned) == 0; }

    ReplyArgs args;
    int command = 0;

private:
    // The high bit of size_: name_ is a copy of this entry's own.
    static constexpr uint32_t kOwned = uint32_t{1} << 31;

    void Release() {
        if (size_ & kOwned) delete[] name_;
        Forget();
    }
    void Forget() {
        name_ = "";
        size_ = 0;
    }

    uint32_t size_ = 0;
    const char* name_ = "";
};

// A handler's reply queue. The listener thread enqueues; once a frame the
// main thread drains: under a drain lock of its own it takes every entry now
// queued and, for each in turn, removes it and runs its reply method.
// Enqueueing never takes the drain lock, so a reply method may close the
// connection (which waits for the listener) without deadlock; entries
// enqueued during a drain wait for the next one.
//
// While a ReplyQueue::Batch is open on a thread, that thread's entries are
// held and handed over together when it closes, one lock per queue and
// whole (the storage goes round: the queue hands back that of entries
// already drained); a Clear meanwhile drops the entries held before it, as
// it would queued ones.
class ReplyQueue {
public:
    // Held by the listener around the frames of one read; nests.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Held by the main thread around a frame's drains: once `spent` says the
    // frame's time for replies is used up, a drain stops after the reply
    // that ran (at least one runs); the rest stay queued in front of what
    // came meanwhile, in order, for the next frame. Nests: the inner one holds.
    class Budget {
    public:
        explicit Budget(std::function<bool()> spent);
        ~Budget();
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;
        // True when a drain stopped on this budget with replies left.
        bool Stopped() const { return stopped_; }

    private:
        friend class ReplyQueue;
        std::function<bool()> spent_;
        Budget* outer_ = nullptr;
        bool stopped_ = false;
    };

    ReplyQueue() = default;
    ReplyQueue(const ReplyQueue&) = delete;
    ReplyQueue& operator=(const ReplyQueue&) = delete;

    void MethodViewResponse(int command, MethodName method, ReplyArgs args);
    // A reply method that fails is logged and dropped, and ends this drain;
    // the entries after it stay queued, in order. So does a spent Budget.
    void CheckParamQueue(CommandMgr* commandMgr);
    void Clear();
    size_t Count() const;

    // Hands the held entries over whole, as one run, and gives held the
    // empty storage of an earlier run in their place; entries held before a
    // Clear that came after clears were counted are dropped. For Batch.
    void Append(std::vector<ReplyEntry>& held, uint64_t clears);
    uint64_t Clears() const { return clears_.load(std::memory_order_acquire); }

private:
    // Entries in order; a batch's held entries arrive as one run.
    using Run = std::vector<ReplyEntry>;
    // Emptied runs kept for their storage, up to this many entries' room
    // in all; the rest are freed.
    static constexpr size_t kSpareEntries = size_t{1} << 16;

    // Empties the runs and keeps their storage in spare_ (the replies are
    // let go outside the lock).
    void Recycle(std::vector<Run>& runs);

    mutable std::mutex mutex_;
    // Queued entries, in order, none of the runs empty; the storage
    // circulates with draining_ and spare_.
    std::vector<Run> runs_;
    size_t queued_ = 0;
    std::vector<Run> spare_;
    size_t spareEntries_ = 0;
    // The runs a drain took (main thread only) and how many of their
    // entries are not yet removed.
    std::vector<Run> draining_;
    std::atomic<size_t> drainLeft_{0};
    // Counts Clear calls, so a drain and a batch see one that happened.
    std::atomic<uint64_t> clears_{0};
    std::mutex drainLock_;
};
