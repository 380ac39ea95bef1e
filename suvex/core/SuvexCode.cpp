/*
 * Creates the condition, statement and variable bindings on one root reference and starts each as
 * soon as it exists; a repeated Init replaces all three objects.
 */
#include "suvex/core/SuvexCode.h"

#include <utility>

#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCodeExpression.h"
#include "suvex/core/SuvexCodeIf.h"
#include "suvex/core/SuvexCodeVariable.h"

SuvexCode::SuvexCode(plat::Ref<Suvex> root) : root_(std::move(root)) {}
SuvexCode::~SuvexCode() = default;

void SuvexCode::Init() {
    ifFun = std::make_unique<SuvexCodeIf>(root_);
    ifFun->Init();
    expression = std::make_unique<SuvexCodeExpression>(root_);
    expression->Init();
    variable = std::make_unique<SuvexCodeVariable>(root_);
    variable->Init();
}
