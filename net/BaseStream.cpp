#include "net/BaseStream.h"

#include <simdjson.h>

namespace DedudPexoDLL {

std::vector<uint8_t> BaseStream::GetByteStream() const { return std::vector<uint8_t>(Data(), Data() + GetSize()); }

bool BaseStream::IsValidUtf8(std::string_view bytes) {
    // The implementation for this processor, picked once (the first call picks it).
    static const simdjson::implementation* const best = [] {
        [[maybe_unused]] bool warm = simdjson::validate_utf8("", 0);
        return static_cast<const simdjson::implementation*>(simdjson::get_active_implementation());
    }();
    return best->validate_utf8(bytes.data(), bytes.size());
}

}  // namespace DedudPexoDLL
