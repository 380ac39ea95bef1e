#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <thread>

#include "net/ReplyPool.h"

namespace DedudPexoDLL {

// Parsed replies of one type, kept whole when their owner lets go, so
// the next reply of that type reads into strings and lists that already
// have their storage: once warm, a steady stream allocates nothing. The
// listener thread takes replies and the main thread gives them back; each
// thread keeps a chain of its own and moves whole chains to and from the
// shared one, so the lock is taken once per many replies. The replies of a
// type waiting on the shared chain account for at most kKeepBytes (each
// counts its object and the largest frame it was read from, which bounds
// its strings and lists); more are deleted.
template <class Reply>
class ReplyShelf {
public:
    static constexpr size_t kThreadKeep = 32;
    static constexpr size_t kKeepBytes = size_t{2} << 20;

    // A reply filled by fill(reply) from a frame of frameBytes, which may
    // find any earlier content in it and must overwrite every field. A fill
    // that throws puts the reply back and lets the failure through. The
    // caller owns the reply until it gives it back with Give.
    template <class Fill>
    static Reply* Take(size_t frameBytes, Fill&& fill) {
        Kept* kept = Pop();
        kept->bytes = std::max(kept->bytes, kBlock + frameBytes);
        Reply* reply = ReplyOf(kept);
        try {
            fill(*reply);
        } catch (...) {
            Push(kept);
            throw;
        }
        return reply;
    }

    // Puts a reply that Take gave back on the shelf, on any thread.
    static void Give(Reply* reply) { Push(KeptOf(reply)); }

    // The bytes the replies waiting on the shared chain account for (for tests).
    static size_t SharedBytes() {
        Shared& s = SharedChain();
        s.Lock();
        size_t n = s.chain.bytes;
        s.Unlock();
        return n;
    }

private:
    // The bookkeeping of a kept reply, in front of the reply in its block.
    struct Kept {
        Kept* next = nullptr;
        size_t bytes = 0;
    };
    static constexpr size_t kHead = (sizeof(Kept) + alignof(Reply) - 1) / alignof(Reply) * alignof(Reply);
    static constexpr size_t kBlock = kHead + sizeof(Reply);

    static Reply* ReplyOf(Kept* kept) {
        return std::launder(reinterpret_cast<Reply*>(reinterpret_cast<unsigned char*>(kept) + kHead));
    }
    static Kept* KeptOf(Reply* reply) {
        return std::launder(reinterpret_cast<Kept*>(reinterpret_cast<unsigned char*>(reply) - kHead));
    }
    static Kept* New() {
        static_assert(alignof(Reply) <= alignof(std::max_align_t));
        void* block = ReplyPool::Allocate(kBlock);
        Kept* kept = new (block) Kept;
        try {
            new (ReplyOf(kept)) Reply();
        } catch (...) {
            ReplyPool::Free(block, kBlock);
            throw;
        }
        return kept;
    }
    static void Delete(Kept* kept) {
        ReplyOf(kept)->~Reply();
        ReplyPool::Free(kept, kBlock);
    }

    struct Chain {
        Kept* head = nullptr;
        Kept* tail = nullptr;
        size_t count = 0;
        size_t bytes = 0;

        void Push(Kept* k) {
            k->next = head;
            if (!head) tail = k;
            head = k;
            ++count;
            bytes += k->bytes;
        }
        Kept* Pop() {
            Kept* k = head;
            head = k->next;
            if (!head) tail = nullptr;
            --count;
            bytes -= k->bytes;
            return k;
        }
        void Take(Chain& other) {
            if (!other.head) return;
            other.tail->next = head;
            if (!head) tail = other.tail;
            head = other.head;
            count += other.count;
            bytes += other.bytes;
            other = Chain();
        }
        void DeleteAll() {
            while (head) Delete(Pop());
        }
    };

    struct Shared {
        std::atomic<bool> busy{false};
        Chain chain;

        void Lock() {
            while (busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
        }
        void Unlock() { busy.store(false, std::memory_order_release); }
    };

    // Plain data, so it stays usable while the thread's other objects are
    // destroyed; Returner hands the chain back at thread end.
    struct Local {
        Chain chain;
        bool started = false;
        bool ended = false;
    };

    struct Returner {
        ~Returner() {
            GiveBack(local_);
            local_.ended = true;  // replies let go from now on go to the shared chain
        }
    };

    static Shared& SharedChain() {
        // Never destroyed: replies may outlive every other static object.
        static Shared* shared = new Shared;
        return *shared;
    }

    static Local& Mine() {
        if (!local_.started) {
            local_.started = true;
            static_cast<void>(&returner_);  // constructs it, so its destructor runs at thread end
        }
        return local_;
    }

    static void GiveBack(Local& local) {
        if (!local.chain.head) return;
        Shared& s = SharedChain();
        Chain excess;
        s.Lock();
        if (s.chain.bytes + local.chain.bytes <= kKeepBytes) {
            s.chain.Take(local.chain);
        } else {
            excess.Take(local.chain);
        }
        s.Unlock();
        excess.DeleteAll();
    }

    static Kept* Pop() {
        Local& local = Mine();
        if (!local.chain.head) {
            Shared& s = SharedChain();
            s.Lock();
            local.chain.Take(s.chain);
            s.Unlock();
        }
        if (!local.chain.head) return New();
        Kept* k = local.chain.Pop();
        if (local.ended) GiveBack(local);
        return k;
    }

    static void Push(Kept* kept) {
        Local& local = Mine();
        local.chain.Push(kept);
        if (local.ended || local.chain.count >= kThreadKeep) GiveBack(local);
    }

    static thread_local Local local_;
    static thread_local Returner returner_;
};

template <class Reply>
thread_local typename ReplyShelf<Reply>::Local ReplyShelf<Reply>::local_;
template <class Reply>
thread_local typename ReplyShelf<Reply>::Returner ReplyShelf<Reply>::returner_;

}  // namespace DedudPexoDLL
