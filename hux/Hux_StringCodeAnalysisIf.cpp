/*
 * Reduces a condition text to one bool by rewriting it in passes. Once the parentheses are
 * counted, Analysis1 turns each comparison into the word True or False, Analysis2 collapses groups
 * into such words, and Result folds the flat chain that is left. A pass reads only what the one
 * before it wrote, so their order is fixed. Names, functions, tracing and reports go through
 * code_, which must be set before a condition is analysed.
 */
#include "hux/Hux_StringCodeAnalysisIf.h"

#include <vector>

#include "hux/Hux_StringCode.h"
#include "hux/Hux_StringCodeNumber.h"

namespace {

// The passes hand results to each other in this exact spelling, and Result compares words with it,
// so the lower-case form is accepted only inside a token.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";
// In order of preference: the first one found anywhere in a token is its operator.
constexpr std::string_view kOperators[] = {"==", ">=", ">", "<=", "<", "!="};

bool IsTrueLiteral(std::string_view s) { return s == "true" || s == "True"; }
bool IsFalseLiteral(std::string_view s) { return s == "false" || s == "False"; }

}  // namespace

// An empty text and unpaired parentheses give false just like a condition that does not hold; only
// the report tells the second case apart.
bool Hux_StringCodeAnalysisIf::Analysis(std::string_view text) {
    if (text.empty()) return false;
    code_->Trace("Hux_StringCodeAnalysisIf : ", text);
    if (!Check(text)) return false;
    std::string words = Analysis1(text);
    code_->Trace("Hux_StringCodeAnalysisIf 1 : ", words);
    std::string flat = Analysis2(words);
    code_->Trace("Hux_StringCodeAnalysisIf 2 : ", flat);
    return Result(flat);
}

void Hux_StringCodeAnalysisIf::ReportParentheses() {
    code_->Trace("Hux_StringCodeAnalysisIf : ( ) number error");
    code_->Report("if语句格式错误：括号不匹配");
}

bool Hux_StringCodeAnalysisIf::Check(std::string_view text) {
    // Counts must match and no ')' may come before its '('.
    long depth = 0;
    for (char c : text) {
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 0) {
            // Stopping here keeps depth at -1, so ")(" fails although its counts match.
            break;
        }
    }
    if (depth == 0) return true;
    ReportParentheses();
    return false;
}

void Hux_StringCodeAnalysisIf::AppendWord(std::string& out, std::string_view token) {
    out += Result(CreateIfStruct(token)) ? kTrue : kFalse;
}

// Splits the text into tokens at & | and grouping parentheses, which are copied through. With a at
// 2 and f registered, "a>1&(f(2)==True)" gives "True&(True)" if f answers true.
std::string Hux_StringCodeAnalysisIf::Analysis1(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t start = 0;  // of the current token
    bool inToken = false, callOpen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!inToken) {
            if (c == '&' || c == '|' || c == '(' || c == ')') {
                out += c;
            } else {
                inToken = true;
                callOpen = false;
                start = i;
            }
            continue;
        }
        std::string_view token = text.substr(start, i - start);
        if (c == '&' || c == '|') {
            AppendWord(out, token);
            out += c;
            inToken = false;
        } else if (c == '(') {
            // A call only at the start of a token, and calls do not nest.
            if (!callOpen && code_->function.IsFunction(token)) {
                // The token runs on through the arguments, so the call's own parentheses never
                // reach the output as a group.
                callOpen = true;
            } else {
                AppendWord(out, token);
                out += c;
                inToken = false;
            }
        } else if (c == ')') {
            if (callOpen) {
                // The call is closed but the token is not: a following "==True" still belongs to
                // it.
                callOpen = false;
            } else {
                AppendWord(out, token);
                out += c;
                inToken = false;
            }
        }
    }
    // The last token has no delimiter behind it to end it.
    if (inToken) AppendWord(out, text.substr(start));
    return out;
}

// The stack holds positions in out, not in text, because out shrinks as groups collapse. For
// "True&(False|True)" the group opens at 5, its contents give True, out is cut back to 5 and
// becomes "True&True".
std::string Hux_StringCodeAnalysisIf::Analysis2(std::string_view text) {
    // Innermost groups first: each ')' closes the latest open '(' and its contents become a word.
    std::string out;
    out.reserve(text.size());
    std::vector<size_t> open;
    for (char c : text) {
        if (c == '(') {
            open.push_back(out.size());
            out += c;
        } else if (c == ')') {
            // Text that passed Check can still arrive here unpaired, since Analysis1 absorbs a
            // call's '('. With f registered, "f((1))" becomes "False(False))".
            if (open.empty()) {
                ReportParentheses();
                return std::string(kFalse);
            }
            size_t at = open.back();
            open.pop_back();
            // The view points into out, so the group must be evaluated before out is cut.
            bool value = Result(std::string_view(out).substr(at + 1));
            out.resize(at);
            out += value ? kTrue : kFalse;
        } else {
            out += c;
        }
    }
    if (!open.empty()) {
        ReportParentheses();
        return std::string(kFalse);
    }
    return out;
}

