/*
 * Runs short scripts through the interpreter and checks what comes out: the form and truth of the
 * result, variable writes, temporaries, error reports and callback calls. Game ties an interpreter
 * to recording callbacks; names have to be registered before the script that uses them runs. The
 * script table gives each row a new Game, while other tests keep one interpreter over several
 * scripts, because temporaries outlive a run. The last tests call the condition and statement
 * steps on their own and feed in very large scripts.
 */
#include "hux/Hux_StringCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace {

using Def = Hux_StringCodeDef;
using Values = std::vector<std::pair<std::string, float>>;

// An interpreter bound to a small game: registered variables backed by a table, the functions
// f and g (f is true in conditions and 10 in statements, g false and 2.5), and every report,
// write and call recorded.
struct Game {
    // The callbacks stored in code capture this, so a Game has to stay where it was built: a copy
    // or a move would leave them pointing at the old object.
    Hux_StringCode code;
    std::map<std::string, float> values;
    Values writes;
    std::vector<std::string> errors;
    std::vector<std::string> calls;
    int reads = 0;

    // Init comes first, then the names. Starting values go straight into the table and not through
    // setVariable, so writes holds nothing but what scripts wrote. Temporaries need no callback,
    // since the interpreter keeps their values itself.
    explicit Game(const Values& variables = {}, const Values& temps = {}) {
        code.Init();
        for (const auto& [name, value] : variables) {
            code.variable.Register(name);
            values[name] = value;
        }
        for (const auto& [name, value] : temps) code.temp.Register(name, value);
        code.function.Register("f");
        code.function.Register("g");
        // A name the table lacks reads as 0; the count test keeps operator[] from adding it to the
        // table.
        code.variable.findVariable = [this](const std::string& name, float& value) {
            ++reads;
            value = values.count(name) ? values[name] : 0;
        };
        code.variable.setVariable = [this](const std::string& name, float value) {
            writes.emplace_back(name, value);
            values[name] = value;
        };
        // Condition calls get the if: mark and statement calls the ex: mark, since the same name
        // can be called from both. args arrives with variables already replaced: f(a,2) with a =
        // 1.5 is recorded as if:f(1.5,2).
        code.function.ifFunction = [this](const std::string& name, const std::string& args, bool& result) {
            calls.push_back("if:" + name + "(" + args + ")");
            result = name == "f";
        };
        code.function.expressionFunction = [this](const std::string& name, const std::string& args, float& result) {
            calls.push_back("ex:" + name + "(" + args + ")");
            result = name == "f" ? 10.0f : 2.5f;
        };
        code.error.errorOutput = [this](const std::string& text) { errors.push_back(text); };
    }
};

// One script with the state before it and everything expected after it. Lists are compared whole,
// so an empty one states that no write, report or call happened.
struct ScriptCase {
    const char* script;
    Values variables;  // registered, with their starting values
    Values temps;      // temporaries before the run
    Def::AnalysisType type;
    bool isTrue;
    Values writes;                    // writer calls, in order
    // Laid over temps by name, so a temporary not listed here is expected to keep its starting
    // value.
    Values tempsAfter;                // temporaries expected after the run
    std::vector<std::string> errors;  // reports, in order
    std::vector<std::string> calls;   // callback calls, in order
};

const Values kX2 = {{"x", 2}};
const Values kX1 = {{"x", 1}};

