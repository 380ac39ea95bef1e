#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Slot.h"

// Names of the game functions scripts may call. One callback serves every function of its kind
// and decides by the name.
class Hux_StringCodeFunction {
public:
    // (name, argument text, result): functions in conditions; the result starts false.
    using IfFunction = plat::Slot<const std::string&, const std::string&, bool&>;
    // (name, argument text, result): functions in statements; the result starts at 0.
    using ExpressionFunction = plat::Slot<const std::string&, const std::string&, float&>;

    IfFunction ifFunction;
    ExpressionFunction expressionFunction;
    std::vector<std::string> functionList;

    void Init() {}
    void Clear() { functionList.clear(); }

    void Register(std::string_view name);
    void Delelet(std::string_view name);
    bool IsFunction(std::string_view name) const;
    // The condition callback's result, false without one.
    bool RunIfFunction(std::string_view name, const std::string& arguments) const;
    // The statement callback's result, 0 without one.
    float RunExpressionFunction(std::string_view name, const std::string& arguments) const;
};