// Folds without precedence: "True|False&False" is false, because the | is applied first.
bool Hux_StringCodeAnalysisIf::Result(std::string_view text) {
    bool value = false;
    AndOrType pending = FIRST;
    size_t start = 0;
    // The extra step at i == size finishes the last word; an empty text is thus one empty word,
    // which is false.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '&' && text[i] != '|') continue;
        // Anything but the exact word is false, also the empty word between two operators, so
        // "True&&True" gives false.
        bool word = text.substr(start, i - start) == kTrue;
        switch (pending) {
            case FIRST:
                value = word;
                break;
            case AND:
                value = value && word;
                break;
            case OR:
                value = value || word;
                break;
        }
        // The operator is kept until the word on its right has been read.
        if (i < text.size()) pending = text[i] == '&' ? AND : OR;
        start = i + 1;
    }
    return value;
}

Hux_StringCodeAnalysisIf::IfStruct Hux_StringCodeAnalysisIf::CreateIfStruct(std::string_view token) {
    IfStruct s;
    // Longer operators must be tried before their prefixes: with > ahead of >=, "a>=3" would get
    // "=3" as its right side.
    for (std::string_view op : kOperators) {
        size_t at = token.find(op);
        if (at == std::string_view::npos) continue;
        s.operation = op;
        s.left = token.substr(0, at);
        s.right = token.substr(at + op.size());
        break;
    }
    // Without an operator the whole token is taken as a literal, and Result accepts only true or
    // True, so a bare number gives false.
    if (s.operation.empty()) {
        s.operation = "bool";
        s.value = token;
    }
    if (code_->trace) {
        code_->Trace("Hux_StringCodeAnalysisIf : operation  ", s.operation);
        code_->Trace("Hux_StringCodeAnalysisIf : left  ", s.left);
        code_->Trace("Hux_StringCodeAnalysisIf : right  ", s.right);
        code_->Trace("Hux_StringCodeAnalysisIf : value  ", s.value);
    }
    return s;
}

bool Hux_StringCodeAnalysisIf::Result(const IfStruct& s) {
    if (s.operation == "bool") return IsTrueLiteral(s.value);
    // Both sides are required: "==3" is reported and counts as false.
    if (s.left.empty() || s.right.empty()) {
        code_->Report(s.left + s.operation + s.right + " 解析错误");
        return false;
    }
    IfResultStruct left = GetResultStruct(s.left);
    IfResultStruct right = GetResultStruct(s.right);
    // Operands of different types make every comparison false, != included.
    if (left.type == NULL_ || right.type == NULL_ || left.type != right.type) return false;
    if (left.type == FLOAT) return GetResult(left.floatResult, right.floatResult, s.operation);
    return GetResult(left.boolResult, right.boolResult, s.operation);
}

// Resolves an operand in a fixed order: a name known to ReadName wins over a literal of the same
// spelling, and number parsing comes last.
Hux_StringCodeAnalysisIf::IfResultStruct Hux_StringCodeAnalysisIf::GetResultStruct(std::string_view operand) {
    IfResultStruct r;
    size_t open = operand.find('(');
    if (open == std::string_view::npos || operand.find(')') == std::string_view::npos) {
        if (code_->ReadName(operand, r.floatResult)) {
            r.type = FLOAT;
        } else if (IsTrueLiteral(operand) || IsFalseLiteral(operand)) {
            r.type = BOOL;
            r.boolResult = IsTrueLiteral(operand);
        } else {
            r.type = FLOAT;
            // Unreadable text counts as 0, so a name that ReadName refuses compares equal to 0.
            r.floatResult = Hux_StringCodeNumber::Parse(operand).value_or(0.0f);
        }
        return r;
    }
    // The call must fill the operand to its end. "f(2)x" is reported and keeps type NULL_, which
    // makes the comparison false.
    if (operand.back() == ')') {
        std::string_view name = operand.substr(0, open);
        // Drops the name, the '(' and the last ')': for "f(2)", open is 1 and one character from
        // position 2 remains.
        std::string arguments = AnalysisPar(operand.substr(open + 1, operand.size() - open - 2));
        r.type = BOOL;
        r.boolResult = code_->function.RunIfFunction(name, arguments);
        return r;
    }
    code_->Report(std::string(operand) + " 解析错误");
    return r;
}

// Booleans have no order, so > >= < and <= give false.
bool Hux_StringCodeAnalysisIf::GetResult(bool left, bool right, std::string_view operation) {
    if (operation == "==") return left == right;
    if (operation == "!=") return left != right;
    return false;
}

// Floats are compared exactly, without a tolerance.
bool Hux_StringCodeAnalysisIf::GetResult(float left, float right, std::string_view operation) {
    if (operation == "==") return left == right;
    if (operation == ">=") return left >= right;
    if (operation == ">") return left > right;
    if (operation == "<=") return left <= right;
    if (operation == "<") return left < right;
    if (operation == "!=") return left != right;
    return false;
}

std::string Hux_StringCodeAnalysisIf::AnalysisPar(std::string_view text) { return code_->ResolveArguments(text); }
