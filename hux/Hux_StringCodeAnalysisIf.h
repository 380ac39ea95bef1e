#pragma once

#include <string>
#include <string_view>

class Hux_StringCode;

// Conditions: comparisons and boolean literals joined by '&' and '|' with equal precedence,
// strictly left to right, and grouped by parentheses.
class Hux_StringCodeAnalysisIf {
public:
    // One comparison: operation is one of == >= > <= < != with its operand texts, or "bool"
    // with the literal's text in value.
    struct IfStruct {
        std::string operation;
        std::string left;
        std::string right;
        std::string value;
    };
    enum ResultType : int { NULL_ = 0, FLOAT = 1, BOOL = 2 };
    struct IfResultStruct {
        ResultType type = NULL_;
        float floatResult = 0;
        bool boolResult = false;
    };
    enum AndOrType : int { FIRST = 0, AND = 1, OR = 2 };

    explicit Hux_StringCodeAnalysisIf(Hux_StringCode* code = nullptr) : code_(code) {}
    void Init() {}

    bool Analysis(std::string_view text);
    // False (and reported) when the parentheses do not pair up.
    bool Check(std::string_view text);
    // Every comparison token replaced by True or False.
    std::string Analysis1(std::string_view text);
    // Every group replaced by True or False, innermost first.
    std::string Analysis2(std::string_view text);
    // Words joined by & and |, left to right.
    bool Result(std::string_view text);
    IfStruct CreateIfStruct(std::string_view token);
    bool Result(const IfStruct& ifStruct);
    IfResultStruct GetResultStruct(std::string_view operand);
    bool GetResult(bool left, bool right, std::string_view operation);
    bool GetResult(float left, float right, std::string_view operation);
    std::string AnalysisPar(std::string_view text);

private:
    void AppendWord(std::string& out, std::string_view token);
    void ReportParentheses();
    Hux_StringCode* code_;
};
