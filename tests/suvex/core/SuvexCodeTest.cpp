/*
 * Runs short scripts through the Hux_StringCode interpreter and checks what the Suvex bindings
 * make of them. Scripts in braces assign variables or call functions, while those starting with if
 * yield a truth value. The bindings work on the model's roleCopy, so the tests look there for
 * results and check that role and the real bag stay as they were. The fixture sets up the
 * interpreter first, then the tables, the model and finally the bindings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

#include "hux/Hux_StringCode.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCode.h"
#include "suvex/core/SuvexCodeExpression.h"
#include "suvex/core/SuvexCodeIf.h"
#include "suvex/core/SuvexCodeVariable.h"
#include "suvex/data/SuvexData.h"
#include "tests/suvex/SuvexConfigEnv.h"

namespace {

using nlohmann::json;

// A Suvex root with its model and bindings on a fresh interpreter.
class SuvexCodeBindings : public ::testing::Test {
protected:
    // SuvexCode is given only the root, so the global interpreter pointer is set before the
    // bindings are built. The table holds a single item, 5001 of type 3, which makes 77 in the
    // tests an item without a row.
    void SetUp() override {
        Kelvaro::stringCode = &hux;
        hux.Init();
        hux.trace = false;
        hux.error.errorOutput = [this](const std::string& text) { errors.push_back(text); };
        env.PutTable("itemInfo", json::array({{{"id", 5001}, {"type", 3}}}));
        env.config->suvex->Analytical();
        root = holder.AddComponent<Suvex>();
        root->data = std::make_unique<SuvexData>();
        root->data->Init();
        root->code = std::make_unique<SuvexCode>(plat::RefOf(root));
        root->code->Init();
    }
    // The interpreter is a member of the fixture, so the global pointer must not outlast it.
    void TearDown() override { Kelvaro::stringCode = nullptr; }
    // Goes through root, so it can't be used once a test has destroyed the component.
    SuvexDataRoleCopy& copy() { return *root->data->roleCopy; }
    bool If(const std::string& script) { return hux.Analysis(script).isTrue; }
    // Keeps the list order and entries with count 0, so a comparison also shows duplicate or
    // left-over entries.
    std::vector<std::pair<int, int>> Bag() {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : copy().equipList) out.emplace_back(item.ID, item.count);
        return out;
    }

    plat::LogCapture log;
    suvextest::SuvexConfigEnv env;
    Hux_StringCode hux;
    // Owns the component that root points to. Members are destroyed in reverse order, so the
    // holder goes before the interpreter and the config env.
    plat::Object holder{"suvex"};
    Suvex* root = nullptr;
    std::vector<std::string> errors;
};

TEST_F(SuvexCodeBindings, VariablesReadAndWriteTheCopyRoundingUp) {
    struct Case {
        const char* script;
        int SuvexDataRoleCopy::*field;
        int before;
        int after;
    };
    // Results go up to the next whole number: 110.5 gives 111, 99.5 gives 100, 2.1 gives 3 and
    // -2.7 gives -2. Rounding to nearest would fail on 2.1, and rounding away from zero on -2.7.
    // The power case, 2 - 3 = -1, shows that values are not held at zero.
    const Case cases[] = {
        {"{money=money+10.5}", &SuvexDataRoleCopy::myMoney, 100, 111},
        {"{money=money-0.5}", &SuvexDataRoleCopy::myMoney, 100, 100},
        {"{heart=-2.7}", &SuvexDataRoleCopy::myHeart, 4, -2},
        {"{health=health*2}", &SuvexDataRoleCopy::myHealth, 7, 14},
        {"{talent=talent+2.1}", &SuvexDataRoleCopy::myTalent, 0, 3},
        {"{power=power-3}", &SuvexDataRoleCopy::myPower, 2, -1},
        {"{hot=hot+1}", &SuvexDataRoleCopy::girlHot, 1, 2},
        {"{charm=charm+1}", &SuvexDataRoleCopy::girlCharm, 1, 2},
        {"{theart=theart+1}", &SuvexDataRoleCopy::girlHeart, 1, 2},
        {"{favor=favor+1}", &SuvexDataRoleCopy::girlFavor, 1, 2},
    };
    for (const Case& c : cases) {
        copy().*c.field = c.before;
        hux.Analysis(c.script);
        EXPECT_EQ(copy().*c.field, c.after) << c.script;
    }
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(root->data->role->myMoney, 0);  // the role itself is not touched
    SuvexCodeVariable& variable = *root->code->variable;
    // A name outside the table above reads as 0.
    EXPECT_EQ(variable.GetVariable("diamond"), 0.0f);
    // NaN has no int value, so the write must be skipped. The 100 is left over from the second
    // money case, 100 - 0.5 rounded up.
    variable.SetVariable("money", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(copy().myMoney, 100);
}

TEST_F(SuvexCodeBindings, ItemFunctionsWorkOnTheCopysBag) {
    hux.Analysis("{AddItem(5001,2)}");
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{5001, 2}}));
    EXPECT_EQ(copy().equipList[0].type, 3);  // from the item row
    // A second add of the same id raises the count of its entry, 2 + 2 = 4, while a new id is
    // appended.
    hux.Analysis("{AddItem(5001,2)}");
    hux.Analysis("{AddItem(77,1)}");
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{5001, 4}, {77, 1}}));
    EXPECT_EQ(copy().equipList[1].type, 0);  // no row
    EXPECT_TRUE(If("if(HaveItem(5001,4)==true)"));
    EXPECT_FALSE(If("if(HaveItem(5001,5)==true)"));
    // Using 10 of 4 stops at 0 instead of going to -6, and the emptied entry stays in the list.
    hux.Analysis("{UseItem(5001,10)}");
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{5001, 0}, {77, 1}}));
    EXPECT_FALSE(If("if(HaveItem(5001,1)==true)"));
    // Too few or malformed arguments change nothing.
    hux.Analysis("{AddItem(77)}");
    hux.Analysis("{AddItem(77,x)}");
    EXPECT_EQ(Bag(), (std::vector<std::pair<int, int>>{{5001, 0}, {77, 1}}));
    EXPECT_TRUE(root->data->equip->equipList.empty());
}

TEST_F(SuvexCodeBindings, EventsVideosAndTheFunctionsThatDoNothing) {
    hux.Analysis("{AddEvent(12,3)}");
    hux.Analysis("{AddRes(40)}");
    hux.Analysis("{AddRes(40)}");
    hux.Analysis("{AddSkill(1)}");
    hux.Analysis("{AddDoneEvent(1,2)}");
    // Videos are not merged: adding 40 twice leaves two entries. AddSkill and AddDoneEvent leave
    // no trace that HaveSkill or HaveDoneEvent could find.
    EXPECT_EQ(copy().videoList, (std::vector<int>{40, 40}));
    ASSERT_EQ(copy().eventList.size(), 1u);
    EXPECT_TRUE(If("if(HaveEvent(12,3)==true)"));
    EXPECT_FALSE(If("if(HaveEvent(12,4)==true)"));
    EXPECT_FALSE(If("if(HaveSkill(1)==true)"));
    EXPECT_FALSE(If("if(HaveDoneEvent(1,2)==true)"));
    SuvexCodeIf& ifFun = *root->code->ifFun;
    EXPECT_FALSE(ifFun.IfFunction("HaveLuck", "1"));
    EXPECT_EQ(root->code->expression->ExpressionFunction("AddLuck", "1"), 0.0f);
    EXPECT_EQ(root->code->expression->ExpressionFunction("AddRes", ""), 0.0f);
    EXPECT_EQ(copy().videoList.size(), 2u);
}

TEST_F(SuvexCodeBindings, CallbacksFallSilentOnceTheRootIsGone) {
    copy().myMoney = 5;
    // Puts the item in the bag first, so the false answer below comes from the missing root and
    // not from a missing item.
    hux.Analysis("{AddItem(5001,1)}");
    holder.DestroyComponent(root);
    plat::Object::FreeDestroyed();
    EXPECT_FALSE(If("if(HaveItem(5001,0)==true)"));
    // Nothing is left to compare here. These two calls pass if they return without reaching the
    // freed model.
    hux.Analysis("{money=money+1}");
    hux.Analysis("{AddItem(5001,1)}");
}

}  // namespace
