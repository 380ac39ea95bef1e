/*
 * Matches the routine buttons to the rows of the daily list, keeps the selected type and passes
 * countdown calls on to the buttons. Init resets and hides the buttons before CreateBtnList shows
 * those that receive a row, so spare ones stay hidden. Clicks and both Show overloads end in
 * SelectBtnClick, which keeps dailyType and the selection marks in step.
 */
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"

void SuvexUiDailySelectPage::Init() {
    dailyType = 0;
    for (auto& btn : btnList)
        if (btn) {
            btn->page = plat::RefOf(this);
            btn->Init();
            btn->Hide();
        }
    CreateBtnList();
}

void SuvexUiDailySelectPage::CreateBtnList() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* rows = config ? &config->GetDailyList() : nullptr;
    if (!rows || !*rows) return;
    size_t i = 0;
    for (const auto& row : **rows) {
        if (i >= btnList.size()) break;
        // The index moves on even at an empty slot, so each row stays tied to the slot of its own
        // position; rows beyond the last slot are dropped.
        if (SuvexUiDailySelectBtn* btn = btnList[i++].get()) {
            btn->Show();
            btn->SetDailyType(row);
        }
    }
}

void SuvexUiDailySelectPage::Run(float time) {
    for (auto& btn : btnList)
        if (btn) btn->Run(time);
}

void SuvexUiDailySelectPage::Show() {
    // A hidden first button has received no row, so nothing is selected then and dailyType keeps
    // its value.
    if (!btnList.empty() && btnList.front() && btnList.front()->IsShow()) SelectBtnClick(btnList.front().get());
}

void SuvexUiDailySelectPage::Show(int type) {
    for (auto& btn : btnList)
        if (btn && btn->IsShow() && btn->GetDailyType() == type) {
            SelectBtnClick(btn.get());
            return;
        }
}

void SuvexUiDailySelectPage::SelectBtnClick(SuvexUiDailySelectBtn* selected) {
    if (!selected) return;
    dailyType = selected->GetDailyType();
    for (auto& btn : btnList)
        if (btn) btn->SetSelected(btn.get() == selected);
}

void SuvexUiDailySelectPage::StartFast(int type, int second, int stroyID, float now) {
    if (SuvexUiDailySelectBtn* btn = GetSelectBtn(type)) btn->StartFast(second, stroyID, now);
}

void SuvexUiDailySelectPage::EndFast() {
    for (auto& btn : btnList)
        if (btn) btn->EndFast();
}

void SuvexUiDailySelectPage::FinishFastImmediately() {
    for (auto& btn : btnList)
        if (btn) btn->FinishFast();
}

// Hidden buttons are searched as well, unlike in Show(type). If two buttons share a type, the
// earlier one is returned.
SuvexUiDailySelectBtn* SuvexUiDailySelectPage::GetSelectBtn(int type) const {
    for (const auto& btn : btnList)
        if (btn && btn->GetDailyType() == type) return btn.get();
    return nullptr;
}
