/*
 * Appends bytes at writeIndex and hands them out from readIndex. Reserve makes the room, first by
 * moving pending bytes to the front, then by growing.
 */
#include "net/__Buffer.h"

#include <cstring>

namespace DedudPexoDLL {

void __Buffer::Write(const uint8_t* bytes, int size) {
    if (size <= 0) return;
    std::memcpy(Reserve(size), bytes, static_cast<size_t>(size));
    writeIndex += size;
}

uint8_t* __Buffer::Reserve(int size) {
    int length = static_cast<int>(buffer.size());
    if (writeIndex + size > length && readIndex > 0) {
        int pending = GetLength();
        std::memmove(buffer.data(), buffer.data() + readIndex, static_cast<size_t>(pending));
        readIndex = 0;
        writeIndex = pending;
    }
    if (writeIndex + size > length) {
        // With length 1024, 1000 bytes pending and size 100, the new storage is 100 + 2048 = 2148
        // bytes.
        std::vector<uint8_t> bigger(static_cast<size_t>(size + 2 * length), 0);
        std::memcpy(bigger.data(), buffer.data(), static_cast<size_t>(writeIndex));
        buffer.swap(bigger);
    }
    return buffer.data() + writeIndex;
}

// The length must not exceed GetLength(); it is not checked here.
void __Buffer::RemoveBytes(uint8_t* dst, int length) {
    std::memcpy(dst, buffer.data() + readIndex, static_cast<size_t>(length));
    readIndex += length;
    if (readIndex == writeIndex) readIndex = writeIndex = 0;
}

}  // namespace DedudPexoDLL
