/*
 * Declares the steps that point the tutorial at story-line controls, four of them paired with a
 * handler of the same name ending in Click. Find is the hook that turns a target's name into an
 * Operation.
 */
#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the story-line map.
class SuvexUiGuideFunctionStroyLine : public SuvexUiGuideFunctionBase {
public:
    void StroyLineLoveBtn(const Params& params);
    void StroyLineGirlInfo(const Params& params);
    void StroyLineFirstUnlockItem(const Params& params);
    void StroyLineBackBtn(const Params& params);
    void StroyLineUnlockTip(const Params& params);

    void StroyLineLoveBtnClick();
    void StroyLineGirlInfoClick();
    void StroyLineFirstUnlockItemClick();
    void StroyLineBackBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
