#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

// Tutorial target of the story reward popup: its OK button.
class OrviUiGuideFunSettlement : public OrviUiGuideFunBase {
protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void OkBtn(const Params& params);
    void OkBtnClick();
};
