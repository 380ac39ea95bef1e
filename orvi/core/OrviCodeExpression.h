#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Orvi;

// The effect-function callback of the Orvi scripts. A function leaves its
// value in expressionResult; the Orvi game declares none, so every call
// gives 0.
class OrviCodeExpression {
public:
    using Function = std::function<void(OrviCodeExpression&, const std::vector<std::string>&)>;

    explicit OrviCodeExpression(plat::Ref<Orvi> root) : root_(std::move(root)) {}

    float expressionResult = 0;
    // The effect functions by name.
    std::map<std::string, Function, std::less<>> functions;

    // Installs ExpressionFunction as the interpreter's effect-function callback.
    void Init();
    float ExpressionFunction(const std::string& _key, const std::string& _par);

private:
    plat::Ref<Orvi> root_;
};
