/*
 * Keeps a list of variable names and passes reads and writes to the game's callbacks. GetVariable
 * and ChangeVariable do not consult the list, so callers must check IsVariable themselves where it
 * matters.
 */
#include "hux/Hux_StringCodeVariable.h"

#include <algorithm>

#include "platform/core/Log.h"

void Hux_StringCodeVariable::Register(std::string_view name) {
    if (IsVariable(name)) {
        plat::Log("Hux_StringCodeVariable : VariableList key already registered !");
        return;
    }
    variableList.emplace_back(name);
}

void Hux_StringCodeVariable::Delete(std::string_view name) {
    // One removal is enough, because Register refuses duplicates.
    auto it = std::find(variableList.begin(), variableList.end(), name);
    if (it != variableList.end()) variableList.erase(it);
}

bool Hux_StringCodeVariable::IsVariable(std::string_view name) const {
    for (const auto& v : variableList)
        if (v == name) return true;
    return false;
}

float Hux_StringCodeVariable::GetVariable(std::string_view name) const {
    float value = 0;
    // The reader fills value in place, so it needs its default first.
    findVariable(std::string(name), value);
    return value;
}

void Hux_StringCodeVariable::ChangeVariable(std::string_view name, float value) {
    setVariable(std::string(name), value);
}
