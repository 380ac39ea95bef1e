/*
 * Makes the three script callback holders and initialises each at once, all sharing one root
 * reference; a second Init replaces the holders with new ones.
 */
#include "orvi/core/OrviCode.h"

#include <utility>

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviCodeExpression.h"
#include "orvi/core/OrviCodeIf.h"
#include "orvi/core/OrviCodeVariable.h"

OrviCode::OrviCode(plat::Ref<Orvi> root) : root_(std::move(root)) {}
OrviCode::~OrviCode() = default;

void OrviCode::Init() {
    expression = std::make_unique<OrviCodeExpression>(root_);
    expression->Init();
    ifFun = std::make_unique<OrviCodeIf>(root_);
    ifFun->Init();
    variable = std::make_unique<OrviCodeVariable>(root_);
    variable->Init();
}
