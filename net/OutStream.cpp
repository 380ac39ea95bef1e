#include "net/OutStream.h"

#include <cstring>

#include "net/StreamException.h"

namespace DedudPexoDLL {

OutStream::OutStream(std::vector<uint8_t> frame) {
    _stream = std::move(frame);
    _size = static_cast<int>(_stream.size());
}

OutStream::OutStream(const uint8_t* bytes, size_t size) {
    _stream.assign(bytes, bytes + size);
    _size = static_cast<int>(size);
}

void OutStream::checkUnderflow(int size) const {
    if (size < 0 || static_cast<int64_t>(_pointer) + size > _size) throw OutOfBoundException();
}

uint64_t OutStream::ReadBigEndian(int bytes) {
    checkUnderflow(bytes);
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | _stream[_pointer + i];
    _pointer += bytes;
    return v;
}

int8_t OutStream::ReadSByte() { return static_cast<int8_t>(ReadBigEndian(1)); }
int16_t OutStream::ReadShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
int32_t OutStream::ReadInt() { return static_cast<int32_t>(ReadBigEndian(4)); }
int64_t OutStream::ReadLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
bool OutStream::ReadBool() { return ReadBigEndian(1) == 1; }
uint8_t OutStream::get() { return static_cast<uint8_t>(ReadBigEndian(1)); }

void OutStream::get(uint8_t* dst, int length) {
    checkUnderflow(length);
    if (length > 0) std::memcpy(dst, _stream.data() + _pointer, static_cast<size_t>(length));
    _pointer += length;
}

std::string OutStream::ReadString() {
    int n = ReadShort();
    if (n > MAX_STRING_SIZE) throw InvalidStringException("Read string length = " + std::to_string(n));
    if (n == 0) return {};
    if (n < 0) throw InvalidStringException("Read string length = " + std::to_string(n));
    if (_stringBytes.size() < static_cast<size_t>(n)) _stringBytes.assign(static_cast<size_t>(n), 0);
    get(_stringBytes.data(), n);
    std::string_view text(reinterpret_cast<const char*>(_stringBytes.data()), static_cast<size_t>(n));
    if (!IsValidUtf8(text)) throw InvalidStringException("Read string : invalid UTF-8");
    return std::string(text);
}

}  // namespace DedudPexoDLL
