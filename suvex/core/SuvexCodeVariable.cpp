/*
 * Binds nine script names to int fields of the root's role copy. Init hands the interpreter one
 * read and one write callback, which lead to GetVariable and SetVariable. Both fetch the role copy
 * afresh on each call and go through Field, so name matching lives in one place.
 */
#include "suvex/core/SuvexCodeVariable.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_StringCodeNumber.h"
#include "shell/Kelvaro.h"
#include "suvex/core/SuvexCodeArgs.h"
#include "suvex/data/SuvexDataRoleCopy.h"

void SuvexCodeVariable::Init() {
    if (!Kelvaro::stringCode) return;
    Hux_StringCodeVariable& registry = Kelvaro::stringCode->variable;
    for (const char* name : NAMES) registry.Register(name);
    // The lambdas capture this, so this object has to outlive any call the registry makes through
    // them.
    registry.findVariable.Set(root_, [this](const std::string& key, float& value) { value = GetVariable(key); });
    registry.setVariable.Set(root_, [this](const std::string& key, float value) { SetVariable(key, value); });
}

int* SuvexCodeVariable::Field(SuvexDataRoleCopy& copy, std::string_view key) {
    if (key == "money") return &copy.myMoney;
    if (key == "heart") return &copy.myHeart;
    if (key == "health") return &copy.myHealth;
    if (key == "talent") return &copy.myTalent;
    if (key == "power") return &copy.myPower;
    if (key == "hot") return &copy.girlHot;
    if (key == "charm") return &copy.girlCharm;
    if (key == "theart") return &copy.girlHeart;
    if (key == "favor") return &copy.girlFavor;
    return nullptr;
}

float SuvexCodeVariable::GetVariable(const std::string& _key) const {
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    // A missing role copy and an unknown name both end as a null field, which reads as 0.
    int* field = copy ? Field(*copy, _key) : nullptr;
    return field ? static_cast<float>(*field) : 0.0f;
}

void SuvexCodeVariable::SetVariable(const std::string& _key, float _number) {
    SuvexDataRoleCopy* copy = SuvexCodeArgs::RoleCopy(root_);
    int* field = copy ? Field(*copy, _key) : nullptr;
    if (!field) return;
    // An empty result leaves the field as it was.
    if (auto stored = Hux_StringCodeNumber::CeilToInt(_number)) *field = *stored;
}
