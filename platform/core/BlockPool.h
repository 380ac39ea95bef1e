#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

// Fixed-size blocks carved one after another from large slabs. Classes the
// frame walk visits node by node (Object, RectTransform) take their memory
// from here, so the nodes of a screen built together lie side by side
// instead of between everything else allocated with them. Freed blocks are
// reused; slabs are kept for the life of the process.
//
// Under AddressSanitizer every block comes from the global heap instead, so
// a use after free is still caught.
class BlockPool {
public:
    explicit BlockPool(size_t blockSize, size_t blocksPerSlab = 512);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    size_t blockSize() const { return blockSize_; }
    void* Allocate();
    void Free(void* block);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    std::mutex mutex_;
    size_t blockSize_;
    size_t blocksPerSlab_;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    FreeBlock* free_ = nullptr;
};

// The pool of one class's blocks, for its operator new and delete. Never
// destroyed, so objects freed during exit still have it.
template <class T>
BlockPool& PoolFor() {
    static BlockPool* pool = new BlockPool(sizeof(T));
    return *pool;
}

// For a class's operator new and delete: blocks of exactly that class come
// from its pool, anything larger (a derived class) from the global heap.
template <class T>
void* PoolNew(size_t size) {
    return size == sizeof(T) ? PoolFor<T>().Allocate() : ::operator new(size);
}
template <class T>
void PoolDelete(void* p, size_t size) {
    if (size == sizeof(T))
        PoolFor<T>().Free(p);
    else
        ::operator delete(p);
}

}  // namespace plat
