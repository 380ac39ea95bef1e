#pragma once

#include <string>
#include <string_view>

class Hux_StringCode;

// Statements: assignments of arithmetic expressions and calls of registered functions,
// separated by ';'. Every value is a float, and every intermediate number is written as text
// with 7 significant digits.
class Hux_StringCodeAnalysisExpression {
public:
    // One item of the flat arithmetic list: an operator or a number text.
    struct Analysis4Item {
        std::string operation;
        std::string number;
    };

    explicit Hux_StringCodeAnalysisExpression(Hux_StringCode* code = nullptr) : code_(code) {}
    void Init() {}

    void Analysis(std::string_view text);
    // One assignment "target=expression".
    void Analysis1(std::string_view text);
    // Operands replaced by their numbers.
    std::string Analysis2(std::string_view text);
    // Groups replaced by their results, innermost first.
    std::string Analysis3(std::string_view text);
    // Numbers and operators: * / % before + -, each level left to right.
    std::string Analysis4(std::string_view text);
    // The number of one operand.
    float Result(std::string_view operand);
    std::string AnalysisPar(std::string_view text);

private:
    Hux_StringCode* code_;
};
