#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Slot.h"

// Names of the game variables scripts may read and write. Values live in the game: reading and
// writing go through the two callbacks the binding sets.
class Hux_StringCodeVariable {
public:
    // (name, value): the reader stores the variable's value; it starts at 0.
    using FindVariable = plat::Slot<const std::string&, float&>;
    // (name, value): the writer takes the new value.
    using SetVariable = plat::Slot<const std::string&, float>;

    FindVariable findVariable;
    SetVariable setVariable;
    std::vector<std::string> variableList;

    void Init() {}
    void Clear() { variableList.clear(); }

    void Register(std::string_view name);
    void Delete(std::string_view name);
    bool IsVariable(std::string_view name) const;
    // The reader's value, 0 without a reader.
    float GetVariable(std::string_view name) const;
    void ChangeVariable(std::string_view name, float value);
};
