#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/BaseStream.h"

namespace DedudPexoDLL {

// The big-endian reader over one received frame (its length field
// included). Every read first checks that its bytes are in the frame.
class OutStream : public BaseStream {
public:
    // Owns a copy of the frame.
    explicit OutStream(std::vector<uint8_t> frame);
    // Reads the bytes in place: they must outlive the stream.
    OutStream(const uint8_t* bytes, size_t size);
    OutStream(const OutStream&) = delete;
    OutStream& operator=(const OutStream&) = delete;

    [[gnu::always_inline]] int8_t ReadSByte() { return static_cast<int8_t>(get()); }
    [[gnu::always_inline]] int16_t ReadShort() { return static_cast<int16_t>(Load<uint16_t>()); }
    [[gnu::always_inline]] int32_t ReadInt() { return static_cast<int32_t>(Load<uint32_t>()); }
    [[gnu::always_inline]] int64_t ReadLong() { return static_cast<int64_t>(Load<uint64_t>()); }
    // True only when the byte is exactly 1.
    [[gnu::always_inline]] bool ReadBool() { return get() == 1; }
    // A short byte count then that many UTF-8 bytes; a count over 4096 or
    // below 0 and invalid UTF-8 raise InvalidStringException.
    std::string ReadString();
    // The same, into out (its storage is reused).
    void ReadString(std::string& out);
    // The same, but the UTF-8 check of a text that is not plain ASCII waits
    // for CheckTexts, so the texts of one message are checked in one pass.
    // A failure raised before that checks the waiting texts first, so the
    // failure is the one the reads in order would have met.
    void ReadText(std::string& out);
    // Raises InvalidStringException when a text left by ReadText is not UTF-8.
    void CheckTexts() const {
        if (textsLength_ > 0) CheckWaitingTexts();
    }

    // One unsigned byte.
    [[gnu::always_inline]] uint8_t get() {
        checkUnderflow(1);
        return _data[_pointer++];
    }
    // Copies length bytes into dst and advances.
    void get(uint8_t* dst, int length);

    int getRemain() const { return _size - _pointer; }
    void checkUnderflow(int size) const {
        if (size < 0 || size > _size - _pointer) Underflow();
    }
    // Raises OutOfBoundException (after the waiting texts' check).
    [[noreturn]] void Underflow() const;
    // Raises InvalidStringException with detail (after the waiting texts' check).
    [[noreturn]] void InvalidString(const std::string& detail) const;

protected:
    const uint8_t* Data() const override { return _data; }

private:
    // An unsigned big-endian value of sizeof(T) bytes.
    template <class T>
    [[gnu::always_inline]] T Load() {
        checkUnderflow(sizeof(T));
        T v;
        std::memcpy(&v, _data + _pointer, sizeof(T));
        _pointer += sizeof(T);
        if constexpr (sizeof(T) == 2) return static_cast<T>(__builtin_bswap16(v));
        if constexpr (sizeof(T) == 4) return __builtin_bswap32(v);
        if constexpr (sizeof(T) == 8) return __builtin_bswap64(v);
    }
    // The count and bytes of the next string, checked against the frame.
    const char* TakeString(size_t& size);
    [[noreturn, gnu::cold, gnu::noinline]] void BadLength(int n) const;
    [[gnu::noinline]] void ReadLongerText(std::string& out, const char* bytes, size_t size);
    // Keeps a text that is not plain ASCII for CheckTexts (or checks it now).
    void WaitForCheck(const char* bytes, size_t size);
    [[gnu::noinline]] void WaitWithoutRoom(const char* bytes, size_t size);
    void CheckWaitingTexts() const;

    const uint8_t* _data = nullptr;
    int _size = 0;
    // Texts waiting for their UTF-8 check, each followed by a 0 byte so no
    // sequence can run from one text into the next; checked as whole 64-byte
    // blocks (0 bytes pad the last), which the validator runs fastest.
    static constexpr int kCheckBlock = 64;
    static constexpr int kWaitingTexts = 4 * kCheckBlock;
    mutable int textsLength_ = 0;
    mutable char texts_[kWaitingTexts];
};

}  // namespace DedudPexoDLL
