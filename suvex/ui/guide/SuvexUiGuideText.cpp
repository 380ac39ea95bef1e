/*
 * Turns the packed text columns of a guide row into lists of tips, roles and targets. Each parser
 * cuts the column into items with Items, and tips and roles are cut again with Fields before their
 * numbers go through ToFloat. One bad item is dropped without losing its neighbours, so a result
 * can be shorter than the column or empty.
 */
#include "suvex/ui/guide/SuvexUiGuideText.h"

#include <charconv>
#include <cmath>

#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"

namespace {

std::vector<std::string> Items(std::string_view column) {
    auto items = Hux_UtilString::CutString(Hux_UtilString::DelEmptyEnter(column), ';');
    return items ? *items : std::vector<std::string>();
}

std::vector<std::string> Fields(const std::string& item) {
    auto fields = Hux_UtilString::CutString(item, ',');
    return fields ? *fields : std::vector<std::string>();
}

void Skipped(std::string_view column, const std::string& item) {
    plat::Log("SuvexUiGuidePage : " + std::string(column) + " item \"" + item + "\" left out");
}

}  // namespace

// Writes out only on success. "+12.5" gives 12.5, while "12px" fails because text is left over
// after the number.
bool SuvexUiGuideText::ToFloat(std::string_view text, float& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (*begin == '+') ++begin;
    float value = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan"; the finite test keeps these out of positions and
    // sizes.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Unlike ToFloat, this takes no leading plus: "-3" parses, "+3" does not. A value too large for
// int fails and leaves out as it was.
bool SuvexUiGuideText::ToInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

std::vector<SuvexUiGuideText::Tip> SuvexUiGuideText::Tips(std::string_view column) {
    std::vector<Tip> out;
    for (const std::string& item : Items(column)) {
        std::vector<std::string> f = Fields(item);
        // Too few fields drop the item without a log line, which also covers empty items; only
        // numbers that do not parse are logged.
        if (f.size() < 5) continue;
        Tip tip;
        if (!ToFloat(f[0], tip.x) || !ToFloat(f[1], tip.y) || !ToFloat(f[2], tip.width) || !ToFloat(f[3], tip.height)) {
            Skipped("tip", item);
            continue;
        }
        // A comma ends the text: "0,0,200,90,Hi,you" shows just "Hi".
        tip.text = f[4];
        out.push_back(std::move(tip));
    }
    return out;
}

std::vector<SuvexUiGuideText::Role> SuvexUiGuideText::Roles(std::string_view column) {
    std::vector<Role> out;
    for (const std::string& item : Items(column)) {
        std::vector<std::string> f = Fields(item);
        if (f.size() < 3) continue;
        Role role;
        role.name = f[0];
        if (!ToFloat(f[1], role.x) || !ToFloat(f[2], role.y)) {
            Skipped("role", item);
            continue;
        }
        out.push_back(std::move(role));
    }
    return out;
}

std::vector<SuvexUiGuideText::Target> SuvexUiGuideText::Targets(std::string_view column) {
    std::vector<Target> out;
    for (const std::string& item : Items(column)) {
        if (item.empty()) continue;
        Target target;
        // "Btn(a,b)" gives the name "Btn" and the parameter text "a,b", still uncut. Items has
        // already cut at ";", so a parameter cannot contain one.
        const size_t open = item.find('(');
        if (open == std::string::npos) {
            target.name = item;
        } else {
            target.name = item.substr(0, open);
            std::string rest = item.substr(open + 1);
            // The closing bracket is optional: "Btn(a" also yields "a".
            if (!rest.empty() && rest.back() == ')') rest.pop_back();
            target.param = std::move(rest);
        }
        out.push_back(std::move(target));
    }
    return out;
}
