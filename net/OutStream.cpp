/*
 * Reads a frame front to back: each read checks that its bytes are there, then moves _pointer past
 * them. Strings go through TakeString, which returns a pointer into the frame. ReadString
 * validates UTF-8 at once, while ReadText copies first and leaves non-ASCII texts to CheckTexts,
 * which must therefore run after the last ReadText before the texts are relied on.
 */
#include "net/OutStream.h"

#include "net/StreamException.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DedudPexoDLL {

namespace {

// True when every byte is below 0x80 (ASCII is valid UTF-8 as it stands).
bool IsAscii(const char* p, size_t n) {
    // ORs all bytes together and tests the top bits once at the end. With n = 15 it takes one
    // 8-byte word, one 4-byte word and 3 single bytes.
    uint64_t high = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        high |= word;
    }
    if (i + 4 <= n) {
        uint32_t word;
        std::memcpy(&word, p + i, 4);
        high |= word;
        i += 4;
    }
    for (; i < n; ++i) high |= static_cast<uint8_t>(p[i]);
    return (high & 0x8080808080808080ull) == 0;
}

// Copies a short run of bytes with a few wide moves (a string copy here is
// mostly under 64 bytes, where a general copy's start-up dominates) and
// returns the high bits of the bytes copied: 0 only for plain ASCII.
[[gnu::always_inline]] inline uint64_t CopyBytes(char* dst, const char* src, size_t n) {
    uint64_t high = 0;
    if (n >= 16) {
#if defined(__SSE2__)
        auto move16 = [&](size_t at, __m128i seen) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), v);
            return _mm_or_si128(seen, v);
        };
        __m128i seen = _mm_setzero_si128();
        // The last move ends exactly at n and overlaps the one before when n isn't a multiple of
        // 16: n = 40 moves from 0, 16 and 24. The strict < leaves n = 16 to that last move alone.
        for (size_t i = 0; i + 16 < n; i += 16) seen = move16(i, seen);
        seen = move16(n - 16, seen);
        // The mask holds one bit per byte in its low 16 bits, so it is returned as it is; the & at
        // the end would drop most of them.
        return static_cast<uint64_t>(_mm_movemask_epi8(seen));
#else
        auto move8 = [&](size_t at) {
            uint64_t word;
            std::memcpy(&word, src + at, 8);
            std::memcpy(dst + at, &word, 8);
            high |= word;
        };
        for (size_t i = 0; i + 16 < n; i += 16) {
            move8(i);
            move8(i + 8);
        }
        move8(n - 16);
        move8(n - 8);
#endif
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, src, 8);
        std::memcpy(&b, src + n - 8, 8);
        std::memcpy(dst, &a, 8);
        std::memcpy(dst + n - 8, &b, 8);
        high = a | b;
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, src, 4);
        std::memcpy(&b, src + n - 4, 4);
        std::memcpy(dst, &a, 4);
        std::memcpy(dst + n - 4, &b, 4);
        high = a | b;
    } else if (n > 0) {
        // Covers 1 to 3 bytes without branching on n: n = 1 writes index 0 three times, n = 2
        // writes 0, 1, 1 and n = 3 writes 0, 1, 2.
        uint8_t a = static_cast<uint8_t>(src[0]), b = static_cast<uint8_t>(src[n / 2]),
                c = static_cast<uint8_t>(src[n - 1]);
        dst[0] = static_cast<char>(a);
        dst[n / 2] = static_cast<char>(b);
        dst[n - 1] = static_cast<char>(c);
        high = a | b | c;
    }
    return high & 0x8080808080808080ull;
}

[[noreturn]] void BadUtf8() { throw InvalidStringException("Read string : invalid UTF-8"); }

}  // namespace

OutStream::OutStream(std::vector<uint8_t> frame) {
    _stream = std::move(frame);
    _data = _stream.data();
    _size = static_cast<int>(_stream.size());
}

OutStream::OutStream(const uint8_t* bytes, size_t size) : _data(bytes), _size(static_cast<int>(size)) {}

