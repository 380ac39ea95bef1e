/*
 * Declares the luck-draw targets; BackBtn is the one with a click handler.
 */
#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

// Tutorial targets of the luck-draw screen.
class OrviUiGuideFunLuckDraw : public OrviUiGuideFunBase {
protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void GirlOneBtn(const Params& params);
    void BackBtn(const Params& params);
    void BackBtnClick();
};
