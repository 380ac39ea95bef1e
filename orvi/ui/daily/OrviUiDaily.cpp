/*
 * Runs the daily page, where the player picks one activity, starts it and gets a stat gain at its
 * end. StartBtnClick sends the request, and StartDailyComplete either handles an instant result or
 * starts the timer of the selected button. EndDaily asks for the result, which EndDailyComplete
 * shows. isStart is true from the start click until a failure, an instant result, the end or a
 * Clear, and it blocks a second start. Run must be called with the frame time, since the timers
 * count from it.
 */
#include "orvi/ui/daily/OrviUiDaily.h"

#include <iterator>
#include <string>

#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/daily/OrviUiDailyBtn.h"

namespace {

using Kind = OrviDataDailyDef::DailyType;
using Stat = OrviDataRoleDef::RoleType;

// The position in this table is the position in btnList, so the two orders have to change
// together.
constexpr Kind BUTTON_KINDS[] = {Kind::FAVOR,  Kind::TALENT, Kind::HEART, Kind::HEALTH,
                                 Kind::GCHARM, Kind::GHEART, Kind::GHOT};

void SetActive(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

}  // namespace

// Button 0 gives FAVOR and button 6 gives GHOT; 7 and above are outside the table and give NULL_.
Kind OrviUiDaily::KindOfButton(size_t n) { return n < std::size(BUTTON_KINDS) ? BUTTON_KINDS[n] : Kind::NULL_; }

Stat OrviUiDaily::StatOfDaily(int dailyType) {
    switch (dailyType) {
        case OrviDataDailyDef::DAILY_TYPE_FAVOR:
            return Stat::FAVOR;
        case OrviDataDailyDef::DAILY_TYPE_HEART:
            return Stat::HEART;
        case OrviDataDailyDef::DAILY_TYPE_TALENT:
            return Stat::TALENT;
        case OrviDataDailyDef::DAILY_TYPE_HEALTH:
            return Stat::HEALTH;
        case OrviDataDailyDef::DAILY_TYPE_GCHARM:
            return Stat::GCHARM;
        case OrviDataDailyDef::DAILY_TYPE_GHEART:
            return Stat::GHEART;
        case OrviDataDailyDef::DAILY_TYPE_GHOT:
            return Stat::GHOT;
        // An unknown type gives NULL_, which ShowDailyValue takes as nothing to show.
        default:
            return Stat::NULL_;
    }
}

void OrviUiDaily::Init() {
    auto self = plat::RefOf(this);
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    startBtn->onClick.Set(self, [this] { StartBtnClick(); });
    finishBtn->onClick.Set(self, [this] { FinishBtnClick(); });
    SetActive(finishBtn.get(), false);
    myInfo->Init();
    using Item = OrviUiMyInfo::MyInfoItemType;
    myInfo->SetData(Item::POWER, Item::MONEY, Item::FAVOR);
    powerText->SetText("");
    for (size_t i = 0; i < btnList.size(); ++i) {
        OrviUiDailyBtn* btn = btnList[i].get();
        if (!btn) continue;
        btn->Init(this);
        // Buttons beyond the table are still initialised but get no kind.
        if (i < std::size(BUTTON_KINDS)) btn->SetData(BUTTON_KINDS[i]);
    }
    // Follows the loop because Clear calls Unselect and EndDaily on the buttons, which should have
    // had their Init by then.
    Close();
}

void OrviUiDaily::Open(Kind kind) {
    Clear();
    for (auto& btn : btnList)
        if (btn) btn->Open();
    object()->SetActive(true);
    UpdateUi();
    // Has to follow Clear, which drops the selection and empties the power text that this call
    // sets.
    Select(kind);
}

void OrviUiDaily::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiDaily::Clear() {
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->tip) ui->tip->Clear();
    SetActive(startBtn.get(), true);
    SetActive(finishBtn.get(), false);
    powerText->SetText("");
    for (auto& btn : btnList) {
        if (!btn) continue;
        btn->Unselect();
        btn->EndDaily();
    }
    selectBtn.reset();
    isStart = false;
}

void OrviUiDaily::Run(float time) {
    // Stored before the buttons run, and kept as the starting time for a timer that
    // StartDailyComplete begins between two frames.
    now_ = time;
    // A finished button may end the routine; the list itself stays.
    for (size_t i = 0; i < btnList.size(); ++i)
        if (OrviUiDailyBtn* btn = btnList[i].get()) btn->Run(time);
}

