/*
 * Declares the home targets; menu buttons are paired with a Click method, while IndexStroyTarget
 * is only shown. No fields are kept between steps.
 */
#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the home screen and its menu.
class SuvexUiGuideFunctionIndex : public SuvexUiGuideFunctionBase {
public:
    void IndexCalendarBtn(const Params& params);
    void IndexCalendarBtn1(const Params& params);
    void IndexLoveBtn(const Params& params);
    void IndexLoveBtn1(const Params& params);
    void IndexDailyBtn(const Params& params);
    void IndexWardrobeBtn(const Params& params);
    void IndexBagBtn(const Params& params);
    void IndexStroyTarget(const Params& params);

    void IndexCalendarBtnClick();
    void IndexCalendarBtn1Click();
    void IndexLoveBtnClick();
    // The digit comes last here, unlike in IndexCalendarBtn1Click, but both play the same part.
    void IndexLoveBtnClick1();
    void IndexDailyBtnClick();
    void IndexWardrobeBtnClick();
    void IndexBagBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
