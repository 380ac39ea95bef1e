/*
 * Measures and cuts UTF-8 text by skipping continuation bytes and counting the bytes that start a
 * character. The text is not checked for being well formed.
 */
#include "platform/ui/Utf8.h"

namespace plat {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

size_t Utf16Length(std::string_view text) {
    size_t n = 0;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (IsContinuation(c)) continue;
        n += b >= 0xF0 ? 2 : 1;  // a 4-byte sequence is a surrogate pair
    }
    return n;
}

std::string_view Utf8Prefix(std::string_view text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // The cut falls just before a starting byte, so no character is split: "éa" with a count
        // of 1 gives the two bytes of "é".
        if (chars == count) return text.substr(0, i);
        ++chars;
    }
    return text;
}

}  // namespace plat
