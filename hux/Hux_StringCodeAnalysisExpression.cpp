/*
 * Runs the statements of a script block from left to right, each either an assignment or a bare
 * function call. The right side of an assignment is worked out by rewriting its text: Analysis2
 * turns names and calls into numbers, Analysis3 folds the brackets, and Analysis4 computes what is
 * left. Names, functions, reports and trace lines go through the owning interpreter in code_, so a
 * statement sees what earlier ones stored. An error is reported and counts as 0, and the following
 * statements still run.
 */
#include "hux/Hux_StringCodeAnalysisExpression.h"

#include <cmath>
#include <vector>

#include "hux/Hux_StringCode.h"
#include "hux/Hux_StringCodeNumber.h"

namespace {

bool IsArithmetic(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '%'; }

// A number item of the flat list: any run of leading '-' signs, then a decimal number.
std::optional<float> ReadSigned(std::string_view text) {
    // An even number of signs cancels out: "--3" reads as 3 and "---3" as -3.
    size_t signs = 0;
    while (signs < text.size() && text[signs] == '-') ++signs;
    std::string_view rest = text.substr(signs);
    // Stray operators end up here: "5--" leaves a lone "-" as its second number, and "5-+" leaves
    // "+".
    if (rest.empty() || rest.front() == '+') return std::nullopt;
    auto value = Hux_StringCodeNumber::Parse(rest);
    if (!value) return std::nullopt;
    return signs % 2 ? -*value : *value;
}

}  // namespace

// A piece with neither '=' nor a pair of brackets is passed over without a report, which covers
// the empty piece after a closing ';'.
void Hux_StringCodeAnalysisExpression::Analysis(std::string_view text) {
    if (text.empty()) return;
    code_->Trace("Hux_StringCodeAnalysisExpression : ", text);
    size_t start = 0;
    while (true) {
        size_t semicolon = text.find(';', start);
        std::string_view piece =
            text.substr(start, semicolon == std::string_view::npos ? text.npos : semicolon - start);
        // The '=' test comes first, so "a=f(1)" is an assignment and not a bare call.
        if (piece.find('=') != std::string_view::npos) {
            Analysis1(piece);
        } else if (piece.find('(') != std::string_view::npos && piece.find(')') != std::string_view::npos) {
            if (piece.back() == ')') {
                size_t open = piece.find('(');
                std::string_view name = piece.substr(0, open);
                // For "f(1,2)" open is 1 and the size is 6, so three characters, "1,2", are taken.
                // The ')' at the end lies behind the '(', so the length can't drop below zero.
                // Arguments are resolved before the name is checked, and their errors are reported
                // even for an unknown function.
                std::string arguments = AnalysisPar(piece.substr(open + 1, piece.size() - open - 2));
                if (code_->function.IsFunction(name)) {
                    code_->function.RunExpressionFunction(name, arguments);
                } else {
                    code_->Report(std::string(name) + " 不是一个已经注册的方法");
                }
            } else {
                code_->Report(std::string(text) + " 解析错误");
            }
        }
        if (semicolon == std::string_view::npos) break;
        start = semicolon + 1;
    }
}

void Hux_StringCodeAnalysisExpression::Analysis1(std::string_view text) {
    code_->Trace("Hux_StringCodeAnalysisExpression +++++++++++++++++++++++ ");
    code_->Trace("Hux_StringCodeAnalysisExpression : ", text);
    // Only the first '=' splits the text; a later one stays in the right side.
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) return;
    std::string_view target = text.substr(0, equals);
    std::string_view expression = text.substr(equals + 1);
    code_->Trace("Hux_StringCodeAnalysisExpression : left = ", target);
    code_->Trace("Hux_StringCodeAnalysisExpression : right = ", expression);
    // No target, or nothing to store: reported, and nothing is written.
    if (target.empty() || expression.empty()) {
        if (!target.empty() && !code_->variable.IsVariable(target)) code_->temp.Register(target, 0);
        code_->Report(std::string(text) + " 解析错误");
        code_->Trace("Hux_StringCodeAnalysisExpression +++++++++++++++++++++++ ");
        return;
    }
    // A new name has to exist before the right side is read: the first "n=n+1" then finds n at 0
    // and stores 1.
    if (!code_->variable.IsVariable(target) && !code_->temp.IsTemp(target)) code_->temp.Register(target, 0);

    // With a at 2, "(a+1)*4" becomes "(2+1)*4", then "3*4", then "12".
    std::string number = Analysis4(Analysis3(Analysis2(expression)));
    float value = Hux_StringCodeNumber::Parse(number).value_or(0.0f);
    code_->Trace("Hux_StringCodeAnalysisExpression : result = ", number);
    // A function called on the right side may have changed the registries, so the target is looked
    // up again after it has run.
    if (code_->variable.IsVariable(target)) {
        code_->variable.ChangeVariable(target, value);
    } else {
        code_->temp.ChangeTemp(target, value);
    }
    code_->Trace("Hux_StringCodeAnalysisExpression +++++++++++++++++++++++ ");
}

