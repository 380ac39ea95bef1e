#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Orvi;

// The condition-function callback of the Orvi scripts. A function leaves its
// value in ifResult; the Orvi game declares none, so every call is false.
class OrviCodeIf {
public:
    using Function = std::function<void(OrviCodeIf&, const std::vector<std::string>&)>;

    explicit OrviCodeIf(plat::Ref<Orvi> root) : root_(std::move(root)) {}

    bool ifResult = false;
    // The condition functions by name.
    std::map<std::string, Function, std::less<>> functions;

    // Installs IfFunction as the interpreter's condition-function callback.
    void Init();
    bool IfFunction(const std::string& _key, const std::string& _par);

private:
    plat::Ref<Orvi> root_;
};
