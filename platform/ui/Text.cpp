/*
 * Strips markup tags from a label's string and converts alignments to names and back. StripTags
 * scans once and asks IsTag about the text between a '<' and the next '>'; whatever is not a known
 * tag stays as literal text.
 */
#include "platform/ui/Text.h"

#include <array>

namespace plat {

namespace {
// The order must match the TextAlign enumerators, since both conversions use the index as the enum
// value.
constexpr std::array<const char*, 9> kAlignNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};

bool IsTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    for (std::string_view known : {"color", "b", "i", "size"}) {
        if (tag == known) return true;
        // A longer tag needs '=' right after the name: "size=20" is a tag, "bold" is not, though
        // it starts with "b".
        if (tag.size() > known.size() && tag.substr(0, known.size()) == known && tag[known.size()] == '=') return true;
    }
    return false;
}
}  // namespace

std::string Text::PlainText() const { return richText_ ? StripTags(text_) : text_; }

std::string Text::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Only the '<' is copied when no tag follows, so a later tag is still found: "1<2<b>"
        // gives "1<2".
        out.push_back(text[i++]);
    }
    return out;
}

const char* TextAlignName(TextAlign a) { return kAlignNames[static_cast<size_t>(a)]; }

bool ParseTextAlign(std::string_view name, TextAlign* out) {
    for (size_t i = 0; i < kAlignNames.size(); ++i)
        if (name == kAlignNames[i]) {
            *out = static_cast<TextAlign>(i);
            return true;
        }
    return false;
}

}  // namespace plat
