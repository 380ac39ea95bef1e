#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

// Splitting of packed config fields and the colour tags of dialogue texts.
// A coloured text is "<color=#" RRGGBB ">" content "</color>".
class Hux_UtilString {
public:
    void Init() {}

    // The pieces between separators, empty pieces kept; no list for an empty text.
    static std::optional<std::vector<std::string>> CutString(std::string_view text, char separator);
    // Each piece read as a decimal 32-bit integer / float. No list for an empty text, and none
    // (logged) when a piece is not a number.
    static std::optional<std::vector<int32_t>> CutStringToInt(std::string_view text, char separator);
    static std::optional<std::vector<float>> CutStringToFloat(std::string_view text, char separator);
    // The same with the failure told apart: false when a piece is not a number; otherwise true,
    // and out holds the list, or none for an empty text.
    static bool TryCutStringToInt(std::string_view text, char separator, std::optional<std::vector<int32_t>>& out);
    static bool TryCutStringToFloat(std::string_view text, char separator, std::optional<std::vector<float>>& out);

    // The decimal digits of a number, one text each, "-" first when negative.
    static std::vector<std::string> CutIntToString(int32_t value);
    // The text before the first '.', the whole text without one; none for an empty text.
    static std::optional<std::string> GetNumberPointLeft(std::string_view text);
    // The text without blanks, line feeds and tabs (carriage returns stay).
    static std::string DelEmptyEnter(std::string_view text);

    static std::string RichColor(std::string_view code, std::string_view content);
    // The code read as hexadecimal RRGGBB, opaque; none when it is not hexadecimal.
    static std::optional<plat::Color> StringToColor(std::string_view code);
    static bool IsRichTextColor(std::string_view text);
    // The code after "<color=#" up to the next '>'; none when a mark is missing.
    static std::optional<std::string> GetRichTextColorString(std::string_view text);
    // The tag's colour; transparent black without a readable code.
    static plat::Color GetRichTextColor(std::string_view text);
    // The content between the tag's '>' and "</color>"; the text unchanged without the tag.
    static std::string DelRichTextColor(std::string_view text);

    // U+4E00 to U+9FA5.
    static bool ISChinese(char32_t c);
};
