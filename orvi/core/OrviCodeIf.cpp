/*
 * Answers a script's condition call by finding its name in a table and running that entry on the
 * comma-split arguments.
 */
#include "orvi/core/OrviCodeIf.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "orvi/core/Orvi.h"
#include "shell/Kelvaro.h"

void OrviCodeIf::Init() {
    if (!Kelvaro::stringCode) return;
    Kelvaro::stringCode->function.ifFunction.Set(
        root_, [this](const std::string& key, const std::string& par, bool& result) { result = IfFunction(key, par); });
}

bool OrviCodeIf::IfFunction(const std::string& _key, const std::string& _par) {
    auto it = functions.find(_key);
    if (it == functions.end()) return false;
    // Cleared before each run, so a function that sets nothing counts as false, whatever the last
    // one left.
    ifResult = false;
    std::vector<std::string> args = Hux_UtilString::CutString(_par, ',').value_or(std::vector<std::string>{});
    Function fn = it->second;
    fn(*this, args);
    return ifResult;
}
