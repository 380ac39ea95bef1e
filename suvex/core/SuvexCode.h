#pragma once

#include <memory>

#include "platform/core/Ref.h"

class Suvex;
class SuvexCodeExpression;
class SuvexCodeIf;
class SuvexCodeVariable;

// The script bindings of the Suvex game, installed on the shared interpreter
// when the game is built: nine variables, six statement functions and four
// condition functions over the root's role copy. The callbacks are bound to
// the root and fall silent once it is destroyed.
class SuvexCode {
public:
    explicit SuvexCode(plat::Ref<Suvex> root);
    ~SuvexCode();

    std::unique_ptr<SuvexCodeIf> ifFun;
    std::unique_ptr<SuvexCodeExpression> expression;
    std::unique_ptr<SuvexCodeVariable> variable;

    void Init();

private:
    plat::Ref<Suvex> root_;
};
