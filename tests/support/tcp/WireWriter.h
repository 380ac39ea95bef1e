#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Builds wire bytes by hand, apart from the client's own writer, so tests
// check the client against an independent encoding.
class WireWriter {
public:
    WireWriter& SByte(int8_t v);
    WireWriter& Short(int16_t v);
    WireWriter& Int(int32_t v);
    WireWriter& Long(int64_t v);
    WireWriter& Bool(bool v) { return SByte(v ? 1 : 0); }
    WireWriter& String(std::string_view v);
    WireWriter& Raw(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& Payload() const { return bytes_; }
    // The frame: 16-bit total length, protocol, these bytes.
    std::vector<uint8_t> Frame(int16_t protocol) const;

private:
    std::vector<uint8_t> bytes_;
};

// Hex text of bytes, "00 08 01 01", for readable failures.
std::string Hex(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> Bytes(std::string_view hex);

}  // namespace testsupport
