#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

class OrviUiStroyLineItem;

// Tutorial targets of the story-line screen.
class OrviUiGuideFunStroyLine : public OrviUiGuideFunBase {
protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void LoveBtn(const Params& params);
    void BackBtn(const Params& params);
    void SecondStroyHeartIcon(const Params& params);
    void FavorNumber(const Params& params);
    void SecondStroyItem(const Params& params);
    void LoveBtnClick();
    void BackBtnClick();
    // The timeline's second item once the screen's check is done, or null.
    static OrviUiStroyLineItem* SecondItem();
};
