#pragma once

#include <string>
#include <string_view>

#include "hux/Hux_StringCodeAnalysisExpression.h"
#include "hux/Hux_StringCodeAnalysisIf.h"
#include "hux/Hux_StringCodeDef.h"
#include "hux/Hux_StringCodeError.h"
#include "hux/Hux_StringCodeFunction.h"
#include "hux/Hux_StringCodeTemp.h"
#include "hux/Hux_StringCodeVariable.h"

// The story-script interpreter. Three forms:
//   if(C){S}  runs the statements S when the condition C holds,
//   if(C)     only evaluates C,
//   {S}       always runs S.
// Blanks, tabs and line breaks are removed first. The registries, temporaries and callback slots
// belong to this one object and are shared by every binding. Malformed text never throws: it is
// reported to the error sink and evaluates to false or 0.
class Hux_StringCode {
public:
    Hux_StringCode();
    Hux_StringCode(const Hux_StringCode&) = delete;
    Hux_StringCode& operator=(const Hux_StringCode&) = delete;

    Hux_StringCodeVariable variable;
    Hux_StringCodeFunction function;
    Hux_StringCodeTemp temp;
    Hux_StringCodeError error;
    Hux_StringCodeAnalysisIf analysisIf;
    Hux_StringCodeAnalysisExpression expression;

    // Writes the trace lines of every step to the platform log.
    bool trace = true;

    // Makes the six parts afresh (registries, temporaries and callbacks empty).
    void Init();
    // Empties the variable and function registries and the temporaries.
    void Clear();

    Hux_StringCodeDef::AnalysisResult Analysis(std::string_view text);

    // Shared by the evaluators.
    void Report(const std::string& text) const { error.Error(text); }
    void Trace(std::string_view head, std::string_view tail = {}) const {
        if (trace) TraceLine(head, tail);
    }
    // A registered variable's value, else a temporary's; false for other names.
    bool ReadName(std::string_view name, float& value) const;
    // Argument lists of calls: variables and temporaries replaced by their values.
    std::string ResolveArguments(std::string_view text) const;

    // Scripts run from inside callbacks nest; deeper than this is refused.
    static constexpr int MAX_DEPTH = 16;

private:
    void TraceLine(std::string_view head, std::string_view tail) const;
    int depth_ = 0;
};
