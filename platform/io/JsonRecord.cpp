/*
 * Holds the non-template half of the JSON readers: the error texts, the place prefixes added as a
 * failure travels outward, and the parser each thread reuses.
 */
#include "platform/io/JsonRecord.h"

namespace plat::json_detail {

const char* KindName(simdjson::dom::element_type type) {
    using simdjson::dom::element_type;
    switch (type) {
        case element_type::ARRAY:
            return "array";
        case element_type::OBJECT:
            return "object";
        case element_type::INT64:
            return "integer";
        case element_type::UINT64:
            // simdjson reports UINT64 only for integers above the int64 maximum.
            return "large integer";
        case element_type::DOUBLE:
            return "number with fraction";
        case element_type::STRING:
            return "string";
        case element_type::BOOL:
            return "bool";
        case element_type::NULL_VALUE:
            return "null";
    }
    return "value";
}

void Fail(Failure& f, const char* expected, simdjson::dom::element_type found) {
    f.where.clear();
    f.what = std::string("expected ") + expected + ", found " + KindName(found);
    // An INT64 value refused as int32 can only have failed the range check, as 3000000000 does.
    if (found == simdjson::dom::element_type::INT64 && std::string_view(expected) == "int32")
        f.what = "integer out of int32 range";
}

// Prefixes are added innermost first: "scene", then "[3].scene", then "Data[3].scene". No dot goes
// before a bracket.
void PrefixKey(Failure& f, std::string_view key) {
    std::string seg(key);
    if (!f.where.empty() && f.where.front() != '[') seg += '.';
    f.where.insert(0, seg);
}

void PrefixIndex(Failure& f, size_t index) {
    std::string seg = "[";
    seg += std::to_string(index);
    seg += ']';
    if (!f.where.empty() && f.where.front() != '[') seg += '.';
    f.where.insert(0, seg);
}

std::string Describe(const Failure& f) { return f.where.empty() ? f.what : f.where + ": " + f.what; }

simdjson::dom::parser& ThreadParser() {
    // Reuse saves allocating buffers per parse, but elements stay valid only until the same thread
    // parses again.
    thread_local simdjson::dom::parser parser;
    return parser;
}

std::string ParseError(simdjson::error_code code) {
    return std::string("malformed JSON: ") + simdjson::error_message(code);
}

}  // namespace plat::json_detail
