#pragma once

#include <cstddef>
#include <memory>

namespace DedudPexoDLL {

// Blocks for parsed replies (with their shared counts), reused instead of
// freed: the listener thread takes them and the main thread gives them
// back, so a steady stream of replies allocates nothing once warm. Blocks
// above the largest size class come from operator new.
class ReplyPool {
public:
    static constexpr size_t kStep = 64;
    static constexpr size_t kClasses = 16;  // blocks of 64 to 1024 bytes

    static void* Allocate(size_t size);
    static void Free(void* block, size_t size);
};

// The allocator that allocate_shared uses to place a reply in the pool.
template <class T>
struct ReplyAllocator {
    using value_type = T;
    ReplyAllocator() = default;
    template <class U>
    ReplyAllocator(const ReplyAllocator<U>&) {}
    T* allocate(size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(ReplyPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) { ReplyPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ReplyAllocator<U>&) const {
        return true;
    }
};

// A reply read from the stream, placed in the pool.
template <class Reply, class... Args>
std::shared_ptr<Reply> MakeReply(Args&&... args) {
    return std::allocate_shared<Reply>(ReplyAllocator<Reply>(), std::forward<Args>(args)...);
}

}  // namespace DedudPexoDLL
