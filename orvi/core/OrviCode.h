#pragma once

#include <memory>

#include "platform/core/Ref.h"

class Orvi;
class OrviCodeExpression;
class OrviCodeIf;
class OrviCodeVariable;

// The script bindings of the Orvi game, installed on the shared interpreter
// each time the game is built: seven variables over the root's plot copy and
// function callbacks that know no functions. The callbacks are bound to the
// root and fall silent once it is destroyed.
class OrviCode {
public:
    explicit OrviCode(plat::Ref<Orvi> root);
    ~OrviCode();

    std::unique_ptr<OrviCodeExpression> expression;
    std::unique_ptr<OrviCodeIf> ifFun;
    std::unique_ptr<OrviCodeVariable> variable;

    void Init();

private:
    plat::Ref<Orvi> root_;
};
