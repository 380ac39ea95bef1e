// Scripts against a small game: registered variables and functions, every callback set.
// The first byte picks the entry point and whether trace lines are built.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "hux/Hux_StringCode.h"
#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"

namespace {

// Runs fuzz bytes as script text against one interpreter kept for the whole process, whose
// callbacks read and write a map of variable values. For each non-empty input the entry point
// resets that map and clears the interpreter's temp state, then picks a parser by the low bits of
// the first byte. Traps turn broken rules, such as a non-finite value or an empty error text, into
// crashes the fuzzer records.
struct Game {
    Hux_StringCode code;
    std::map<std::string, float> values;

    Game() {
        code.Init();
        for (const char* name : {"x", "y", "favor", "heart", "true"}) code.variable.Register(name);
        for (const char* name : {"f", "g", "add"}) code.function.Register(name);
        code.variable.findVariable = [this](const std::string& name, float& value) {
            auto it = values.find(name);
            value = it == values.end() ? 0.0f : it->second;
        };
        code.variable.setVariable = [this](const std::string& name, float value) {
            // Values reaching the game are always numbers.
            if (!std::isfinite(value)) __builtin_trap();
            values[name] = value;
        };
        code.function.ifFunction = [](const std::string& name, const std::string& args, bool& result) {
            // The name and argument lengths decide, so input can reach both outcomes: f with one
            // character gives 2 and false, with two gives 3 and true.
            result = name.size() + args.size() > 2;
        };
        code.function.expressionFunction = [this](const std::string& name, const std::string& args, float& result) {
            // One function runs its argument text as a script, so nested runs are reached too.
            if (name == "g") code.Analysis(args);
            // The 1e30 factor puts overflow within easy reach: the product of two such nonzero
            // results is more than a float holds, which exercises the finite check in setVariable.
            result = static_cast<float>(args.size()) * (name == "add" ? 1e30f : 1.5f);
        };
        code.error.errorOutput = [](const std::string& text) {
            if (text.empty()) __builtin_trap();
        };
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    static plat::LogCapture quiet;
    if (size == 0) return 0;
    uint8_t mode = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    game.values = {{"x", 2}, {"y", 5}, {"favor", 1}, {"heart", -3}};
    game.code.temp.Clear();
    game.code.trace = mode & 0x80;
    // Modes 5 to 7 fall to the default, so three of the eight values run a whole script; 0x85 does
    // so with trace on.
    switch (mode & 7) {
        case 0:
            game.code.analysisIf.Analysis(text);
            break;
        case 1:
            game.code.expression.Analysis(text);
            break;
        case 2:
            game.code.expression.Analysis4(text);
            break;
        case 3:
            game.code.analysisIf.Analysis2(game.code.analysisIf.Analysis1(text));
            break;
        case 4: {
            Hux_UtilString::CutStringToInt(text, ',');
            Hux_UtilString::CutStringToFloat(text, ';');
            Hux_UtilString::GetRichTextColor(text);
            Hux_UtilString::DelRichTextColor(text);
            break;
        }
        default: {
            auto result = game.code.Analysis(text);
            if (result.type < Hux_StringCodeDef::ERROR || result.type > Hux_StringCodeDef::EXPRESSION) __builtin_trap();
            break;
        }
    }
    // The capture is static, so clearing it keeps log text from piling up across inputs.
    quiet.Clear();
    return 0;
}
