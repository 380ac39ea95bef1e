/*
 * Sorts a script text into one of three forms by its opening characters and brackets, then passes
 * the pieces between the brackets to the condition and statement evaluators. The statement
 * evaluator comes back here through its code_ pointer to read names, resolve call arguments, trace
 * and report. Text that fits no form is reported and gives ERROR.
 */
#include "hux/Hux_StringCode.h"

#include "hux/Hux_StringCodeNumber.h"
#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"

namespace {

using Def = Hux_StringCodeDef;

Def::AnalysisResult FormatError(const Hux_StringCode& code) {
    code.Trace("Hux_StringCode : Analysis error !");
    code.Report("基础格式错误");
    return {Def::ERROR, false};
}

}  // namespace

Hux_StringCode::Hux_StringCode() : analysisIf(this), expression(this) {}

// Replaces the error sink too, so it has to be set again before reports can reach it. trace and
// the nesting count keep their values.
void Hux_StringCode::Init() {
    variable = Hux_StringCodeVariable();
    function = Hux_StringCodeFunction();
    temp = Hux_StringCodeTemp();
    error = Hux_StringCodeError();
    analysisIf = Hux_StringCodeAnalysisIf(this);
    expression = Hux_StringCodeAnalysisExpression(this);
}

// The error part is left alone, so reports still arrive afterwards.
void Hux_StringCode::Clear() {
    variable.Clear();
    function.Clear();
    temp.Clear();
}

void Hux_StringCode::TraceLine(std::string_view head, std::string_view tail) const {
    std::string line;
    line.reserve(head.size() + tail.size());
    line.append(head).append(tail);
    plat::LogDetail(line);
}

// A registered variable hides a temporary of the same name.
bool Hux_StringCode::ReadName(std::string_view name, float& value) const {
    if (variable.IsVariable(name)) {
        value = variable.GetVariable(name);
        return true;
    }
    return temp.TryGetTemp(name, value);
}

std::string Hux_StringCode::ResolveArguments(std::string_view text) const {
    std::string out;
    // A call without arguments stops here; the loop below would look up one empty name.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        float value = 0;
        if (ReadName(piece, value)) {
            Hux_StringCodeNumber::AppendFormat(out, value);
        } else {
            // An unreadable piece is reported but still copied, so the arguments after it keep
            // their positions.
            out.append(piece);
            if (!Hux_StringCodeNumber::Parse(piece))
                Report(std::string(piece) + " 解析错误，不是一个自定义变量，注册变量或者浮点型数据");
        }
        if (comma == std::string_view::npos) break;
        out += ',';
        start = comma + 1;
    }
    return out;
}

Def::AnalysisResult Hux_StringCode::Analysis(std::string_view text) {
    if (text.empty()) {
        Trace("Hux_StringCode : Analysis null or empty !");
        Report("字符串错误");
        return {Def::ERROR, false};
    }
    // Sixteen calls may be active at once; the seventeenth is refused.
    if (depth_ >= MAX_DEPTH) {
        Trace("Hux_StringCode : Analysis nested too deep !");
        Report("字符串错误");
        return {Def::ERROR, false};
    }
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(v) { ++d; }
        ~Depth() { --d; }
    } depth(depth_);

    // s and the pieces cut from it are views into t, so t must live until the evaluators return.
    const std::string t = Hux_UtilString::DelEmptyEnter(text);
    Trace("Hux_StringCode : ", t);
    const std::string_view s = t;
    const auto npos = std::string_view::npos;

    if (s.starts_with("if(") && s.find("){") != npos && s.find('}') != npos) {
        Trace("Hux_StringCode : IF_EXPRESSION");
        // This form is tested before the bare if, whose test it would also pass. In "if(a>1){b=2}"
        // open is 6 and close is 11, giving "a>1" and "b=2".
        size_t open = s.find("){");
        size_t close = s.rfind('}');
        // The last '}' before the block's '{' leaves no statement text.
        if (close < open + 2) return FormatError(*this);
        bool isTrue = analysisIf.Analysis(s.substr(3, open - 3));
        if (isTrue) expression.Analysis(s.substr(open + 2, close - open - 2));
        return {Def::IF_EXPRESSION, isTrue};
    }
    if (s.starts_with("if(") && s.find(')') != npos) {
        Trace("Hux_StringCode : IF");
        // The last ')' ends the condition, so "if((a+1)>2)" keeps its inner brackets.
        size_t close = s.rfind(')');
        return {Def::IF, analysisIf.Analysis(s.substr(3, close - 3))};
    }
    if (s.starts_with("{") && s.find('}') != npos) {
        Trace("Hux_StringCode : EXPRESSION");
        size_t close = s.rfind('}');
        expression.Analysis(s.substr(1, close - 1));
        return {Def::EXPRESSION, false};
    }
    return FormatError(*this);
}
