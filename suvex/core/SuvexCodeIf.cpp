/*
 * Answers script conditions from the role copy without changing it. IfFunction chooses the method
 * by name, and the method reports through ifResult, which it can only raise to true.
 */
#include "suvex/core/SuvexCodeIf.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "shell/Kelvaro.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCodeArgs.h"
#include "suvex/data/SuvexDataRoleCopy.h"

void SuvexCodeIf::Init() {
    if (!Kelvaro::stringCode) return;
    for (const char* name : NAMES) Kelvaro::stringCode->function.Register(name);
    Kelvaro::stringCode->function.ifFunction.Set(
        root_, [this](const std::string& key, const std::string& par, bool& result) { result = IfFunction(key, par); });
}

bool SuvexCodeIf::IfFunction(const std::string& _key, const std::string& _par) {
    void (SuvexCodeIf::*fn)(const std::vector<std::string>&) = nullptr;
    if (_key == "HaveItem")
        fn = &SuvexCodeIf::HaveItem;
    else if (_key == "HaveSkill")
        fn = &SuvexCodeIf::HaveSkill;
    else if (_key == "HaveEvent")
        fn = &SuvexCodeIf::HaveEvent;
    else if (_key == "HaveDoneEvent")
        fn = &SuvexCodeIf::HaveDoneEvent;
    else
        return false;
    // Reset first, because a method that finds no match or gets bad arguments returns without
    // touching it.
    ifResult = false;
    (this->*fn)(Hux_UtilString::CutString(_par, ',').value_or(std::vector<std::string>{}));
    return ifResult;
}

void SuvexCodeIf::HaveItem(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 2);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    if (!n || !copy) return;
    // The second argument is a minimum: 3 of item 7 satisfies 7,2 and 7,3 but not 7,4.
    for (const SuvexDataEquipItem& item : copy->equipList)
        if (item.ID == (*n)[0] && item.count >= (*n)[1]) ifResult = true;
}

void SuvexCodeIf::HaveEvent(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 2);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    if (!n || !copy) return;
    // Both numbers must match within one entry; halves found in two different entries do not
    // count, and duplicates make no difference.
    for (const SuvexDataRoleEvent& event : copy->eventList)
        if (event.stroyID == (*n)[0] && event.skipID == (*n)[1]) ifResult = true;
}