// One scan that cuts the text into operands and copies operators and grouping brackets as they
// are. "a*f(b,2)+(c)" has the operands "a", "f(b,2)" and "c".
std::string Hux_StringCodeAnalysisExpression::Analysis2(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t start = 0;
    bool inOperand = false, callOpen = false;
    auto emit = [&](std::string_view operand) { Hux_StringCodeNumber::AppendFormat(out, Result(operand)); };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!inOperand) {
            // A sign is copied like an operator, and Analysis4 decides which it is. With a at -2,
            // "-a" becomes "--2", which is read there as 2.
            if (IsArithmetic(c) || c == '(' || c == ')') {
                out += c;
            } else {
                inOperand = true;
                callOpen = false;
                start = i;
            }
            continue;
        }
        std::string_view operand = text.substr(start, i - start);
        if (IsArithmetic(c)) {
            emit(operand);
            out += c;
            inOperand = false;
        } else if (c == '(') {
            // Only a registered function's '(' stays inside the operand. After other text it opens
            // a group.
            if (!callOpen && code_->function.IsFunction(operand)) {
                callOpen = true;
            } else {
                emit(operand);
                out += c;
                inOperand = false;
            }
        } else if (c == ')') {
            // The ')' of a call belongs to the operand, and the next one closes the group around
            // it, as in "(f(1))".
            if (callOpen) {
                callOpen = false;
            } else {
                emit(operand);
                out += c;
                inOperand = false;
            }
        }
    }
    // The last operand has no operator behind it to trigger its evaluation.
    if (inOperand) emit(text.substr(start));
    return out;
}

std::string Hux_StringCodeAnalysisExpression::Analysis3(std::string_view text) {
    // Innermost groups first: each ')' closes the latest open '(' and its contents become a number.
    std::string out;
    out.reserve(text.size());
    // Positions in out, not in text, because out shrinks with each closed group. For "2*(1+(3-1))"
    // they are 2 and 5: the inner group leaves "2*(1+2", the outer one "2*3".
    std::vector<size_t> open;
    bool unmatched = false;
    for (char c : text) {
        if (c == '(') {
            open.push_back(out.size());
            out += c;
        } else if (c == ')') {
            if (open.empty()) {
                unmatched = true;
                break;
            }
            size_t at = open.back();
            open.pop_back();
            std::string inner = out.substr(at + 1);
            std::string number = Analysis4(inner);
            // trace is tested here as well, to avoid joining the strings when nothing will be
            // logged.
            if (code_->trace) code_->Trace("Hux_StringCodeAnalysisExpression 2 : ", "(" + inner + ") = " + number);
            out.resize(at);
            out += number;
        } else {
            out += c;
        }
    }
    // A bracket without a partner on either side makes the whole expression 0.
    if (unmatched || !open.empty()) {
        code_->Report(std::string(text) + " 解析错误");
        return "0";
    }
    return out;
}

