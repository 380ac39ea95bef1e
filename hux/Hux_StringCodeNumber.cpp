/*
 * Converts between floats and the number texts scripts are made of. Parse checks the grammar
 * itself before it lets from_chars compute the value, and AppendFormat writes a form that Parse
 * can read again. Round joins the two, so that a value and its text stay in step.
 */
#include "hux/Hux_StringCodeNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// NaN and infinity fail the first test. The limit also keeps the cast to int32_t in AppendFormat
// within range.
bool Hux_StringCodeNumber::IsSmallWhole(float value) { return std::fabs(value) < 1e7f && value == std::trunc(value); }

std::optional<float> Hux_StringCodeNumber::Parse(std::string_view text) {
    // Plain integers of up to 9 digits: converting the int rounds as from_chars would.
    if (!text.empty() && text.size() <= 9) {
        // Nine digits reach at most 999999999, which fits an int32_t. At a sign, point or blank
        // the loop stops early and the full parse below takes over.
        int32_t whole = 0;
        size_t k = 0;
        while (k < text.size() && IsDigit(text[k])) whole = whole * 10 + (text[k++] - '0');
        if (k == text.size()) return static_cast<float>(whole);
    }
    std::string_view s = Trim(text);
    size_t n = s.size(), i = 0;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // The grammar is walked by hand because from_chars alone would accept inf and nan and would
    // stop at trailing text without an error.
    size_t start = i, digits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) ++i, ++digits;
    }
    // Counts digits on both sides of the point, so ".5" and "5." pass while "." does not.
    if (digits == 0) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    // from_chars takes no '+'; the sign is applied afterwards.
    float value = 0;
    auto r = std::from_chars(s.data() + start, s.data() + n, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the float range: too large is not a number, too small is 0.
        double wide = 0;
        // The float result code does not tell too large from too small, so a double decides: 1e-50
        // becomes 0, 1e50 is refused.
        auto w = std::from_chars(s.data() + start, s.data() + n, wide, std::chars_format::general);
        bool tiny;
        if (w.ec == std::errc()) {
            tiny = wide < 1.0;
        } else {
            // Beyond the double range too, the exponent's sign decides. Without an exponent, only
            // zeros before the point mean a tiny value.
            size_t e = s.find_first_of("eE");
            if (e != std::string_view::npos) {
                tiny = s[e + 1] == '-';
            } else {
                std::string_view whole =
                    s.substr(start, s.find('.') == std::string_view::npos ? n : s.find('.') - start);
                tiny = whole.find_first_not_of('0') == std::string_view::npos;
            }
        }
        if (!tiny) return std::nullopt;
        return 0.0f;
    }
    if (r.ec != std::errc() || r.ptr != s.data() + n) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int32_t> Hux_StringCodeNumber::ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Allows 2147483648 for now, as its negative is valid; the final range test refuses the
        // positive one. Leaving early also keeps value from overflowing on long input.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return std::nullopt;
    return static_cast<int32_t>(value);
}

void Hux_StringCodeNumber::AppendFormat(std::string& out, float value) {
    // Negative zero ends here too, so "-0" is never written.
    if (!std::isfinite(value) || value == 0) {
        out += '0';
        return;
    }
    if (IsSmallWhole(value)) {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int32_t>(value));
        out.append(buf, r.ptr);
        return;
    }
    // Seven significant digits, rounded as printf's %.7G rounds, then laid out without exponent.
    char buf[32];
    // Precision 6 means one digit before the point and six after it, exactly filling digits.
    // 1234.5678 gives 1.234568e+03 and is written as "1234.568".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));  // [-]d.dddddde[+-]XX
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    size_t e = sci.find('e');
    char digits[7];
    int count = 0;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits[count++] = sci[i];
    while (count > 1 && digits[count - 1] == '0') --count;
    int exponent = 0;
    // The plus sign is stepped over because from_chars rejects it, while it reads a minus itself.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    if (exponent >= 0) {
        // Places beyond the kept digits become zeros: 12345678 has exponent 7 and is written as
        // "12345680".
        for (int i = 0; i <= exponent; ++i) out += i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            out += '.';
            out.append(digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
        }
    } else {
        out += "0.";
        // 0.00125 has exponent -3 and digits 125, so two zeros go between the point and the
        // digits.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<size_t>(count));
    }
}

// The caller continues with the rounded number, not the original: 12345678 comes back as 12345680,
// matching its text.
float Hux_StringCodeNumber::Round(float value, std::string& text) {
    text.clear();
    AppendFormat(text, value);
    // Whole numbers below 10 million are written exactly.
    if (IsSmallWhole(value)) return value;
    if (!std::isfinite(value)) return 0;
    return Parse(text).value_or(0.0f);
}

std::string Hux_StringCodeNumber::Format(float value) {
    std::string out;
    AppendFormat(out, value);
    return out;
}

std::optional<int32_t> Hux_StringCodeNumber::CeilToInt(float value) {
    if (std::isnan(value)) return std::nullopt;
    // A double holds both int limits exactly, whereas 2147483647 as a float would round up to
    // 2147483648.
    const double up = std::ceil(static_cast<double>(value));
    // Range first: converting an out-of-range value is undefined.
    if (up >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (up <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(up);
}
