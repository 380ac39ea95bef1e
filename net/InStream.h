#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "net/BaseStream.h"

namespace DedudPexoDLL {

// The big-endian frame writer. Every write checks the 64000-byte limit
// first (OutOfBoundException, nothing written), then grows, then stores.
class InStream : public BaseStream {
public:
    InStream();

    void WriteSByte(int8_t v);
    void WriteByte(uint8_t v);
    void WriteShort(int16_t v);
    // Stores at index; the position does not move.
    void WriteShort(int index, int16_t v);
    void WriteInt(int32_t v);
    void WriteLong(int64_t v);
    void WriteBool(bool v);
    // A short byte count then the UTF-8 bytes; over 4096 bytes or invalid
    // UTF-8 raises InvalidStringException.
    void WriteString(std::string_view v);

    // Copies bytes at the position without advancing it.
    void put(const uint8_t* bytes, int length);

    void checkOverflow(int size) const;
    void expand(int size);

    int capacity() const { return _capacity; }

private:
    void WriteBigEndian(uint64_t v, int bytes);

    int _limitsize = 64000;
    int _capacity = 32;
};

}  // namespace DedudPexoDLL
