#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Number of characters (code points) in UTF-8 text.
size_t Utf8Length(std::string_view text);
// Length of the text in UTF-16 code units: characters beyond the basic
// plane (emoji, rare CJK) count two. What text layouts count as characters.
size_t Utf16Length(std::string_view text);
// The first `count` characters of the text.
std::string_view Utf8Prefix(std::string_view text, size_t count);
// Splits text into characters, each a string_view of its bytes.
template <class F>
void ForEachUtf8Char(std::string_view text, F&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        visit(text.substr(i, n));
        i += n;
    }
}

}  // namespace plat
