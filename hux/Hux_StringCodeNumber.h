#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts of the script language and the string helpers.
struct Hux_StringCodeNumber {
    // A decimal number: optional sign, digits with an optional '.', optional exponent; blanks around
    // are allowed. No infinities, no NaN; a value beyond the float range is not a number, one too
    // small for it reads as 0.
    static std::optional<float> Parse(std::string_view text);
    // A decimal 32-bit integer with an optional sign; blanks around are allowed.
    static std::optional<int32_t> ParseInt(std::string_view text);
    // At most 7 significant digits, '.' as the point, never an exponent (the arithmetic reads
    // the text again, and an exponent's sign would read as an operator). Not finite gives "0".
    static std::string Format(float value);
    static void AppendFormat(std::string& out, float value);
    // Writes value as Format does into text and gives the number that text reads back as.
    static float Round(float value, std::string& text);
    // The value rounded up to a whole number (2.1 gives 3, -2.7 gives -2),
    // clamped to the int range; none for NaN. How the games store a script
    // variable.
    static std::optional<int32_t> CeilToInt(float value);
    // Whole and below 10 million: written and read back exactly.
    static bool IsSmallWhole(float value);
};
