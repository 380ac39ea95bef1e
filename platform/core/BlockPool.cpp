/*
 * Hands out blocks of one size under a mutex, first from the list of freed blocks, then from the
 * unused rest of the newest slab, and takes a new slab when both are used up. Free puts a block
 * back on that list, so the last one freed is the first reused.
 */
#include "platform/core/BlockPool.h"

#include <algorithm>
#include <new>

namespace plat {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kAlign = alignof(std::max_align_t);
}  // namespace

// Rounds up to the alignment so that each block in a slab stays aligned: with an alignment of 16,
// 40 bytes become 48. The minimum leaves room for the free-list link.
BlockPool::BlockPool(size_t blockSize, size_t blocksPerSlab)
    : blockSize_((std::max(blockSize, sizeof(FreeBlock)) + kAlign - 1) / kAlign * kAlign),
      blocksPerSlab_(blocksPerSlab ? blocksPerSlab : 1) {}

void* BlockPool::Allocate() {
    if (!kPooled) return ::operator new(blockSize_);
    std::lock_guard<std::mutex> lock(mutex_);
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    // Both pointers start null, so the first call also takes a slab.
    if (next_ == end_) {
        // new[] of std::byte is aligned for any fundamental type.
        slabs_.emplace_back(new std::byte[blockSize_ * blocksPerSlab_]);
        next_ = slabs_.back().get();
        end_ = next_ + blockSize_ * blocksPerSlab_;
    }
    void* block = next_;
    next_ += blockSize_;
    return block;
}

void BlockPool::Free(void* block) {
    if (!block) return;
    if (!kPooled) {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The link is written into the freed block itself, overwriting what was there.
    free_ = new (block) FreeBlock{free_};
}

}  // namespace plat
