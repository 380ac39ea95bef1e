#include "orvi/ui/OrviUiIcons.h"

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

plat::TexturePtr RoleIcon(const OrviResources& r, int roleType) {
    using T = OrviDataRoleDef::RoleType;
    switch (static_cast<T>(roleType)) {
        case T::FAVOR:
            return r.GetIconFavor();
        case T::HEART:
            return r.GetIconHeart();
        case T::HEALTH:
            return r.GetIconHealth();
        case T::TALENT:
            return r.GetIconTalent();
        case T::GCHARM:
            return r.GetIconGCharm();
        case T::GHOT:
            return r.GetIconGHot();
        case T::GHEART:
            return r.GetIconGHeart();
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
    return Found(f ? f(name) : r ? r->GetIcon(name) : nullptr, "icon " + std::string(name));
}

plat::TexturePtr OrviUiIcons::GetRoleIcon(int roleType) {
    auto& f = Current().roleIcon;
    const OrviResources* r = f ? nullptr : Resources();
    return Found(f   ? f(roleType)
                 : r ? RoleIcon(*r, roleType)
                     : nullptr,
                 std::string("role icon ").append(std::to_string(roleType)));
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