// Rows stand alone, so their order does not matter. Two worked rows: {y=f(x+1)} is cut at the +,
// so f(x is one operand, reported and taken as 0, and the 0+1) left over is reported in turn,
// which leaves y at 0. In if(==1|true) the part ==1 is reported and counts as false, and the true
// after the | still makes the condition hold. A report thus does not by itself end the script.
const ScriptCase kScripts[] = {
    // The three forms, and what is not one of them.
    {"", {}, {}, Def::ERROR, false, {}, {}, {"字符串错误"}, {}},
    {"{x=1}", {{"x", 0}}, {}, Def::EXPRESSION, false, {{"x", 1}}, {}, {}, {}},
    {"if(x>1)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(x>1){x=0}", kX2, {}, Def::IF_EXPRESSION, true, {{"x", 0}}, {}, {}, {}},
    {"if(x>1){x=0}", kX1, {}, Def::IF_EXPRESSION, false, {}, {}, {}, {}},
    {" if ( x > 1 )\t{\n  x = 0 ;\n}\n", kX2, {}, Def::IF_EXPRESSION, true, {{"x", 0}}, {}, {}, {}},
    {"if(x>1)junk", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"{x=1}junk", {{"x", 0}}, {}, Def::EXPRESSION, false, {{"x", 1}}, {}, {}, {}},
    {"x>1", kX2, {}, Def::ERROR, false, {}, {}, {"基础格式错误"}, {}},
    {" \t\n", {}, {}, Def::ERROR, false, {}, {}, {"基础格式错误"}, {}},
    {"{x=1", {{"x", 0}}, {}, Def::ERROR, false, {}, {}, {"基础格式错误"}, {}},
    // The block's last '}' before its "){": no statement text to cut.
    {"if(x}){x=1", kX2, {}, Def::ERROR, false, {}, {}, {"基础格式错误"}, {}},
    {"if()", {}, {}, Def::IF, false, {}, {}, {}, {}},

    // Conditions: each comparison, booleans, left-to-right connectives, groups.
    {"if(x==2)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(x!=2)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(x>=2)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(x>2)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    // ">=" is found before ">": x against "=3" would be true.
    {"if(x>=3)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(x<=2)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(x<2)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(x<2.5)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(true==True)", {}, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(true!=false)", {}, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(true>false)", {}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(True)", {}, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(TRUE)", {}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(5)", {}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(x)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(true|false&false)", {}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if((true|false)&true)", {}, {}, Def::IF, true, {}, {}, {}, {}},
    {"if((x>1|y<3)&y>=5)", {{"x", 2}, {"y", 5}}, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(((x>1)))", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    {"if(x==t)", {{"x", 3}}, {{"t", 3}}, Def::IF, true, {}, {}, {}, {}},
    {"if(x==true)", {{"x", 3}}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(x>=abc)", kX2, {}, Def::IF, true, {}, {}, {}, {}},
    // The first operator found splits: x>1 is then an unreadable number, compared with a boolean.
    {"if(x>1==true)", kX2, {}, Def::IF, false, {}, {}, {}, {}},
    // Doubled connectives leave an empty word, which is false.
    {"if(x>1&&x>0)", kX2, {}, Def::IF, false, {}, {}, {}, {}},

    // Condition functions: only at the start of a token, arguments resolved.
    {"if(f(a,2)==true)", {{"a", 1.5f}}, {}, Def::IF, true, {}, {}, {}, {"if:f(1.5,2)"}},
    {"if(f(1)==true&g(t)==false)", {}, {{"t", 4}}, Def::IF, true, {}, {}, {}, {"if:f(1)", "if:g(4)"}},
    {"if(f(1,abc)==true)",
     {},
     {},
     Def::IF,
     true,
     {},
     {},
     {"abc 解析错误，不是一个自定义变量，注册变量或者浮点型数据"},
     {"if:f(1,abc)"}},
    {"if(true==f(1))", {}, {}, Def::IF, false, {}, {}, {}, {}},
    {"if(h(1)==true)", {}, {}, Def::IF, false, {}, {}, {"==true 解析错误"}, {}},
    {"if(f(1)x==1)", {}, {}, Def::IF, false, {}, {}, {"f(1)x 解析错误"}, {}},

    // Malformed conditions: parentheses, empty operands.
    {"if((x>1)", kX2, {}, Def::IF, false, {}, {}, {"if语句格式错误：括号不匹配"}, {}},
    {"if(x>1))", kX2, {}, Def::IF, false, {}, {}, {"if语句格式错误：括号不匹配"}, {}},
    {"if()x>1()", kX2, {}, Def::IF, false, {}, {}, {"if语句格式错误：括号不匹配"}, {}},
    // Balanced as written, unbalanced once the call took its '(': reported, not looped on.
    {"if(f((1))==true)", {}, {}, Def::IF, false, {}, {}, {"==true 解析错误", "if语句格式错误：括号不匹配"}, {}},
    {"if(x>)", kX2, {}, Def::IF, false, {}, {}, {"x> 解析错误"}, {}},
    {"if(==1|true)", {}, {}, Def::IF, true, {}, {}, {"==1 解析错误"}, {}},

    // Statements: arithmetic, precedence, 7-digit intermediate texts.
    {"{x=x+1}", kX1, {}, Def::EXPRESSION, false, {{"x", 2}}, {}, {}, {}},
    {"{y=(1+2)*3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 9}}, {}, {}},
    {"{y=1+2*3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 7}}, {}, {}},
    {"{y=10-4-3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 3}}, {}, {}},
    {"{y=12/3/2}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 2}}, {}, {}},
    {"{y=-(2)}", {}, {}, Def::EXPRESSION, false, {}, {{"y", -2}}, {}, {}},
    {"{y=-2*3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", -6}}, {}, {}},
    {"{y=2*-3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", -6}}, {}, {}},
    {"{y=5--3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 8}}, {}, {}},
    {"{y=-(-2)}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 2}}, {}, {}},
    {"{y=5/0}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {}, {}},
    {"{y=7/0+1}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 1}}, {}, {}},
    {"{y=7%3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 1}}, {}, {}},
    {"{y=-7%3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", -1}}, {}, {}},
    // % binds like * and /: (10-7)%3 would be 0.
    {"{y=10-7%3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 9}}, {}, {}},
    {"{y=7.5%2}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 1.5f}}, {}, {}},
    {"{y=1/3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0.3333333f}}, {}, {}},
    // Rounded at each step: 0.3333333*3, not 1.
    {"{y=1/3*3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0.9999999f}}, {}, {}},
    {"{y=x/3}", {{"x", 2}}, {}, Def::EXPRESSION, false, {}, {{"y", 0.6666667f}}, {}, {}},
    // Intermediate numbers never take an exponent form.
    {"{y=20000000*2+1}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 40000000}}, {}, {}},
    {"{y=1/1000000+1}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 1.000001f}}, {}, {}},
    {"{a=1;b=2;;c=a+b}", {}, {}, Def::EXPRESSION, false, {}, {{"a", 1}, {"b", 2}, {"c", 3}}, {}, {}},
    {"{hello}", {}, {}, Def::EXPRESSION, false, {}, {}, {}, {}},
    // A registered variable comes before a temporary of the same name.
    {"{x=5}", kX1, {{"x", 7}}, Def::EXPRESSION, false, {{"x", 5}}, {{"x", 7}}, {}, {}},
    {"{t=t*2}", {}, {{"t", 4}}, Def::EXPRESSION, false, {}, {{"t", 8}}, {}, {}},

    // Statement functions.
    {"{f(1,x)}", {{"x", 1.5f}}, {}, Def::EXPRESSION, false, {}, {}, {}, {"ex:f(1,1.5)"}},
    {"{f()}", {}, {}, Def::EXPRESSION, false, {}, {}, {}, {"ex:f()"}},
    {"{h(1)}", {}, {}, Def::EXPRESSION, false, {}, {}, {"h 不是一个已经注册的方法"}, {}},
    {"{f(1)x}", {}, {}, Def::EXPRESSION, false, {}, {}, {"f(1)x 解析错误"}, {}},
    {"{y=f(2)+1}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 11}}, {}, {"ex:f(2)"}},
    {"{y=g(x)*2}", {{"x", 1}}, {}, Def::EXPRESSION, false, {}, {{"y", 5}}, {}, {"ex:g(1)"}},
    {"{y=f}",
     {},
     {},
     Def::EXPRESSION,
     false,
     {},
     {{"y", 0}},
     {"f 解析错误，不是一个注册方法，自定义变量，注册变量或者浮点型数据"},
     {}},
    {"{y=abc+1}",
     {},
     {},
     Def::EXPRESSION,
     false,
     {},
     {{"y", 1}},
     {"abc 解析错误，不是一个注册方法，自定义变量，注册变量或者浮点型数据"},
     {}},
    {"{f(1,abc)}",
     {},
     {},
     Def::EXPRESSION,
     false,
     {},
     {},
     {"abc 解析错误，不是一个自定义变量，注册变量或者浮点型数据"},
     {"ex:f(1,abc)"}},
    // An operator inside a call's parentheses ends the operand.
    {"{y=f(x+1)}",
     {{"x", 1}},
     {},
     Def::EXPRESSION,
     false,
     {},
     {{"y", 0}},
     {"f(x 解析错误，不是一个注册方法，自定义变量，注册变量或者浮点型数据", "0+1) 解析错误"},
     {}},

    // Malformed statements: each reported, with a defined value.
    {"{y=(1+2}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {"(1+2 解析错误"}, {}},
    {"{y=1+2)}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {"1+2) 解析错误"}, {}},
    {"{y=)1+2(}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {")1+2( 解析错误"}, {}},
    {"{y=()}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {" 解析错误"}, {}},
    {"{y=}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {"y= 解析错误"}, {}},
    {"{x=}", kX2, {}, Def::EXPRESSION, false, {}, {}, {"x= 解析错误"}, {}},
    {"{=5}", {}, {}, Def::EXPRESSION, false, {}, {}, {"=5 解析错误"}, {}},
    {"{y=+3}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 3}}, {"+3 解析错误"}, {}},
    {"{y=*2}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {"*2 解析错误"}, {}},
    {"{y=3-}", {}, {}, Def::EXPRESSION, false, {}, {{"y", 0}}, {"3- 解析错误"}, {}},
    {"{x=5%0}", kX2, {}, Def::EXPRESSION, false, {{"x", 0}}, {}, {"5%0 解析错误"}, {}},
    {"{x=300000000000000000000000000000000000000*2}",
     kX2,
     {},
     Def::EXPRESSION,
     false,
     {{"x", 0}},
     {},
     {"300000000000000000000000000000000000000*2 解析错误"},
     {}},
};

TEST(Hux_StringCodeTest, ScriptTable) {
    plat::LogCapture quiet;
    for (const auto& c : kScripts) {
        SCOPED_TRACE(std::string("script: ") + c.script);
        Game game(c.variables, c.temps);
        auto result = game.code.Analysis(c.script);
        EXPECT_EQ(result.type, c.type);
        EXPECT_EQ(result.isTrue, c.isTrue);
        EXPECT_EQ(game.writes, c.writes);
        EXPECT_EQ(game.errors, c.errors);
        EXPECT_EQ(game.calls, c.calls);
        // Both iterators have to come from one container, so this needs GetTemp() to return its
        // registry by reference.
        Values temps(game.code.temp.GetTemp().begin(), game.code.temp.GetTemp().end());
        Values expectedTemps = c.temps;
        // Merges the two lists: {t=t*2} starts with t = 4 and lists t = 8, so t is replaced;
        // {y=1+2*3} starts with none, so y = 7 is added.
        for (const auto& [name, value] : c.tempsAfter) {
            bool replaced = false;
            for (auto& t : expectedTemps)
                if (t.first == name) t.second = value, replaced = true;
            if (!replaced) expectedTemps.emplace_back(name, value);
        }
        // Only the expected side is sorted, so the registry itself has to list temporaries by
        // name.
        std::sort(expectedTemps.begin(), expectedTemps.end());
        EXPECT_EQ(temps, expectedTemps);
        // A remainder by zero or a product beyond the float range must not hand NaN or infinity to
        // the game; {x=5%0} writes 0.
        for (const auto& w : game.writes) EXPECT_TRUE(std::isfinite(w.second));
    }
}

TEST(Hux_StringCodeTest, AssignmentReadsOnceAndTemporariesOutliveTheScript) {
    plat::LogCapture quiet;
    Game game({{"x", 1}});
    game.code.Analysis("{x=x+1}");
    EXPECT_EQ(game.reads, 1);
    EXPECT_EQ(game.writes, (Values{{"x", 2}}));

    // A new name becomes a temporary 0, then takes the value, and a later script reads it.
    game.code.Analysis("{n=n+1}");
    EXPECT_EQ(game.code.temp.GetTemp("n"), 1);
    // n is 1 from the script before, so the condition holds and the block raises it to 2.
    auto result = game.code.Analysis("if(n==1){n=n+1}");
    EXPECT_TRUE(result.isTrue);
    EXPECT_EQ(game.code.temp.GetTemp("n"), 2);
}

TEST(Hux_StringCodeTest, WithoutCallbacksValuesAreZeroAndNothingIsCalled) {
    plat::LogCapture quiet;
    Hux_StringCode code;
    code.Init();
    code.variable.Register("x");
    code.function.Register("f");
    EXPECT_TRUE(code.Analysis("if(x==0)").isTrue);
    EXPECT_FALSE(code.Analysis("if(f(1)==true)").isTrue);
    EXPECT_TRUE(code.Analysis("if(f(1)==false)").isTrue);
    code.Analysis("{x=3;y=f(1)+2;f(2);zz(1)}");  // no writer, no sink: nothing to observe but no fault
    // f(1) counts as 0 without its callback, so y is 0+2; the unknown zz(1) later in the script
    // does not undo it.
    EXPECT_EQ(code.temp.GetTemp("y"), 2);
    // x is registered, so x=3 was meant for the unset writer and did not create a temporary.
    EXPECT_FALSE(code.temp.IsTemp("x"));
}

TEST(Hux_StringCodeTest, RegistriesKeepOneEntryPerName) {
    plat::LogCapture capture;
    Hux_StringCode code;
    code.Init();
    code.variable.Register("a");
    code.variable.Register("b");
    // The second a is refused with a log line; the list keeps its order and a single entry, so one
    // Delete is enough to remove the name.
    code.variable.Register("a");
    EXPECT_EQ(code.variable.variableList, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(capture.Contains("Hux_StringCodeVariable : VariableList key already registered !"));
    code.variable.Delete("a");
    EXPECT_FALSE(code.variable.IsVariable("a"));
    EXPECT_TRUE(code.variable.IsVariable("b"));

    code.function.Register("f");
    code.function.Register("f");
    EXPECT_EQ(code.function.functionList.size(), 1u);
    EXPECT_TRUE(capture.Contains("Hux_StringCodeFunction : Function key already registered !"));
    code.function.Delelet("f");
    EXPECT_FALSE(code.function.IsFunction("f"));

    code.temp.Register("t", 1);
    code.temp.Register("t", 5);    // an existing value stays
    code.temp.ChangeTemp("u", 3);  // only existing temporaries change
    EXPECT_EQ(code.temp.GetTemp("t"), 1);
    EXPECT_FALSE(code.temp.IsTemp("u"));
    // An unknown temporary also reads as 0, so IsTemp is what tells it from one that holds 0.
    EXPECT_EQ(code.temp.GetTemp("u"), 0);

    // f was deleted above; with it back, all three registries hold an entry (b, f and t) and Clear
    // has something to empty in each.
    code.function.Register("f");
    code.Clear();
    EXPECT_TRUE(code.variable.variableList.empty());
    EXPECT_TRUE(code.function.functionList.empty());
    EXPECT_TRUE(code.temp.GetTemp().empty());
}

TEST(Hux_StringCodeTest, TraceLinesReachTheLog) {
    plat::LogCapture capture;
    Game game(kX2);
    // x is 2, so x>1 holds and y becomes (2+1)*2, the 6 in the last expected line. The loop checks
    // that each line is there, not the order they came in.
    game.code.Analysis("if(x>1){y=(x+1)*2}");
    for (const char* line :
         {"Hux_StringCode : if(x>1){y=(x+1)*2}", "Hux_StringCode : IF_EXPRESSION", "Hux_StringCodeAnalysisIf : x>1",
          "Hux_StringCodeAnalysisIf 1 : True", "Hux_StringCodeAnalysisIf : operation  >",
          "Hux_StringCodeAnalysisIf : left  x", "Hux_StringCodeAnalysisIf : right  1",
          "Hux_StringCodeAnalysisExpression : y=(x+1)*2", "Hux_StringCodeAnalysisExpression : left = y",
          "Hux_StringCodeAnalysisExpression : right = (x+1)*2", "Hux_StringCodeAnalysisExpression : result = 6"})
        EXPECT_TRUE(capture.Contains(line)) << line;

    capture.Clear();
    game.code.trace = false;
    game.code.Analysis("if(x>1){y=1}");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(Hux_StringCodeTest, ScriptsRunFromCallbacksStopAtTheDepthLimit) {
    plat::LogCapture quiet;
    Game game;
    int runs = 0;
    // Replaces the recording callback of Game, so calls stays empty here. Each run starts the same
    // script again from inside the interpreter, so runs counts the depth reached.
    game.code.function.expressionFunction = [&](const std::string&, const std::string&, float& result) {
        ++runs;
        game.code.Analysis("{f(1)}");
        result = 0;
    };
    game.code.Analysis("{f(1)}");
    // With a limit of 3, say, the outer script and two nested ones would each call f, and the
    // Analysis made inside the third call would be refused with one report. The refused script
    // does not call f, so runs equals the limit, and the scripts around it then finish without
    // further reports.
    EXPECT_EQ(runs, Hux_StringCode::MAX_DEPTH);
    EXPECT_EQ(game.errors, std::vector<std::string>{"字符串错误"});
}

TEST(Hux_StringCodeTest, StepsAreUsableOnTheirOwn) {
    plat::LogCapture quiet;
    Game game({{"x", 2}, {"y", 5}});
    auto& cond = game.code.analysisIf;
    // Comparisons become True or False, and connectives and parentheses stay: 2>1 is True, 5<3
    // False, 5>=5 True.
    EXPECT_EQ(cond.Analysis1("(x>1|y<3)&y>=5"), "(True|False)&True");
    // Groups are folded here, True|False to True, while connectives outside parentheses are left
    // for a later step.
    EXPECT_EQ(cond.Analysis2("(True|False)&True"), "True&True");
    // An unmatched parenthesis gives False for the whole condition.
    EXPECT_EQ(cond.Analysis2("True)"), "False");
    // The two-character <= has to be found before <, or the right side would be =y.
    auto s = cond.CreateIfStruct("x<=y");
    EXPECT_EQ(s.operation, "<=");
    EXPECT_EQ(s.left, "x");
    EXPECT_EQ(s.right, "y");
    EXPECT_EQ(cond.CreateIfStruct("True").operation, "bool");
    // Text that is neither a boolean nor a readable number still counts as FLOAT; a call with text
    // after its parenthesis is NULL_.
    EXPECT_EQ(cond.GetResultStruct("abc").type, Hux_StringCodeAnalysisIf::FLOAT);
    EXPECT_EQ(cond.GetResultStruct("false").type, Hux_StringCodeAnalysisIf::BOOL);
    EXPECT_EQ(cond.GetResultStruct("f(1)z").type, Hux_StringCodeAnalysisIf::NULL_);
    // Arguments are resolved one by one: x becomes 2, a number passes through, and the unknown abc
    // stays as written.
    EXPECT_EQ(cond.AnalysisPar("x,2,abc"), "2,2,abc");

    auto& ex = game.code.expression;
    // Names become values first, with parentheses and operators untouched. Analysis3 then works
    // out the groups, 1+1 = 2 and 5-2 = 3, and leaves 2*3. Analysis4 takes flat text, where 3*4 =
    // 12 comes before 2+12-1 = 13.
    EXPECT_EQ(ex.Analysis2("x*(y-1)"), "2*(5-1)");
    EXPECT_EQ(ex.Analysis3("2*(5-(1+1))"), "2*3");
    EXPECT_EQ(ex.Analysis4("2+3*4-1"), "13");
    EXPECT_EQ(ex.Analysis4("1/3"), "0.3333333");
    EXPECT_EQ(ex.AnalysisPar("x,1.50,q"), "2,1.50,q");
}

// Outside text of any size: every step is linear, so deep nesting and long lists finish.
TEST(Hux_StringCodeTest, LongAndDeeplyNestedScriptsFinish) {
    Game game(kX2);
    game.code.trace = false;
    // A step that called itself once per parenthesis would need 200000 nested calls here, which
    // can exhaust the stack.
    const size_t depth = 200000;
    std::string cond = "if(" + std::string(depth, '(') + "x>1" + std::string(depth, ')') +
                       "){y=" + std::string(depth, '(') + "x+1" + std::string(depth, ')') + "}";
    auto result = game.code.Analysis(cond);
    EXPECT_EQ(result.type, Def::IF_EXPRESSION);
    EXPECT_TRUE(result.isTrue);
    EXPECT_EQ(game.code.temp.GetTemp("y"), 3);

    std::string statements = "{";
    // y is still 3 from the first script, so 50000 additions end at 50003; each pass also makes
    // one call of f.
    for (int i = 0; i < 50000; ++i) statements += "y=y+1;f(x,y);";
    statements += "}";
    game.code.Analysis(statements);
    EXPECT_EQ(game.code.temp.GetTemp("y"), 50003);
    EXPECT_EQ(game.calls.size(), 50000u);

    // The missing parentheses are reported once, not once per level, and y is set to 0 over its
    // old 50003. The error count also covers the two scripts before, which reported nothing.
    std::string unbalanced = "{y=" + std::string(depth, '(') + "1}";
    game.code.Analysis(unbalanced);
    EXPECT_EQ(game.code.temp.GetTemp("y"), 0);
    EXPECT_EQ(game.errors.size(), 1u);
}

}  // namespace
