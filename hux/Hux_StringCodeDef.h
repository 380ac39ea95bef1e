#pragma once

// Result kinds of a script run. NULL is a macro in C++, so the empty kind is NULL_.
struct Hux_StringCodeDef {
    enum AnalysisType : int { NULL_ = 0, ERROR = 1, IF_EXPRESSION = 2, IF = 3, EXPRESSION = 4 };

    struct AnalysisResult {
        AnalysisType type = NULL_;
        // The condition's value for IF_EXPRESSION and IF, false otherwise.
        bool isTrue = false;
    };
};
