/*
 * Shows chosen groups of widgets from the role info panel as copies that can't be pressed, and
 * offers the panel's close button as one that can. Flags in the step's parameters choose the
 * groups.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionRoleInfo.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"

namespace {

using F = SuvexUiGuideFunctionRoleInfo;
const F::Entry<F> kTargets[] = {{"RoleInfo", &F::RoleInfo}, {"RoleInfoCloseBtn", &F::RoleInfoCloseBtn}};

SuvexUiRoleInfo* Panel() { return F::UiScreen(&SuvexUi::roleInfo); }

}  // namespace

bool SuvexUiGuideFunctionRoleInfo::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionRoleInfo::RoleInfo(const Params& params) {
    SuvexUiRoleInfo* panel = Panel();
    // Needs six flags, one for each list; a seventh parameter, the effect name, is optional.
    if (!panel || !params || params->size() < 6) return;
    // The order is part of the step's format: flag i switches list i. With only the flags at 0 and
    // 3 set, guideTalentList and guideGirlCharmList are copied.
    const std::vector<plat::Ref<plat::Object>>* lists[] = {
        &panel->guideTalentList,    &panel->guideHealthList,  &panel->guideHeartList,
        &panel->guideGirlCharmList, &panel->guideGirlHotList, &panel->guideGirlHeartList,
    };
    const std::string effect = params->size() >= 7 ? (*params)[6] : std::string();
    for (size_t i = 0; i < 6; ++i) {
        if (!Flag((*params)[i])) continue;
        const auto widgets = *lists[i];
        for (const auto& widget : widgets) {
            plat::Object* clone = CloneOver(widget.get());
            if (!clone) continue;
            DisplayOnly(clone);
            TextsWhite(clone);
            // The effect is placed beside the clone's first child, under the same parent.
            if (plat::Object* child = FirstChild(clone); child && !effect.empty())
                Effect(effect, PosOf(child), child->parent());
            Append(clone);
        }
    }
}

void SuvexUiGuideFunctionRoleInfo::RoleInfoCloseBtn(const Params& params) {
    SuvexUiRoleInfo* panel = Panel();
    ClickableCopy(panel ? ObjectOf(panel->closeBtn) : nullptr, params, [this] { RoleInfoCloseBtnClick(); });
}

void SuvexUiGuideFunctionRoleInfo::RoleInfoCloseBtnClick() {
    if (SuvexUiRoleInfo* panel = Panel()) panel->CloseBtnClick();
    Leave();
}
