#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The wardrobe's steps show tips and pictures only: no target resolves.
class SuvexUiGuideFunctionWardrobe : public SuvexUiGuideFunctionBase {
public:
protected:
    bool Find(const std::string& name, Operation& out) override;
};
