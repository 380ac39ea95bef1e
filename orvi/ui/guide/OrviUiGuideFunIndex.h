#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

// Tutorial targets of the home screen: the page buttons of its bottom menu.
class OrviUiGuideFunIndex : public OrviUiGuideFunBase {
protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void StroyLineBtn(const Params& params);
    void LuckDrawBtn(const Params& params);
    void CompanyBtn(const Params& params);
    void ChapterBtn(const Params& params);
    void StroyLineBtnClick();
    void LuckDrawBtnClick();
    void CompanyBtnClick();
    void ChapterBtnClick();
};
