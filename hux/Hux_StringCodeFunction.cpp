/*
 * Keeps the names of callable functions and forwards calls to one callback for conditions and one
 * for statements. The Run methods do not consult the list, so a caller that wants only registered
 * names must ask IsFunction first.
 */
#include "hux/Hux_StringCodeFunction.h"

#include <algorithm>

#include "platform/core/Log.h"

void Hux_StringCodeFunction::Register(std::string_view name) {
    if (IsFunction(name)) {
        plat::Log("Hux_StringCodeFunction : Function key already registered !");
        return;
    }
    functionList.emplace_back(name);
}

void Hux_StringCodeFunction::Delelet(std::string_view name) {
    // Register admits no duplicates, so removing the first match removes the name.
    auto it = std::find(functionList.begin(), functionList.end(), name);
    if (it != functionList.end()) functionList.erase(it);
}

bool Hux_StringCodeFunction::IsFunction(std::string_view name) const {
    for (const auto& f : functionList)
        if (f == name) return true;
    return false;
}

bool Hux_StringCodeFunction::RunIfFunction(std::string_view name, const std::string& arguments) const {
    bool result = false;
    // The callback answers through result, which must hold its default beforehand.
    ifFunction(std::string(name), arguments, result);
    return result;
}

float Hux_StringCodeFunction::RunExpressionFunction(std::string_view name, const std::string& arguments) const {
    float result = 0;
    expressionFunction(std::string(name), arguments, result);
    return result;
}