std::string Hux_StringCodeAnalysisExpression::Analysis4(std::string_view text) {
    bool malformed = false;
    // Reports the text once per call, however many of its items are bad.
    auto fail = [&]() {
        if (!malformed) code_->Report(std::string(text) + " 解析错误");
        malformed = true;
    };
    // Past this check items holds at least one number, which the read of items[0] relies on.
    if (text.empty()) {
        fail();
        return "0";
    }
    // 1. Numbers and operators, alternating. A '-' where a number is expected is its sign; the
    // last character always belongs to the last number.
    std::vector<Analysis4Item> items;
    items.reserve(8);
    {
        std::string number;
        bool expectNumber = true;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (i + 1 == text.size()) {
                number += c;
                items.push_back({"", std::move(number)});
            } else if (IsArithmetic(c) && !(c == '-' && expectNumber)) {
                items.push_back({"", std::move(number)});
                items.push_back({std::string(1, c), ""});
                // The string was moved from and its content is unspecified until cleared.
                number.clear();
                expectNumber = true;
            } else {
                number += c;
                // After a '-' a number is still expected, so further signs join it: "3--2" splits
                // into 3, '-' and "-2", which gives 5.
                if (c != '-') expectNumber = false;
            }
        }
    }

    // Each value keeps the text it was read from: every result is written back with 7 digits.
    struct Value {
        float value;
        std::string text;
    };
    auto read = [&](std::string& text) -> Value {
        auto v = ReadSigned(text);
        if (!v) {
            // The bad item counts as 0 and the rest is still computed.
            fail();
            return {0, "0"};
        }
        // A run of signs is written out anew, so "--3" is handed on as its plain value. Other
        // numbers keep their spelling.
        if (!text.empty() && text[0] == '-' && text.size() > 1 && text[1] == '-')
            return {*v, Hux_StringCodeNumber::Format(*v)};
        return {*v, std::move(text)};
    };
    auto apply = [&](const Value& a, char op, const Value& b) -> Value {
        float r = 0;
        switch (op) {
            case '*':
                r = a.value * b.value;
                break;
            case '/':
                // Division by zero gives 0 without a report, unlike '%' below.
                r = b.value == 0 ? 0.0f : a.value / b.value;
                break;
            case '%':
                if (b.value == 0) {
                    fail();  // no remainder by 0
                    return {0, "0"};
                }
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                r = std::fmod(a.value, b.value);
                break;
            case '+':
                r = a.value + b.value;
                break;
            default:
                r = a.value - b.value;
                break;
        }
        // A result too large for a float is reported and becomes 0.
        if (!std::isfinite(r)) {
            fail();
            return {0, "0"};
        }
        Value v;
        // Sets the value and its text together, and the next operation goes on from the rounded
        // value.
        v.value = Hux_StringCodeNumber::Round(r, v.text);
        return v;
    };

    // 2. * / % left to right, then 3. + - left to right.
    std::vector<Value> terms;
    std::vector<char> ops;
    terms.reserve(items.size() / 2 + 1);
    ops.reserve(items.size() / 2);
    terms.push_back(read(items[0].number));
    for (size_t i = 1; i + 1 < items.size(); i += 2) {
        char op = items[i].operation[0];
        Value next = read(items[i + 1].number);
        if (op == '*' || op == '/' || op == '%') {
            // A product is folded into the latest term at once, while '+' and '-' wait. "1+2*3"
            // leaves the terms 1 and 6 and one '+', so there is always one more term than ops.
            terms.back() = apply(terms.back(), op, next);
        } else {
            ops.push_back(op);
            terms.push_back(std::move(next));
        }
    }
    Value sum = std::move(terms[0]);
    for (size_t i = 0; i < ops.size(); ++i) sum = apply(sum, ops[i], terms[i + 1]);
    return std::move(sum.text);
}

float Hux_StringCodeAnalysisExpression::Result(std::string_view operand) {
    size_t open = operand.find('(');
    if (open == std::string_view::npos || operand.find(')') == std::string_view::npos) {
        float value = 0;
        // Names come before numbers, so a registered name wins even if it could be read as a
        // number.
        if (code_->ReadName(operand, value)) return value;
        if (auto number = Hux_StringCodeNumber::Parse(operand)) return *number;
        code_->Report(std::string(operand) + " 解析错误，不是一个注册方法，自定义变量，注册变量或者浮点型数据");
        return 0;
    }
    if (operand.back() == ')') {
        std::string_view name = operand.substr(0, open);
        std::string arguments = AnalysisPar(operand.substr(open + 1, operand.size() - open - 2));
        // The name isn't checked here: Analysis2 keeps a '(' in an operand only after finding the
        // function registered.
        return code_->function.RunExpressionFunction(name, arguments);
    }
    // Reached when text follows the call's ')', as in "f(1)x".
    code_->Report(std::string(operand) + " 解析错误");
    return 0;
}

std::string Hux_StringCodeAnalysisExpression::AnalysisPar(std::string_view text) {
    return code_->ResolveArguments(text);
}
