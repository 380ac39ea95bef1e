#include "orvi/ui/OrviUiIcons.h"

#include <set>

#include "platform/core/Log.h"

namespace {

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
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
    return Found(f ? f(name) : nullptr, "icon " + std::string(name));
}

plat::TexturePtr OrviUiIcons::GetRoleIcon(int roleType) {
    auto& f = Current().roleIcon;
    return Found(f ? f(roleType) : nullptr, std::string("role icon ").append(std::to_string(roleType)));
}

plat::TexturePtr OrviUiIcons::GetLabel(int labelID) {
    auto& f = Current().label;
    return Found(f ? f(labelID) : nullptr, std::string("label ").append(std::to_string(labelID)));
}

void OrviUiIcons::ResetMissing() { Missing().clear(); }