void OutStream::Underflow() const {
    CheckTexts();
    throw OutOfBoundException();
}

void OutStream::InvalidString(const std::string& detail) const {
    CheckTexts();
    throw InvalidStringException(detail);
}

void OutStream::BadLength(int n) const { InvalidString("Read string length = " + std::to_string(n)); }

void OutStream::get(uint8_t* dst, int length) {
    checkUnderflow(length);
    if (length > 0) std::memcpy(dst, _data + _pointer, static_cast<size_t>(length));
    _pointer += length;
}

[[gnu::always_inline]] inline const char* OutStream::TakeString(size_t& size) {
    int n = ReadShort();
    // The range test comes before the frame test, so a count of FF FF, read as -1, raises
    // InvalidStringException and not OutOfBoundException.
    if (n > MAX_STRING_SIZE || n < 0) [[unlikely]]
        BadLength(n);
    checkUnderflow(n);
    const char* bytes = reinterpret_cast<const char*>(_data + _pointer);
    _pointer += n;
    size = static_cast<size_t>(n);
    return bytes;
}

std::string OutStream::ReadString() {
    std::string out;
    ReadString(out);
    return out;
}

void OutStream::ReadString(std::string& out) {
    size_t size;
    const char* bytes = TakeString(size);
    if (!IsAscii(bytes, size) && !IsValidUtf8(std::string_view(bytes, size))) BadUtf8();
    out.assign(bytes, size);
}

void OutStream::ReadText(std::string& out) {
    size_t size;
    const char* bytes = TakeString(size);
    // A text no longer than the string it is read into (a kept reply read
    // over) takes a path that needs no call.
    if (size > out.size()) [[unlikely]]
        return ReadLongerText(out, bytes, size);
    out.resize(size);
    // Plain ASCII needs no check; anything else waits for CheckTexts.
    if (CopyBytes(out.data(), bytes, size) != 0) WaitForCheck(bytes, size);
}

void OutStream::ReadLongerText(std::string& out, const char* bytes, size_t size) {
    out.resize(size);
    if (CopyBytes(out.data(), bytes, size) != 0) WaitForCheck(bytes, size);
}

void OutStream::WaitForCheck(const char* bytes, size_t size) {
    // The extra 1 is for the closing 0 byte. With 200 of the 256 bytes used, a text of 55 still
    // fits and one of 56 doesn't.
    if (size + 1 > static_cast<size_t>(kWaitingTexts - textsLength_)) [[unlikely]]
        return WaitWithoutRoom(bytes, size);
    CopyBytes(texts_ + textsLength_, bytes, size);
    textsLength_ += static_cast<int>(size);
    texts_[textsLength_++] = 0;
}

void OutStream::WaitWithoutRoom(const char* bytes, size_t size) {
    // The waiting texts are checked now, a long text on its own.
    CheckTexts();
    // texts_ is empty by now, so only a text of 256 bytes or more can't fit; it is validated
    // straight from the frame.
    if (size + 1 > static_cast<size_t>(kWaitingTexts)) {
        if (!IsValidUtf8(std::string_view(bytes, size))) BadUtf8();
        return;
    }
    CopyBytes(texts_, bytes, size);
    textsLength_ = static_cast<int>(size);
    texts_[textsLength_++] = 0;
}

void OutStream::CheckWaitingTexts() const {
    // Rounds up to whole blocks: 70 waiting bytes become 128, the last 58 set to 0. textsLength_
    // is at most 256, itself a multiple of 64, so the padding stays inside texts_.
    int padded = (textsLength_ + kCheckBlock - 1) / kCheckBlock * kCheckBlock;
    std::memset(texts_ + textsLength_, 0, static_cast<size_t>(padded - textsLength_));
    std::string_view waiting(texts_, static_cast<size_t>(padded));
    // Emptied before the check can throw, so a later CheckTexts doesn't report the same text
    // again.
    textsLength_ = 0;
    if (!IsValidUtf8(waiting)) BadUtf8();
}

}  // namespace DedudPexoDLL
