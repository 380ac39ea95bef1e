/*
 * Runs small scripts through the shared string interpreter and checks what they do to an open
 * game. Names in a script are read and written through the game's OrviCodeVariable, which works on
 * data->plotCopy, while calls go to the function tables of OrviCodeExpression and OrviCodeIf. The
 * fixture's Open supplies the game root, and it has to come before a script that is meant to
 * change plot values. Interpreter errors are collected in the fixture, so a test can expect none
 * or an exact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "hux/Hux_StringCode.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviCode.h"
#include "orvi/core/OrviCodeExpression.h"
#include "orvi/core/OrviCodeIf.h"
#include "orvi/core/OrviCodeVariable.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/data/OrviDataRole.h"
#include "tests/orvi/core/OrviRootFixture.h"

namespace {

class OrviCodeBindings : public orvitest::OrviRootFixture {
protected:
    void SetUp() override {
        OrviRootFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the lines below would go on with a shell that may not be set up.
        if (HasFatalFailure()) return;
        Kelvaro::stringCode->trace = false;
        // The callback captures this and writes to a member, so it is valid only as long as the
        // fixture lives.
        Kelvaro::stringCode->error.errorOutput = [this](const std::string& text) { errors.push_back(text); };
    }
    Hux_StringCode& hux() { return *Kelvaro::stringCode; }
    std::vector<std::string> errors;
};

TEST_F(OrviCodeBindings, ScriptsReadAndWriteThePlotCopyRoundingUp) {
    struct Case {
        const char* script;
        // A pointer to member lets one loop set and check a different field for each script.
        int OrviDataPlotCopy::*field;
        int before;
        int after;
    };
    const Case cases[] = {
        {"{favor=favor+1.1}", &OrviDataPlotCopy::favor, 1, 3},     // 2.1 -> 3
        {"{heart=-1.5}", &OrviDataPlotCopy::heart, 4, -1},         // toward +infinity
        {"{talent=talent+1.5}", &OrviDataPlotCopy::talent, 1, 3},  // 2.5 -> 3
        {"{health=health*2}", &OrviDataPlotCopy::health, 7, 14},
        {"{gHeart=gHeart-3}", &OrviDataPlotCopy::gHeart, 2, -1},
        {"{gHot=0.0001}", &OrviDataPlotCopy::gHot, 5, 1},
        {"{gCharm=gCharm}", &OrviDataPlotCopy::gCharm, 9, 9},
    };
    Orvi& root = Open();
    OrviDataPlotCopy& copy = *root.data->plotCopy;
    for (const Case& c : cases) {
        // Set directly, not by script, so the starting value does not depend on the code under
        // test.
        copy.*c.field = c.before;
        hux().Analysis(c.script);
        EXPECT_EQ(copy.*c.field, c.after) << c.script;
    }
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(OrviCodeBindings, ConditionsReadThePlotCopyNotTheRole) {
    Orvi& root = Open();
    root.data->plotCopy->health = 5;
    // The role holds 0, so the condition health>=5 can be true only if it reads the copy.
    ASSERT_EQ(root.data->role->health, 0);
    auto r = hux().Analysis("if(health>=5){favor=favor+1}");
    EXPECT_TRUE(r.isTrue);
    EXPECT_EQ(root.data->plotCopy->favor, 1);
    EXPECT_EQ(root.data->role->favor, 0);
    root.data->plotCopy->health = 4;
    EXPECT_FALSE(hux().Analysis("if(health>=5)").isTrue);
}

TEST_F(OrviCodeBindings, OtherNamesReadZeroAndChangeNothing) {
    Orvi& root = Open();
    OrviDataPlotCopy& copy = *root.data->plotCopy;
    copy.favor = 3;
    OrviCodeVariable& variable = *root.code->variable;
    EXPECT_EQ(variable.GetVariable("mood"), 0.0f);
    EXPECT_EQ(variable.GetVariable("Favor"), 0.0f);  // names are case-sensitive
    variable.SetVariable("mood", 8);
    // Writing an unknown name must not register it with the interpreter either.
    EXPECT_FALSE(hux().variable.IsVariable("mood"));
    EXPECT_EQ(copy.favor, 3);
    // A script's own name is a temporary, never a plot value.
    hux().Analysis("{mood=favor+1;favor=mood}");
    EXPECT_EQ(copy.favor, 4);
    EXPECT_EQ(variable.GetVariable("favor"), 4.0f);
}

TEST_F(OrviCodeBindings, WritesOutsideTheIntRangeClampAndNaNIsIgnored) {
    Orvi& root = Open();
    OrviDataPlotCopy& copy = *root.data->plotCopy;
    OrviCodeVariable& variable = *root.code->variable;
    copy.favor = 6;
    variable.SetVariable("favor", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(copy.favor, 6);
    variable.SetVariable("favor", 1e20f);
    EXPECT_EQ(copy.favor, std::numeric_limits<int>::max());
    variable.SetVariable("favor", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(copy.favor, std::numeric_limits<int>::min());
    // Floats just below 2^31 are 128 apart, so the largest int, 2147483647, has no float of its
    // own and rounds up to 2^31. A check that lets values up to float(max) through would convert
    // 2^31, which is undefined; it has to clamp. The next value down, 2147483520, is 2^31 - 128
    // and converts exactly.
    variable.SetVariable("favor", 2147483648.0f);  // 2^31: one past the int range
    EXPECT_EQ(copy.favor, std::numeric_limits<int>::max());
    variable.SetVariable("favor", 2147483520.0f);  // the float below it fits
    EXPECT_EQ(copy.favor, 2147483520);
}

TEST_F(OrviCodeBindings, FunctionCallsFindNoFunctions) {
    Orvi& root = Open();
    // The assignment ahead of the unknown call still takes effect, and the call adds a single
    // error.
    hux().Analysis("{favor=1;gift(2,3)}");
    EXPECT_EQ(root.data->plotCopy->favor, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "gift 不是一个已经注册的方法");
    // Even a name the registry knows: the game's callbacks find no function.
    hux().function.Register("gift");
    EXPECT_FALSE(hux().Analysis("if(gift(1)==true)").isTrue);
    // A function that is not found counts as 0, so this gives 0 + 1 = 1.
    hux().Analysis("{favor=gift(1)+1}");
    EXPECT_EQ(root.data->plotCopy->favor, 1);
    EXPECT_EQ(root.code->expression->ExpressionFunction("gift", "1,2"), 0.0f);
    EXPECT_FALSE(root.code->ifFun->IfFunction("gift", "1"));
}

TEST_F(OrviCodeBindings, ADeclaredFunctionGetsItsArgumentsSplitAndResultReset) {
    Orvi& root = Open();
    OrviCodeExpression& expression = *root.code->expression;
    std::vector<std::string> seen;
    expression.functions["sum"] = [&seen](OrviCodeExpression& self, const std::vector<std::string>& args) {
        seen = args;
        self.expressionResult += static_cast<float>(args.size());
    };
    // A leftover from an earlier call. The function adds to the result, so without a reset the
    // next line would get 43 instead of 3.
    expression.expressionResult = 40;
    // The empty text between the two commas counts as an argument, which makes three.
    EXPECT_EQ(expression.ExpressionFunction("sum", "a,,b"), 3.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(expression.ExpressionFunction("sum", ""), 0.0f);  // no text, no list

    OrviCodeIf& ifFun = *root.code->ifFun;
    ifFun.functions["any"] = [](OrviCodeIf& self, const std::vector<std::string>& args) {
        self.ifResult = !args.empty();
    };
    ifFun.ifResult = true;
    EXPECT_TRUE(ifFun.IfFunction("any", "x"));
    EXPECT_FALSE(ifFun.IfFunction("any", ""));
}

TEST_F(OrviCodeBindings, ASecondGameBuildWorksOnItsOwnPlotCopy) {
    Orvi& first = Open();
    hux().Analysis("{favor=2}");
    EXPECT_EQ(first.data->plotCopy->favor, 2);

    // Leaving for the login scene destroys the first root, so `first` must not be used after this
    // line.
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    // The first game is gone: its bindings are silent, nothing dangles.
    hux().Analysis("{favor=favor+5}");
    // With no game open the name reads as 0 and the write above has left nothing behind.
    EXPECT_TRUE(hux().Analysis("if(favor==0)").isTrue);

    Orvi& second = Open();
    ASSERT_NE(&second, nullptr);
    // The new game starts from its own copy, without the 2 written in the first one.
    EXPECT_EQ(second.data->plotCopy->favor, 0);
    hux().Analysis("{favor=favor+1.2}");
    EXPECT_EQ(second.data->plotCopy->favor, 2);
    EXPECT_TRUE(hux().Analysis("if(favor==2)").isTrue);
    for (const char* name : OrviCodeVariable::NAMES) EXPECT_TRUE(hux().variable.IsVariable(name)) << name;
}

}  // namespace
