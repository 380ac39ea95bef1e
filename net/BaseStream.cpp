#include "net/BaseStream.h"

#include <simdjson.h>

namespace DedudPexoDLL {

std::vector<uint8_t> BaseStream::GetByteStream() const {
    return std::vector<uint8_t>(_stream.begin(), _stream.begin() + GetSize());
}

bool BaseStream::IsValidUtf8(std::string_view bytes) { return simdjson::validate_utf8(bytes.data(), bytes.size()); }

}  // namespace DedudPexoDLL
