#include "net/ReplyPool.h"

#include <atomic>
#include <new>
#include <thread>

namespace DedudPexoDLL {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

// A chain of free blocks.
struct Chain {
    FreeBlock* head = nullptr;
    FreeBlock* tail = nullptr;
    size_t count = 0;

    void Push(FreeBlock* b) {
        b->next = head;
        if (!head) tail = b;
        head = b;
        ++count;
    }
    FreeBlock* Pop() {
        FreeBlock* b = head;
        head = b->next;
        if (!head) tail = nullptr;
        --count;
        return b;
    }
    // Moves every block of other in front of these.
    void Take(Chain& other) {
        if (!other.head) return;
        other.tail->next = head;
        if (!head) tail = other.tail;
        head = other.head;
        count += other.count;
        other = Chain();
    }
};

// The shared free list of one size class. Threads move whole chains in and
// out of it, so the lock is taken once per many blocks.
struct SizeClass {
    std::atomic<bool> busy{false};
    Chain free;

    void Lock() {
        while (busy.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
    }
    void Unlock() { busy.store(false, std::memory_order_release); }
};

constexpr size_t kSlabBlocks = 64;
// Blocks a thread keeps per class before it hands them to the shared list.
constexpr size_t kThreadKeep = 256;

SizeClass* Classes() {
    // Never destroyed: replies may outlive every other static object.
    static SizeClass* classes = new SizeClass[ReplyPool::kClasses];
    return classes;
}

// A thread's own free blocks per class (the listener takes blocks, the main
// thread gives them back). Plain data, so it stays usable while the thread's
// other objects are destroyed; Returner hands the blocks back at thread end.
struct ThreadCache {
    Chain chains[ReplyPool::kClasses];
    bool started = false;
    bool ended = false;

    void GiveBack(size_t index) {
        if (!chains[index].head) return;
        SizeClass& c = Classes()[index];
        c.Lock();
        c.free.Take(chains[index]);
        c.Unlock();
    }
};

thread_local ThreadCache cache;

struct Returner {
    ~Returner() {
        for (size_t i = 0; i < ReplyPool::kClasses; ++i) cache.GiveBack(i);
        cache.ended = true;  // blocks freed from now on go to the shared lists
    }
};

thread_local Returner returner;

ThreadCache& Cache() {
    if (!cache.started) {
        cache.started = true;
        static_cast<void>(&returner);  // constructs it, so its destructor runs at thread end
    }
    return cache;
}

}  // namespace

void* ReplyPool::Allocate(size_t size) {
    size_t index = (size + kStep - 1) / kStep;
    if (index == 0 || index > kClasses) return ::operator new(size);
    ThreadCache& tc = Cache();
    Chain& own = tc.chains[index - 1];
    if (!own.head) {
        SizeClass& c = Classes()[index - 1];
        c.Lock();
        own.Take(c.free);
        c.Unlock();
    }
    if (!own.head) {
        // A slab of blocks, kept for the life of the process.
        size_t block = index * kStep;
        auto* slab = static_cast<unsigned char*>(::operator new(block* kSlabBlocks));
        for (size_t i = 0; i < kSlabBlocks; ++i) own.Push(reinterpret_cast<FreeBlock*>(slab + i * block));
    }
    FreeBlock* b = own.Pop();
    if (tc.ended) tc.GiveBack(index - 1);
    return b;
}

void ReplyPool::Free(void* block, size_t size) {
    size_t index = (size + kStep - 1) / kStep;
    if (index == 0 || index > kClasses) return ::operator delete(block);
    ThreadCache& tc = Cache();
    Chain& own = tc.chains[index - 1];
    own.Push(static_cast<FreeBlock*>(block));
    if (tc.ended || own.count >= kThreadKeep) tc.GiveBack(index - 1);
}

}  // namespace DedudPexoDLL
