#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's target on the story's choice list.
class SuvexUiGuideFunctionStroySelectList : public SuvexUiGuideFunctionBase {
public:
    void StroySelectList(const Params& params);

protected:
    bool Find(const std::string& name, Operation& out) override;
};
