#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Suvex;

// The condition functions of the Suvex scripts: HaveItem and HaveEvent test
// the role copy; HaveSkill and HaveDoneEvent are always false.
class SuvexCodeIf {
public:
    static constexpr const char* NAMES[] = {"HaveItem", "HaveSkill", "HaveEvent", "HaveDoneEvent"};

    explicit SuvexCodeIf(plat::Ref<Suvex> root) : root_(std::move(root)) {}

    // The result of the condition that ran last.
    bool ifResult = false;

    // Registers the four names and installs IfFunction as the interpreter's
    // condition callback.
    void Init();
    // Any other name is false and runs nothing.
    bool IfFunction(const std::string& _key, const std::string& _par);

    void HaveItem(const std::vector<std::string>& args);
    void HaveSkill(const std::vector<std::string>&) {}
    void HaveEvent(const std::vector<std::string>& args);
    void HaveDoneEvent(const std::vector<std::string>&) {}

private:
    plat::Ref<Suvex> root_;
};
