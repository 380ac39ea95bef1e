/*
 * Writes a frame into a growing buffer, most significant byte first. The fixed-width writers share
 * WriteBigEndian, which advances the position, while put and the indexed WriteShort leave it where
 * it is.
 */
#include "net/InStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "net/StreamException.h"

namespace DedudPexoDLL {

InStream::InStream() { _stream.assign(static_cast<size_t>(_capacity), 0); }

void InStream::checkOverflow(int size) const {
    // Widened to 64 bits so the sum cannot overflow int before the comparison.
    if (static_cast<int64_t>(_pointer) + size > _limitsize) throw OutOfBoundException();
}

void InStream::expand(int size) {
    int needed = _pointer + size;
    if (needed <= _capacity) return;
    // Doubles up to a capacity of 1024, then adds 1024 a step: 32 becomes 64, 2048 becomes 3072. A
    // larger need wins.
    int grown = _capacity + std::min(_capacity, 1024);
    if (grown < needed) grown = needed;
    std::vector<uint8_t> bigger(static_cast<size_t>(grown), 0);
    // Only bytes before the position survive growth, so after put the position must be advanced
    // before the next write.
    std::memcpy(bigger.data(), _stream.data(), static_cast<size_t>(_pointer));
    _stream.swap(bigger);
    _capacity = grown;
}

void InStream::WriteBigEndian(uint64_t v, int bytes) {
    checkOverflow(bytes);
    expand(bytes);
    // The int 258 is stored as 0, 0, 1, 2.
    for (int i = 0; i < bytes; ++i) _stream[_pointer + i] = static_cast<uint8_t>(v >> (8 * (bytes - 1 - i)));
    _pointer += bytes;
}

void InStream::WriteSByte(int8_t v) { WriteBigEndian(static_cast<uint8_t>(v), 1); }
void InStream::WriteByte(uint8_t v) { WriteBigEndian(v, 1); }
void InStream::WriteShort(int16_t v) { WriteBigEndian(static_cast<uint16_t>(v), 2); }
void InStream::WriteInt(int32_t v) { WriteBigEndian(static_cast<uint32_t>(v), 4); }
void InStream::WriteLong(int64_t v) { WriteBigEndian(static_cast<uint64_t>(v), 8); }
void InStream::WriteBool(bool v) { WriteBigEndian(v ? 1 : 0, 1); }

void InStream::WriteShort(int index, int16_t v) {
    if (index < 0 || index + 2 > _capacity) throw OutOfBoundException();
    _stream[index] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    _stream[index + 1] = static_cast<uint8_t>(v);
}

void InStream::WriteString(std::string_view v) {
    if (v.size() > static_cast<size_t>(MAX_STRING_SIZE))
        throw InvalidStringException("Write string : \"" + std::string(v) + "\"");
    if (!IsValidUtf8(v)) throw InvalidStringException("Write string : invalid UTF-8");
    int n = static_cast<int>(v.size());
    // Room for prefix and text is checked together, so a string refused here leaves no lone length
    // behind.
    checkOverflow(n + 4);
    expand(n + 4);
    WriteShort(static_cast<int16_t>(n));
    put(reinterpret_cast<const uint8_t*>(v.data()), n);
    _pointer += n;
}

void InStream::put(const uint8_t* bytes, int length) {
    if (length <= 0) return;
    expand(length);
    std::memcpy(_stream.data() + _pointer, bytes, static_cast<size_t>(length));
}

}  // namespace DedudPexoDLL
