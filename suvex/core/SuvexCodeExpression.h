#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Suvex;

// The statement functions of the Suvex scripts, which change the role copy
// only: AddRes, AddItem, UseItem and AddEvent; AddSkill and AddDoneEvent
// change nothing. Every statement gives 0.
class SuvexCodeExpression {
public:
    static constexpr const char* NAMES[] = {"AddRes", "AddItem", "AddSkill", "AddEvent", "AddDoneEvent", "UseItem"};

    explicit SuvexCodeExpression(plat::Ref<Suvex> root) : root_(std::move(root)) {}

    float expressionResult = 0;

    // Registers the six names and installs ExpressionFunction as the
    // interpreter's statement callback.
    void Init();
    // Any other name gives 0 and runs nothing.
    float ExpressionFunction(const std::string& _key, const std::string& _par);

    void AddRes(const std::vector<std::string>& args);
    void AddItem(const std::vector<std::string>& args);
    void AddSkill(const std::vector<std::string>&) {}
    void AddEvent(const std::vector<std::string>& args);
    void AddDoneEvent(const std::vector<std::string>&) {}
    void UseItem(const std::vector<std::string>& args);

private:
    plat::Ref<Suvex> root_;
};
