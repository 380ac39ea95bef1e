#pragma once

#include <cstdint>
#include <vector>

namespace DedudPexoDLL {

// The listener's receive buffer: pending bytes run from readIndex to
// writeIndex. Before growing, pending bytes move to the front, so the
// buffer never holds more than the pending bytes and one append.
class __Buffer {
public:
    __Buffer() : buffer(1024, 0) {}

    void Write(const uint8_t* bytes, int size);
    // Room for size more bytes at the write end, to receive into; Commit
    // then adds the count actually received.
    uint8_t* Reserve(int size);
    void Commit(int size) { writeIndex += size; }
    // The first two pending bytes as a big-endian signed short (nothing is consumed).
    int16_t ReadShort() const { return static_cast<int16_t>((buffer[readIndex] << 8) | buffer[readIndex + 1]); }
    // Copies length pending bytes into dst and consumes them.
    void RemoveBytes(uint8_t* dst, int length);
    // Consumes length pending bytes; the pointer to them stays valid until
    // the next Write or Reserve.
    const uint8_t* Take(int length) {
        const uint8_t* at = buffer.data() + readIndex;
        readIndex += length;
        if (readIndex == writeIndex) readIndex = writeIndex = 0;
        return at;
    }

    int GetLength() const { return writeIndex - readIndex; }
    const std::vector<uint8_t>& GetBytes() const { return buffer; }

    std::vector<uint8_t> buffer;
    int readIndex = 0;
    int writeIndex = 0;
};

}  // namespace DedudPexoDLL
