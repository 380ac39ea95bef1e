#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/BaseStream.h"

namespace DedudPexoDLL {

// The big-endian reader over one received frame (its length field
// included). Every read first checks that its bytes are in the frame.
class OutStream : public BaseStream {
public:
    explicit OutStream(std::vector<uint8_t> frame);
    OutStream(const uint8_t* bytes, size_t size);

    int8_t ReadSByte();
    int16_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    // True only when the byte is exactly 1.
    bool ReadBool();
    // A short byte count then that many UTF-8 bytes; a count over 4096 or
    // below 0 and invalid UTF-8 raise InvalidStringException.
    std::string ReadString();

    // One unsigned byte.
    uint8_t get();
    // Copies length bytes into dst and advances.
    void get(uint8_t* dst, int length);

    int getRemain() const { return _size - _pointer; }
    void checkUnderflow(int size) const;

private:
    uint64_t ReadBigEndian(int bytes);

    int _size = 0;
    std::vector<uint8_t> _stringBytes;
};

}  // namespace DedudPexoDLL
