#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class SuvexUiDailySelectBtn;

// The routine buttons of the daily screen, one per row of the routine
// table as far as there are buttons, and the selected routine type.
class SuvexUiDailySelectPage : public plat::Component {
public:
    std::vector<plat::Ref<SuvexUiDailySelectBtn>> btnList;
    int dailyType = 0;

    void Init();
    void CreateBtnList();
    void Run(float time);
    // Selects the first shown button.
    void Show();
    // Selects the first shown button of that type; none keeps the selection.
    void Show(int type);
    void SelectBtnClick(SuvexUiDailySelectBtn* btn);
    // The first button of that type counts down from frame time `now`.
    void StartFast(int type, int second, int stroyID, float now);
    // Drops every countdown without a finish request.
    void EndFast();
    // Finishes every running countdown at once, in button order.
    void FinishFastImmediately();
    SuvexUiDailySelectBtn* GetSelectBtn(int type) const;
    int GetDailyType() const { return dailyType; }
};
