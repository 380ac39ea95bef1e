#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace DedudPexoDLL {

// Shared base of the frame writer and reader: a byte array and a position.
class BaseStream {
public:
    // Largest string byte count written or read.
    static constexpr int MAX_STRING_SIZE = 4096;

    virtual ~BaseStream() = default;

    // Writer: bytes written so far. Reader: position of the next byte.
    virtual int GetSize() const { return _pointer; }
    // A copy of the first GetSize() bytes.
    std::vector<uint8_t> GetByteStream() const;

    // The shared UTF-8 rule: no byte-order mark, invalid sequences refused.
    static bool IsValidUtf8(std::string_view bytes);

protected:
    // The bytes (the reader may read them in place).
    virtual const uint8_t* Data() const { return _stream.data(); }

    std::vector<uint8_t> _stream;
    int _pointer = 0;
};

}  // namespace DedudPexoDLL
