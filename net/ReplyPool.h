#pragma once

#include <cstddef>

namespace DedudPexoDLL {

// Blocks for parsed replies, reused instead of freed: the listener thread
// takes them and the main thread gives them back, so a steady stream of
// replies allocates nothing once warm. Blocks above the largest size class
// come from operator new.
class ReplyPool {
public:
    static constexpr size_t kStep = 64;
    static constexpr size_t kClasses = 16;  // blocks of 64 to 1024 bytes

    static void* Allocate(size_t size);
    static void Free(void* block, size_t size);
};

}  // namespace DedudPexoDLL
