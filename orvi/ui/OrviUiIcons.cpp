/*
 * Resolves icons, role icons and labels to textures, each through its installed look-up or else
 * the open game's resources. The three getters pass their result and a description through Found,
 * which records misses in one shared set so that a widget refreshing often does not flood the log.
 * An empty texture is a normal result that callers must accept.
 */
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

// Gives the resource name for a role type, or null for a value outside the listed ones, which the
// caller must check before using it.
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
    // One instance serves the whole program, so a look-up installed through this reference stays
    // until it is replaced or emptied.
    static Lookups lookups;
    return lookups;
}

plat::TexturePtr OrviUiIcons::Found(plat::TexturePtr found, const std::string& what) {
    // The insert reports true just for a new description, so asking for a missing "label 7" twice
    // logs one line.
    if (!found && Missing().insert(what).second) plat::Log("OrviUi: no picture " + what);
    return found;
}

plat::TexturePtr OrviUiIcons::GetIcon(std::string_view name) {
    auto& f = Current().icon;
    // An installed look-up has the final say: when it finds nothing, the resources are not tried.
    const OrviResources* r = f ? nullptr : Resources();
    return Found(f ? f(name) : r ? r->GetIcon(name) : nullptr, "icon " + std::string(name));
}

plat::TexturePtr OrviUiIcons::GetRoleIcon(int roleType) {
    // Role icons have their own look-up, so installing one for plain icons leaves these coming
    // from the resources.
    auto& f = Current().roleIcon;
    const OrviResources* r = f ? nullptr : Resources();
    // Needed even when a look-up answers, because the log text uses it; a type without a name is
    // logged by number, such as "role icon 99".
    const char* name = RoleIconName(roleType);
    return Found(f           ? f(roleType)
                 : r && name ? r->GetIcon(name)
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

std::string OrviUiIcons::AsciiName(std::string_view name) { return OrviResources::AsciiName(name); }

bool OrviUiIcons::NameMatches(std::string_view spriteName, std::string_view name) {
    return OrviResources::NameMatches(spriteName, name);
}

plat::TexturePtr OrviUiIcons::FindSprite(const std::vector<plat::TexturePtr>& list, std::string_view name) {
    return OrviResources::FindSprite(list, name);
}
