#pragma once

#include "orvi/ui/guide/OrviUiGuideFunBase.h"

// Tutorial targets of the chapter screen: back, a level's node, its
// cast of three and its result.
class OrviUiGuideFunChapter : public OrviUiGuideFunBase {
public:
    // The node FirstNode pointed at; 0 before or when there was none.
    int nodeID = 0;

protected:
    bool RunTarget(const std::string& key, const Params& params) override;

private:
    void BackBtn(const Params& params);
    void FirstNode(const Params& params);
    void NodeEnterBtn(const Params& params);
    void AddBtn(const Params& params);
    void SelectChapterOkBtn(const Params& params);
    void FinishCharacterExp(const Params& params);
    void FinishCloseBtn(const Params& params);
    void BackBtnClick();
    void FirstNodeClick();
    void NodeEnterBtnClick();
    void AddBtnClick();
    void SelectChapterOkBtnClick();
    void FinishCloseBtnClick();
};
