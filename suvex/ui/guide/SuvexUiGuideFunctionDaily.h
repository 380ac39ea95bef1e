#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

// The tutorial's targets on the daily routine.
class SuvexUiGuideFunctionDaily : public SuvexUiGuideFunctionBase {
public:
    // The routine of the latest DailySelectBtn, kept for its click.
    int dailyType = 0;

    void Init() override { dailyType = 0; }

    void DailyStartBtn(const Params& params);
    void DailyBackBtn(const Params& params);
    // 1 routine type, 2 effect name.
    void DailySelectBtn(const Params& params);

    void DailyStartBtnClick();
    void DailyBackBtnClick();
    void DailySelectBtnClick();

protected:
    bool Find(const std::string& name, Operation& out) override;
};
