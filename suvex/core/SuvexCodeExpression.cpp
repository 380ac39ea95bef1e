/*
 * Carries out script statements on the role copy. The interpreter passes a name and one
 * comma-separated string; ExpressionFunction picks the method, cuts the string and runs it. Too
 * few arguments, a non-number or a missing role copy leaves everything unchanged.
 */
#include "suvex/core/SuvexCodeExpression.h"

#include <algorithm>

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "shell/Kelvaro.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCodeArgs.h"
#include "suvex/data/SuvexDataRoleCopy.h"

void SuvexCodeExpression::Init() {
    if (!Kelvaro::stringCode) return;
    for (const char* name : NAMES) Kelvaro::stringCode->function.Register(name);
    // The lambda holds a plain `this`, so the callback is tied to the root, which owns this object
    // through SuvexCode.
    Kelvaro::stringCode->function.expressionFunction.Set(
        root_, [this](const std::string& key, const std::string& par, float& result) {
            result = ExpressionFunction(key, par);
        });
}

float SuvexCodeExpression::ExpressionFunction(const std::string& _key, const std::string& _par) {
    void (SuvexCodeExpression::*fn)(const std::vector<std::string>&) = nullptr;
    if (_key == "AddRes")
        fn = &SuvexCodeExpression::AddRes;
    else if (_key == "AddItem")
        fn = &SuvexCodeExpression::AddItem;
    else if (_key == "AddSkill")
        fn = &SuvexCodeExpression::AddSkill;
    else if (_key == "AddEvent")
        fn = &SuvexCodeExpression::AddEvent;
    else if (_key == "AddDoneEvent")
        fn = &SuvexCodeExpression::AddDoneEvent;
    else if (_key == "UseItem")
        fn = &SuvexCodeExpression::UseItem;
    else
        return 0;
    // Cleared before each call so that no earlier result can leak into this one. A string that
    // cannot be cut becomes an empty list, which Ints then rejects.
    expressionResult = 0;
    (this->*fn)(Hux_UtilString::CutString(_par, ',').value_or(std::vector<std::string>{}));
    return expressionResult;
}

void SuvexCodeExpression::AddRes(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 1);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    // Appends without looking for the same id, so adding it twice stores it twice.
    if (n && copy) copy->videoList.push_back((*n)[0]);
}

void SuvexCodeExpression::AddItem(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 2);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    if (!n || !copy) return;
    const int id = (*n)[0], count = (*n)[1];
    for (SuvexDataEquipItem& item : copy->equipList)
        if (item.ID == id) {
            // Merges into the existing entry: 2 held and arguments 7,3 for item 7 give 5.
            item.count += count;
            return;
        }
    // Only a new entry needs its type, taken from the configuration, or 0 when the item has no row
    // there.
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    const auto* row = config ? config->GetEquip(id) : nullptr;
    copy->equipList.push_back({id, count, row ? row->type : 0});
}

void SuvexCodeExpression::AddEvent(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 2);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    if (n && copy) copy->eventList.push_back({(*n)[0], (*n)[1]});
}

void SuvexCodeExpression::UseItem(const std::vector<std::string>& args) {
    auto n = SuvexCodeArgs::Ints(args, 2);
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    if (!n || !copy) return;
    for (SuvexDataEquipItem& item : copy->equipList)
        if (item.ID == (*n)[0]) {
            // Stops at zero: 2 held and 5 used gives max(0, -3) = 0. The entry stays in the list
            // with count 0, and an item that is not listed is not added.
            item.count = std::max(0, item.count - (*n)[1]);
            return;
        }
}
