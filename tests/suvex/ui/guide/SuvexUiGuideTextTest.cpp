// The packed columns of the guide rows: tips, pictures and targets, with
// malformed items left out instead of breaking the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suvex/ui/guide/SuvexUiGuideText.h"

namespace {

using T = SuvexUiGuideText;

// The parsed tips are flattened into one comparable string, with "|" between items. "%g" prints
// each number in its shortest form, so a field read from "3e1" shows as 30 and the tables need no
// trailing zeros.
std::string Tips(const std::string& column) {
    std::string out;
    for (const T::Tip& t : T::Tips(column)) {
        if (!out.empty()) out += "|";
        char buf[96];
        std::snprintf(buf, sizeof buf, "%g,%g,%g,%g,", t.x, t.y, t.width, t.height);
        out += buf + t.text;
    }
    return out;
}

// The name goes first here, so the format string starts with a comma. A role with an empty name
// therefore still prints as ",1,2" and stays distinct from no role at all.
std::string Roles(const std::string& column) {
    std::string out;
    for (const T::Role& r : T::Roles(column)) {
        if (!out.empty()) out += "|";
        char buf[64];
        std::snprintf(buf, sizeof buf, ",%g,%g", r.x, r.y);
        out += r.name + buf;
    }
    return out;
}

// Square brackets mark where the parameter begins and ends, so parentheses that belong to the
// parameter stay visible: "A((x))" comes out as "A[(x)]".
std::string Targets(const std::string& column) {
    std::string out;
    for (const T::Target& t : T::Targets(column)) {
        if (!out.empty()) out += "|";
        out += t.name + "[" + t.param + "]";
    }
    return out;
}

// Blanks go everywhere, even inside the text. A number must use up its whole field, so "4x" drops
// the item, as do nan and inf. "1,2,3,4," has an empty fifth field and is kept, while "1,2,3,4"
// has only four and is left out. A bad item does not take its neighbours with it.
TEST(SuvexUiGuideTextTest, TipsKeepFiveFieldsWithoutBlanksAndLeaveOutWhatDoesNotParse) {
    struct Case {
        const char* column;
        const char* want;
    } cases[] = {
        {"", ""},
        {"10,20,400,180,你好", "10,20,400,180,你好"},
        {" 10 ,\t20,\n400,180, 点 这 里 ", "10,20,400,180,点这里"},
        {"1,2,3,4,first;5,6,7,8,second", "1,2,3,4,first|5,6,7,8,second"},
        {"1,2,3,4,fifth,sixth", "1,2,3,4,fifth"},
        {"-1.5,+2,3e1,4,x", "-1.5,2,30,4,x"},
        {"1,2,3,4", ""},
        {"1,2,3,4,;", "1,2,3,4,"},
        {"a,2,3,4,bad;1,2,3,4,good", "1,2,3,4,good"},
        {"1,2,3,4x,bad", ""},
        {"1,,3,4,bad", ""},
        {"nan,2,3,4,bad;inf,2,3,4,bad", ""},
        {";;,,,,;", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Tips(c.column), c.want) << c.column;
}

// Fields after the third are ignored, and an empty first field still counts as a name. A number
// that does not parse drops only its own item.
TEST(SuvexUiGuideTextTest, RolesNeedANameAndTwoNumbers) {
    struct Case {
        const char* column;
        const char* want;
    } cases[] = {
        {"", ""},
        {"mirrin,-300,-200", "mirrin,-300,-200"},
        {"mirrin, 1 ,2,extra;other,3,4", "mirrin,1,2|other,3,4"},
        {"mirrin,1", ""},
        {"mirrin,x,2;ok,5,6", "ok,5,6"},
        {",1,2", ",1,2"},
    };
    for (const Case& c : cases) EXPECT_EQ(Roles(c.column), c.want) << c.column;
}

// Commas inside the parentheses stay in the parameter, and only ";" separates items. Without a
// closing parenthesis the rest of the item is the parameter. Without an opening one the whole item
// is the name, even when it is just ")".
TEST(SuvexUiGuideTextTest, TargetsSplitTheirNameFromTheTextInTheirParentheses) {
    struct Case {
        const char* column;
        const char* want;
    } cases[] = {
        {"", ""},
        {"IndexCalendarBtn(zhishi_02,zhishi_03)", "IndexCalendarBtn[zhishi_02,zhishi_03]"},
        {"IndexStroyTarget()", "IndexStroyTarget[]"},
        {"A(1) ; B( x , y )", "A[1]|B[x,y]"},
        {"A(1);", "A[1]"},
        // Malformed items never read outside the text.
        {"NoParens", "NoParens[]"},
        {"Open(", "Open[]"},
        {"Open(a,b", "Open[a,b]"},
        {"(a)", "[a]"},
        {")", ")[]"},
        {"A((x))", "A[(x)]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Targets(c.column), c.want) << c.column;
}

}  // namespace
