/*
 * Encodes test messages as big-endian bytes and converts between bytes and hex text. Calls append
 * to one buffer and can be chained; Frame then puts the length and protocol header before a copy
 * of it.
 */
#include "tests/support/tcp/WireWriter.h"

#include <cstdio>
#include <string>

namespace testsupport {

WireWriter& WireWriter::SByte(int8_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
}
WireWriter& WireWriter::Short(int16_t v) {
    // Shifting the unsigned value keeps the bit pattern of negative numbers: -2 becomes FF FE.
    auto u = static_cast<uint16_t>(v);
    bytes_.push_back(static_cast<uint8_t>(u >> 8));
    bytes_.push_back(static_cast<uint8_t>(u));
    return *this;
}
WireWriter& WireWriter::Int(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) bytes_.push_back(static_cast<uint8_t>(u >> s));
    return *this;
}
WireWriter& WireWriter::Long(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (int s = 56; s >= 0; s -= 8) bytes_.push_back(static_cast<uint8_t>(u >> s));
    return *this;
}
WireWriter& WireWriter::String(std::string_view v) {
    // The prefix counts bytes, not characters, so UTF-8 text counts each of its bytes; "ab" gives
    // 00 02 61 62. The size must fit the 16-bit field.
    Short(static_cast<int16_t>(v.size()));
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
}
WireWriter& WireWriter::Raw(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<uint8_t> WireWriter::Frame(int16_t protocol) const {
    WireWriter f;
    // The 4 added bytes are the length and protocol fields themselves: a payload of one byte gives
    // length 5. The writer's own buffer is unchanged, so it can be framed again.
    f.Short(static_cast<int16_t>(bytes_.size() + 4)).Short(protocol).Raw(bytes_);
    return f.bytes_;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Room for two digits and the terminating zero.
    char cell[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
        if (i) out += ' ';
        out += cell;
    }
    return out;
}

std::vector<uint8_t> Bytes(std::string_view hex) {
    std::vector<uint8_t> out;
    int nibble = -1;
    for (char c : hex) {
        int v = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        // Skips any other character, even between the two digits of a byte, so "00 08" and "0008"
        // read the same. A last digit without a partner is dropped.
        if (v < 0) continue;
        if (nibble < 0) {
            nibble = v;
        } else {
            // "1F" gives 1 * 16 + 15 = 31.
            out.push_back(static_cast<uint8_t>(nibble * 16 + v));
            nibble = -1;
        }
    }
    return out;
}

}  // namespace testsupport
