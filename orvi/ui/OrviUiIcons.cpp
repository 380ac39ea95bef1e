#include "orvi/ui/OrviUiIcons.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviDataRoleDef.h"
#include "platform/core/Log.h"

namespace {

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

// The open game's resources, when no look-up is installed.
const OrviResources* Resources() {
    Orvi* orvi = Orvi::Current();
    return orvi ? orvi->resources.get() : nullptr;
}

const char* RoleIconName(int roleType) {
    using T = OrviDataRoleDef::RoleType;
    switch (static_cast<T>(roleType)) {
        case T::FAVOR:
            return OrviResources::ICON_FAVOR;
        case T::HEART:
            return OrviResources::ICON_HEART;
        case T::HEALTH:
            return OrviResources::ICON_HEALTH;
        case T::TALENT:
            return OrviResources::ICON_TALENT;
        case T::GCHARM:
            return OrviResources::ICON_GCHARM;
        case T::GHOT:
            return OrviResources::ICON_GHOT;
        case T::GHEART:
            return OrviResources::ICON_GHEART;
        default:
            return nullptr;
    }
}

}  // namespace

OrviUiIcons::Lookups& OrviUiIcons::Current() {
    static Lookups lookups;
    return lookups;
}

plat::TexturePtr OrviUiIcons::Found(plat::TexturePtr found, const std::string& what) {
    if (!found && Missing().insert(what).second) plat::Log("OrviUi: no picture " + what);
    return found;
}

plat::TexturePtr OrviUiIcons::GetIcon(std::string_view name) {
    auto& f = Current().icon;
    const OrviResources* r = f ? nullptr : Resources();
    return Found(f ? f(name) : r ? FindSprite(r->iconList, name) : nullptr, "icon " + std::string(name));
}

plat::TexturePtr OrviUiIcons::GetRoleIcon(int roleType) {
    auto& f = Current().roleIcon;
    const OrviResources* r = f ? nullptr : Resources();
    const char* name = RoleIconName(roleType);
    return Found(f           ? f(roleType)
                 : r && name ? FindSprite(r->iconList, name)
                             : nullptr,
                 name ? "icon " + std::string(name) : std::string("role icon ").append(std::to_string(roleType)));
}

plat::TexturePtr OrviUiIcons::GetLabel(int labelID) {
    auto& f = Current().label;
    const OrviResources* r = f ? nullptr : Resources();
    return Found(f   ? f(labelID)
                 : r ? r->GetLabel(labelID)
                     : nullptr,
                 std::string("label ").append(std::to_string(labelID)));
}

void OrviUiIcons::ResetMissing() { Missing().clear(); }

std::string OrviUiIcons::AsciiName(std::string_view name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        auto c = static_cast<unsigned char>(name[i]);
        if (std::isalnum(c) || c == '_') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "u%x", c);
            out += buf;
            ++i;
            continue;
        }
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        uint32_t cp = c & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < len && i + k < name.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
        char buf[16];
        std::snprintf(buf, sizeof buf, "u%x", cp);
        out += buf;
        i += static_cast<size_t>(len);
    }
    return out;
}

bool OrviUiIcons::NameMatches(std::string_view spriteName, std::string_view name) {
    if (name.empty()) return false;
    if (spriteName == name) return true;
    std::string tail = std::string("_").append(AsciiName(name));
    return spriteName.size() > tail.size() && spriteName.substr(spriteName.size() - tail.size()) == tail;
}

plat::TexturePtr OrviUiIcons::FindSprite(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    for (const auto& s : list)
        if (s && s->name == name) return s;
    for (const auto& s : list)
        if (s && NameMatches(s->name, name)) return s;
    return nullptr;
}
