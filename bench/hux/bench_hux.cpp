// Story scripts: the interpreter against Lua 5.4 doing the same compile-and-run work per
// evaluation (luaL_loadstring + lua_pcall, variables set as globals and written ones read back).
// Prints both times and their ratio at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "hux/Hux_StringCode.h"
#include "platform/core/Log.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace {

// The seven story attributes, as the game binding keeps them.
constexpr std::array<const char*, 7> kNames = {"favor", "heart", "talent", "health", "gHeart", "gHot", "gCharm"};
constexpr std::array<float, 7> kStart = {4, 3, 9, 5, 2, 12, 6};

struct Script {
    const char* hux;
    const char* lua;           // same logic; & and | of the condition made explicit
    std::vector<int> used;     // attributes the script reads (set as Lua globals)
    // Each index here must also be in used: Lua globals outlive a run, so an attribute that was
    // not set first would be read back with the value an earlier script left.
    std::vector<int> written;  // attributes it may write (read back from Lua)
};

// Lua's "and" binds tighter than its "or", hence the parentheses in the second script: with the
// start values talent 9>=8 holds, then health 5>2, so it is true. A Lua "return" placed after the
// assignments sees the changed values; the last script keeps its condition in a local beforehand,
// as it changes both attributes the condition reads.
const std::vector<Script> kScripts = {
    {"if(favor>3&heart<5)", "return favor>3 and heart<5", {0, 1}, {}},
    {"if(favor>=10|talent>=8&health>2)", "return (favor>=10 or talent>=8) and health>2", {0, 2, 3}, {}},
    {"{favor=favor+1;heart=heart-2}", "favor=favor+1 heart=heart-2", {0, 1}, {0, 1}},
    {"if(gCharm>5){gHot=gHot+gCharm*2;gHeart=gHeart-1}",
     "if gCharm>5 then gHot=gHot+gCharm*2 gHeart=gHeart-1 end return gCharm>5",
     {4, 5, 6},
     {4, 5}},
    {"{talent=talent+(health-3)*2;health=health-1}", "talent=talent+(health-3)*2 health=health-1", {2, 3}, {2, 3}},
    {"if((favor>2&heart>1)|gHot>=20){favor=favor+5;heart=heart/2}",
     "if (favor>2 and heart>1) or gHot>=20 then favor=favor+5 heart=heart/2 end return (favor>2 and heart>1) or "
     "gHot>=20",
     {0, 1, 5},
     {0, 1}},
    {"{favor=favor+1.5;gCharm=gCharm*3%7;talent=talent-heart/4;gHot=gHot+1}",
     "favor=favor+1.5 gCharm=gCharm*3%7 talent=talent-heart/4 gHot=gHot+1",
     {0, 1, 2, 5, 6},
     {0, 2, 5, 6}},
    {"if(health>=3&gHeart<9){health=health-1;gHeart=gHeart+2;favor=favor+1}",
     "local c = health>=3 and gHeart<9 if c then health=health-1 gHeart=gHeart+2 favor=favor+1 end return c",
     {0, 3, 4},
     {0, 3, 4}},
};

// The two callbacks capture this, so a copied or moved HuxGame would still read and write the
// values of the first one.
struct HuxGame {
    Hux_StringCode code;
    std::array<float, 7> values = kStart;

    explicit HuxGame(bool trace) {
        code.Init();
        code.trace = trace;
        for (const char* n : kNames) code.variable.Register(n);
        // An unknown name leaves value as the caller passed it.
        code.variable.findVariable = [this](const std::string& name, float& value) {
            for (size_t i = 0; i < kNames.size(); ++i)
                if (name == kNames[i]) value = values[i];
        };
        code.variable.setVariable = [this](const std::string& name, float value) {
            // Results are rounded up to whole numbers: heart=heart/2 from 3 gives 1.5 and is
            // stored as 2.
            for (size_t i = 0; i < kNames.size(); ++i)
                if (name == kNames[i]) values[i] = std::ceil(value);
        };
    }
    bool Run(const Script& s) {
        // Starting afresh keeps each evaluation the same work; otherwise favor=favor+1 would climb
        // from pass to pass and conditions could change their outcome.
        values = kStart;
        return code.Analysis(s.hux).isTrue;
    }
};

// Owns the Lua state and closes it once, so it must not be copied. No Lua libraries are opened,
// because the scripts use only globals and operators.
struct LuaGame {
    lua_State* L = luaL_newstate();
    std::array<float, 7> values = kStart;
    ~LuaGame() { lua_close(L); }
    bool Run(const Script& s) {
        values = kStart;
        for (int i : s.used) {
            lua_pushnumber(L, values[i]);
            lua_setglobal(L, kNames[i]);
        }
        bool result = false;
        if (luaL_loadstring(L, s.lua) == LUA_OK && lua_pcall(L, 0, 1, 0) == LUA_OK) {
            // A script without a return still yields one value, since lua_pcall pads the missing
            // result with nil, which reads as false.
            result = lua_toboolean(L, -1);
        }
        // Drops the result, or the error message a failed load or call leaves, so the stack does
        // not grow over the iterations.
        lua_settop(L, 0);
        for (int i : s.written) {
            lua_getglobal(L, kNames[i]);
            // Rounds up as setVariable does, but only after the whole script, so later statements
            // in Lua still see the unrounded value.
            values[i] = std::ceil(static_cast<float>(lua_tonumber(L, -1)));
            lua_pop(L, 1);
        }
        return result;
    }
};

void BM_Hux(benchmark::State& state) {
    HuxGame game(false);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Run(kScripts[i]));
        // The scripts take turns, so the reported time is an average over all of them and not the
        // cost of one.
        if (++i == kScripts.size()) i = 0;
    }
}
BENCHMARK(BM_Hux);

void BM_Lua(benchmark::State& state) {
    LuaGame game;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Run(kScripts[i]));
        if (++i == kScripts.size()) i = 0;
    }
}
BENCHMARK(BM_Lua);

// With the trace lines built and logged (into a quiet capture, emptied as it goes).
void BM_HuxTraced(benchmark::State& state) {
    plat::LogCapture quiet;
    HuxGame game(true);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Run(kScripts[i]));
        if (++i == kScripts.size()) {
            i = 0;
            // Emptied once per round of scripts, inside the timed loop, so the captured lines
            // cannot pile up.
            quiet.Clear();
        }
    }
}
BENCHMARK(BM_HuxTraced);

// Both sides must agree before their times mean anything.
bool SameResults() {
    HuxGame hux(false);
    LuaGame lua;
    bool same = true;
    for (const auto& s : kScripts) {
        bool a = hux.Run(s), b = lua.Run(s);
        // Comparing floats exactly works because both sides round written values up to whole
        // numbers and start from the same kStart.
        if (a != b || hux.values != lua.values) {
            std::fprintf(stderr, "results differ for %s\n", s.hux);
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SameResults()) return 1;
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        // A benchmark filter may leave either one out; checking first keeps operator[] from adding
        // a zero time and dividing by it.
        if (t.count("BM_Hux") && t.count("BM_Lua")) {
            std::printf("per evaluation: interpreter %.0f ns, Lua compile+run %.0f ns, ratio interpreter/Lua %.3f\n",
                        t["BM_Hux"], t["BM_Lua"], t["BM_Hux"] / t["BM_Lua"]);
            if (t.count("BM_HuxTraced"))
                std::printf("with trace lines: %.0f ns, ratio to Lua %.3f\n", t["BM_HuxTraced"],
                            t["BM_HuxTraced"] / t["BM_Lua"]);
        }
    });
}