void OrviUiDaily::UpdateUi() { myInfo->UpdateUi(); }

void OrviUiDaily::UpdateRoleInfo() { myInfo->UpdateUi(); }

void OrviUiDaily::Select(Kind kind) {
    selectBtn.reset();
    powerText->SetText("");
    for (auto& btn : btnList) {
        if (!btn) continue;
        // The test for NULL_ keeps that kind from matching a button without one, so opening with
        // NULL_ selects nothing.
        if (kind != Kind::NULL_ && btn->GetBtnType() == kind) {
            btn->Select();
            selectBtn = btn;
            ShowPower(btn.get());
        } else {
            btn->Unselect();
        }
    }
}

void OrviUiDaily::Select(OrviUiDailyBtn* btn) {
    // A click on the button already selected changes nothing.
    if (!btn || btn == selectBtn.get()) return;
    if (OrviUiDailyBtn* old = selectBtn.get()) old->Unselect();
    btn->Select();
    selectBtn = plat::RefOf(btn);
    ShowPower(btn);
}

void OrviUiDaily::ShowPower(const OrviUiDailyBtn* btn) {
    // The power is shown as a cost: 5 appears as "-5".
    if (powerText && btn) powerText->SetText(std::string("-").append(std::to_string(btn->GetPower())));
}

void OrviUiDaily::StartBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiDailyBtn* btn = selectBtn.get();
    if (!btn) {
        if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(NO_SELECT_TIP);
        return;
    }
    if (isStart) return;
    // Set before the reply arrives, so further clicks while the request is on its way send
    // nothing.
    isStart = true;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->StartDaily(btn->GetDailyType());
}

void OrviUiDaily::FinishBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (!isStart) return;
    // Only a tip: the activity keeps running and ends through EndDaily.
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(SPEED_UP_TIP);
}

void OrviUiDaily::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return;
    ui->OpenUi(OrviUi::UI_PAGE::INDEX);
    ui->CloseUi(OrviUi::UI_PAGE::DAILY);
}

void OrviUiDaily::StartDailyComplete(int dailyType, int second, int value, int fast) {
    // A nonzero fast means that no timer runs and the start button stays. With 1 the gain is shown
    // straight away; other nonzero values show nothing here.
    if (fast != 0) {
        isStart = false;
        if (fast == 1) ShowDailyValue(dailyType, value);
        return;
    }
    isStart = true;
    SetActive(startBtn.get(), false);
    SetActive(finishBtn.get(), true);
    OrviUiDailyBtn* btn = selectBtn.get();
    // The selection may have changed since the click, so the timer starts only on a button of the
    // type the reply names. With now_ at 100 and second at 30 it is given 100 and 30.
    if (btn && btn->GetDailyType() == dailyType) btn->StartDaily(now_, static_cast<float>(second));
}

void OrviUiDaily::StartDailyFail(int result) {
    // Clearing the flag is enough to allow another try, because the buttons are not swapped until
    // a start succeeds.
    isStart = false;
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->errorTip) ui->errorTip->StartDailyFail(result);
}

void OrviUiDaily::EndDaily(int dailyType) {
    // Keeps FinishDaily to one request per activity: the flag is cleared before the command goes
    // out, so a repeated call stops here.
    if (!isStart) return;
    SetActive(startBtn.get(), true);
    SetActive(finishBtn.get(), false);
    isStart = false;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->FinishDaily(dailyType);
}

void OrviUiDaily::EndDailyComplete(int dailyType, int value) { ShowDailyValue(dailyType, value); }

void OrviUiDaily::EndDailyFail(int result) {
    // Nothing to restore, since EndDaily has already brought back the start button.
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->errorTip) ui->errorTip->EndDailyFail(result);
}

void OrviUiDaily::ShowDailyValue(int dailyType, int value) {
    // Gains of 0 or less are not shown. A heart activity with a value of 3 adds a change of 3 for
    // Stat::HEART.
    if (value <= 0) return;
    Stat stat = StatOfDaily(dailyType);
    if (stat == Stat::NULL_) return;
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->tip && ui->tip->roleInfoChangeTip) ui->tip->roleInfoChangeTip->AddChange(stat, value);
}
