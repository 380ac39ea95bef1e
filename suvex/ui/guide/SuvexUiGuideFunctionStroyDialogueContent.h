#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's target on a line of the story dialogue.
class SuvexUiGuideFunctionStroyDialogueContent : public SuvexUiGuideFunctionBase {
public:
    void StroyBg(const Params& params);

    void StroyBgClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
