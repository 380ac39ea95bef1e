#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "net/IReadMessage.h"
#include "net/ReplyPool.h"
#include "net/ReplyShelf.h"

namespace DedudPexoDLL {

// A reply type whose fields keep storage of their own (strings, lists): its
// objects are kept on a shelf and read over; the others take a pool block.
template <class Reply>
constexpr bool kKeptOnShelf = [] {
    if constexpr (requires { Reply::kOwnsStorage; }) {
        return static_cast<bool>(Reply::kOwnsStorage);
    } else {
        return false;
    }
}();

// Gives a reply back to where it came from: its shelf, or its pool block.
template <class Reply>
void ReleaseReply(Reply* reply) {
    if constexpr (kKeptOnShelf<Reply>) {
        ReplyShelf<Reply>::Give(reply);
    } else {
        reply->~Reply();
        ReplyPool::Free(reply, sizeof(Reply));
    }
}

// The one owner of a parsed reply. A reply is owned by one thread at a time
// (the listener reads it, the queue's lock hands it over, the main thread
// drains it), so moving is the only way to share it; letting go gives the
// reply back, whatever thread that happens on.
template <class Reply>
class ReplyPtr {
public:
    ReplyPtr() = default;
    ReplyPtr(std::nullptr_t) {}
    ReplyPtr(ReplyPtr&& other) noexcept : reply_(std::exchange(other.reply_, nullptr)) {}
    ReplyPtr& operator=(ReplyPtr&& other) noexcept {
        if (this != &other) {
            reset();
            reply_ = std::exchange(other.reply_, nullptr);
        }
        return *this;
    }
    ~ReplyPtr() { reset(); }

    // Takes over a reply made by MakeReply or taken from its shelf.
    static ReplyPtr Adopt(Reply* reply) {
        ReplyPtr p;
        p.reply_ = reply;
        return p;
    }

    Reply* get() const { return reply_; }
    Reply& operator*() const { return *reply_; }
    Reply* operator->() const { return reply_; }
    explicit operator bool() const { return reply_ != nullptr; }

    void reset() {
        if (Reply* r = std::exchange(reply_, nullptr)) ReleaseReply(r);
    }
    // Hands the reply over without letting go of it.
    Reply* release() { return std::exchange(reply_, nullptr); }

private:
    Reply* reply_ = nullptr;
};

// A reply made from args (by a handler or a test rather than the stream),
// owned as the parsed ones are.
template <class Reply, class... Args>
ReplyPtr<Reply> MakeReply(Args&&... args) {
    static_assert(alignof(Reply) <= alignof(std::max_align_t));
    if constexpr (kKeptOnShelf<Reply>) {
        return ReplyPtr<Reply>::Adopt(
            ReplyShelf<Reply>::Take(0, [&](Reply& reply) { reply = Reply(std::forward<Args>(args)...); }));
    } else {
        void* block = ReplyPool::Allocate(sizeof(Reply));
        try {
            return ReplyPtr<Reply>::Adopt(new (block) Reply(std::forward<Args>(args)...));
        } catch (...) {
            ReplyPool::Free(block, sizeof(Reply));
            throw;
        }
    }
}

// The one owner of a reply of any type, seen as an IReadMessage (what a
// queue entry carries to its reply method).
class AnyReply {
public:
    AnyReply() = default;
    template <class Reply>
    AnyReply(ReplyPtr<Reply> reply) : message_(reply.get()), release_(reply ? &Release<Reply> : nullptr) {
        reply.release();
    }
    AnyReply(AnyReply&& other) noexcept
        : message_(std::exchange(other.message_, nullptr)), release_(std::exchange(other.release_, nullptr)) {}
    AnyReply& operator=(AnyReply&& other) noexcept {
        if (this != &other) {
            reset();
            message_ = std::exchange(other.message_, nullptr);
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    ~AnyReply() { reset(); }

    const IReadMessage* get() const { return message_; }
    const IReadMessage& operator*() const { return *message_; }
    const IReadMessage* operator->() const { return message_; }
    explicit operator bool() const { return message_ != nullptr; }

    void reset() {
        if (message_) {
            release_(message_);
            message_ = nullptr;
            release_ = nullptr;
        }
    }

private:
    template <class Reply>
    static void Release(const IReadMessage* message) {
        ReleaseReply(static_cast<Reply*>(const_cast<IReadMessage*>(message)));
    }

    const IReadMessage* message_ = nullptr;
    void (*release_)(const IReadMessage*) = nullptr;
};

}  // namespace DedudPexoDLL
