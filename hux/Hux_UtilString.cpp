#include "hux/Hux_UtilString.h"

#include "hux/Hux_StringCodeNumber.h"
#include "platform/core/Log.h"

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr auto npos = std::string_view::npos;

template <class T, class ReadFn>
bool CutNumbers(std::string_view text, char separator, std::optional<std::vector<T>>& out, ReadFn read,
                const char* what) {
    out.reset();
    if (text.empty()) return true;
    std::vector<T> list;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        std::string_view piece = text.substr(start, at == npos ? npos : at - start);
        auto value = read(piece);
        if (!value) {
            plat::Log(std::string("Hux_UtilString : ") + what + " not a number : " + std::string(piece));
            return false;
        }
        list.push_back(*value);
        if (at == npos) break;
        start = at + 1;
    }
    out = std::move(list);
    return true;
}

// Positions of the tag's marks: the code starts at codeStart, the content at contentStart and
// ends at close. False when a mark is missing.
bool FindTag(std::string_view text, size_t& codeStart, size_t& contentStart, size_t& close) {
    if (!Hux_UtilString::IsRichTextColor(text)) return false;
    size_t open = text.find(kOpen);
    codeStart = open + kOpen.size();
    size_t gt = text.find('>', codeStart);
    if (gt == npos) return false;
    contentStart = gt + 1;
    close = text.find(kClose, contentStart);
    return close != npos;
}

}  // namespace

std::optional<std::vector<std::string>> Hux_UtilString::CutString(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> list;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        list.emplace_back(text.substr(start, at == npos ? npos : at - start));
        if (at == npos) break;
        start = at + 1;
    }
    return list;
}

bool Hux_UtilString::TryCutStringToInt(std::string_view text, char separator,
                                       std::optional<std::vector<int32_t>>& out) {
    return CutNumbers(text, separator, out, Hux_StringCodeNumber::ParseInt, "CutStringToInt");
}

bool Hux_UtilString::TryCutStringToFloat(std::string_view text, char separator,
                                         std::optional<std::vector<float>>& out) {
    return CutNumbers(text, separator, out, Hux_StringCodeNumber::Parse, "CutStringToFloat");
}

std::optional<std::vector<int32_t>> Hux_UtilString::CutStringToInt(std::string_view text, char separator) {
    std::optional<std::vector<int32_t>> out;
    TryCutStringToInt(text, separator, out);
    return out;
}

std::optional<std::vector<float>> Hux_UtilString::CutStringToFloat(std::string_view text, char separator) {
    std::optional<std::vector<float>> out;
    TryCutStringToFloat(text, separator, out);
    return out;
}

std::vector<std::string> Hux_UtilString::CutIntToString(int32_t value) {
    std::vector<std::string> digits;
    for (char c : std::to_string(value)) digits.emplace_back(1, c);
    return digits;
}

std::optional<std::string> Hux_UtilString::GetNumberPointLeft(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text.substr(0, text.find('.')));
}

std::string Hux_UtilString::DelEmptyEnter(std::string_view text) {
    std::string out(text);
    size_t kept = 0;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\t') out[kept++] = c;
    out.resize(kept);
    return out;
}

std::string Hux_UtilString::RichColor(std::string_view code, std::string_view content) {
    std::string out;
    out.append(kOpen).append(code).append(">").append(content).append(kClose);
    return out;
}

std::optional<plat::Color> Hux_UtilString::StringToColor(std::string_view code) {
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t')) code.remove_suffix(1);
    if (code.empty() || code.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : code) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return plat::Color(static_cast<float>((value >> 16) & 0xff) / 255.0f,
                       static_cast<float>((value >> 8) & 0xff) / 255.0f, static_cast<float>(value & 0xff) / 255.0f,
                       1.0f);
}

bool Hux_UtilString::IsRichTextColor(std::string_view text) {
    return text.find(kOpen) != npos && text.find(kClose) != npos && text.find('>') != npos;
}

std::optional<std::string> Hux_UtilString::GetRichTextColorString(std::string_view text) {
    if (!IsRichTextColor(text)) return std::nullopt;
    size_t codeStart = text.find(kOpen) + kOpen.size();
    size_t gt = text.find('>', codeStart);
    if (gt == npos) return std::nullopt;
    return std::string(text.substr(codeStart, gt - codeStart));
}

plat::Color Hux_UtilString::GetRichTextColor(std::string_view text) {
    auto code = GetRichTextColorString(text);
    if (code) {
        if (auto color = StringToColor(*code)) return *color;
    }
    return plat::Color(0, 0, 0, 0);
}

std::string Hux_UtilString::DelRichTextColor(std::string_view text) {
    size_t codeStart, contentStart, close;
    if (!FindTag(text, codeStart, contentStart, close)) return std::string(text);
    return std::string(text.substr(contentStart, close - contentStart));
}

bool Hux_UtilString::ISChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
