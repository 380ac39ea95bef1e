/*
 * Answers a script's effect-function call by looking its name up in a table and passing the
 * comma-split arguments to the entry found.
 */
#include "orvi/core/OrviCodeExpression.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "orvi/core/Orvi.h"
#include "shell/Kelvaro.h"

void OrviCodeExpression::Init() {
    if (!Kelvaro::stringCode) return;
    Kelvaro::stringCode->function.expressionFunction.Set(
        root_, [this](const std::string& key, const std::string& par, float& result) {
            result = ExpressionFunction(key, par);
        });
}

float OrviCodeExpression::ExpressionFunction(const std::string& _key, const std::string& _par) {
    auto it = functions.find(_key);
    if (it == functions.end()) return 0;
    // Reset first, so a function that sets no value gives 0 instead of the previous call's result.
    expressionResult = 0;
    std::vector<std::string> args = Hux_UtilString::CutString(_par, ',').value_or(std::vector<std::string>{});
    Function fn = it->second;
    fn(*this, args);
    return expressionResult;
}
