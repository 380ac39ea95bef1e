/*
 * Runs the daily screen by tying the routine page, the two info bars, the purchase tip and the
 * game commands together. A start press sends a story or a fast run request, depending on the base
 * row's dailyRunType. The answer to a fast run arrives in RunDailyFastCopmlete, which starts the
 * countdown on the routine's button. Run has to be called with the frame time, since it both
 * advances the countdowns and stores the time from which new ones start. Going back or on to the
 * shop drops the countdowns, whereas Hide alone leaves them in place.
 */
#include "suvex/ui/daily/SuvexUiDaily.h"

#include <optional>
#include <string>

#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/daily/SuvexUiDailyFastTip.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"
#include "suvex/ui/info/SuvexUiDailyGirlInfo.h"
#include "suvex/ui/info/SuvexUiDailyMyInfo.h"

namespace {

void Shown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

const ConfigDefSuvex::SuvexBase* Base() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    return config ? config->GetSuvexBase() : nullptr;
}

SuvexUiErrorTip* ErrorTip() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    return ui ? ui->errorTip.get() : nullptr;
}

}  // namespace

void SuvexUiDaily::Init() {
    myInfo->Init();
    girlInfo->Init();
    selectPage->Init();
    fastTip->Init();
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    startBtn->onClick.Set(SelfRef(), [this] { StartBtnClick(); });
    buyFastBtn->onClick.Set(SelfRef(), [this] { BuyFastBtnClick(); });
    SetBuyFastShown(false);
    if (startBtnPowerText) {
        const auto* base = Base();
        // The cost reads as a deduction: an eventPower of 5 becomes "-5". Without a base row the
        // text is left empty.
        std::string cost;
        if (base) {
            cost = std::to_string(base->eventPower);
            cost.insert(cost.begin(), '-');
        }
        startBtnPowerText->SetText(cost);
    }
    // The root refreshes and reaches the bar and the badge from now on.
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        if (myInfo) ui->dailyMyInfo = myInfo;
        if (girlInfo) ui->dailyGirlInfo = girlInfo;
    }
    Hide();
}

void SuvexUiDaily::Run(float time) {
    // RunDailyFastCopmlete is given no time of its own, so it takes this one; that puts the start
    // of a countdown on the same clock the buttons are run with.
    now_ = time;
    selectPage->Run(time);
}

// Both Show overloads begin here, so the start button is back and the buy button hidden whatever
// state the last visit left.
void SuvexUiDaily::Opening() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->DisarmIndexEffects();
        ui->MovePrizeTip(object(), 0);
    }
    object()->SetActive(true);
    Shown(startBtn.get(), true);
    SetBuyFastShown(false);
}

void SuvexUiDaily::Show() {
    Opening();
    selectPage->Show();
    fastTip->Hide();
    UpdateUi();
}

void SuvexUiDaily::Show(int dailyType) {
    Opening();
    selectPage->Show(dailyType);
    fastTip->Hide();
    UpdateUi();
}

void SuvexUiDaily::Hide() { object()->SetActive(false); }

void SuvexUiDaily::UpdateUi() {
    myInfo->UpdateUi();
    girlInfo->UpdateUi();
}

void SuvexUiDaily::BackBtnClick() {
    Shown(startBtn.get(), true);
    SetBuyFastShown(false);
    // EndFast resets the buttons without a finish request, so leaving the screen abandons the
    // countdowns on it.
    selectPage->EndFast();
    myInfo->CloseRefreshTimeTip();
    fastTip->Hide();
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    Hide();
    if (ui) ui->BackToIndex();
}

void SuvexUiDaily::StartBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const auto* base = Base();
    CommandSuvex* command = SuvexUiLinks::Command();
    // Without a base row or a command object the press does nothing beyond its sound.
    if (!base || !command) return;
    const int type = selectPage ? selectPage->GetDailyType() : 0;
    if (base->dailyRunType == RUN_STROY) {
        command->DailyRun(type);
    } else if (base->dailyRunType == RUN_FAST) {
        // A routine still counting down keeps its run: a second one would
        // take its button and the first would never be finished.
        const SuvexUiDailySelectBtn* btn = selectPage ? selectPage->GetSelectBtn(type) : nullptr;
        if (btn && btn->isStartFast) return;
        command->DailyFastRun(type);
    }
}

void SuvexUiDaily::BuyFastBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    CreateBuyFastTip();
}

void SuvexUiDaily::CreateBuyFastTip() { fastTip->Show(); }

// Results -4 and -6 become a question whose OK button leads to buying power; the error text is
// joined with general text 34 for it. Every other result is left to the error tip alone.
void SuvexUiDaily::RunFail(int result) {
    SuvexUiErrorTip* errorTip = ErrorTip();
    if (!errorTip) return;
    if (result != -4 && result != -6) {
        errorTip->DailyStroyLineEventRunFail(result, true);
        return;
    }
    const std::string text = errorTip->DailyStroyLineEventRunFail(result, false) + "，" + SuvexUiLinks::General(34);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun.Set(SelfRef(), [this] { RunFailTipOkBtnClick(); });
    tip->cancelBtnClickFun.Set(SelfRef(), [this] { RunFailTipCancelBtnClcik(); });
    tip->OpenTip1(text, false);
}

void SuvexUiDaily::RunFailTipOkBtnClick() {
    // The tip held by the info bar is preferred; the root's own is opened only when that one is
    // absent.
    if (myInfo && myInfo->buyPowerTip) {
        myInfo->buyPowerTip->Open();
        return;
    }
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->dailyBuyPowerTip) ui->dailyBuyPowerTip->Open();
}

void SuvexUiDaily::RunFailTipCancelBtnClcik() {
    // The message stays open after a press unless told to close.
    if (SceneTip* tip = SuvexUiLinks::Tip()) tip->SetIsClear(true);
}

void SuvexUiDaily::RunDailyFastCopmlete(int dailyType, int second, int stroyID) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->SettlementSetEventData(stroyID);
    // No time to count down: the header is all this reply sets; nothing
    // counts down and no finish is sent.
    if (second <= 0) return;
    CommandSuvex* command = SuvexUiLinks::Command();
    const bool guide = ui && ui->GuideIsGuideNow();
    const auto* base = Base();
    SuvexData* data = SuvexUiLinks::Data();
    // The buy button needs a dailyLockState of 0 as well as a base row set to fast runs. Without
    // role data it stays hidden.
    const bool locked = data && data->role && data->role->dailyLockState == 0;
    SetBuyFastShown(locked && base && base->dailyRunType == RUN_FAST);
    // During the guide no countdown starts: the finish is sent at once with the guide's id and
    // skip value, however long the run was to last. The flag can be true only with a ui, so ui
    // needs no check inside.
    if (guide) {
        if (command)
            command->DailyStroyLineFinish(stroyID, std::nullopt, ui->GuideGetCurrentGuideID(),
                                          ui->GuideGetCurrentGuideSkip());
        return;
    }
    // With now_ at 100 and second at 30, the button finishes on the first Run whose time is 130 or
    // later.
    selectPage->StartFast(dailyType, second, stroyID, now_);
}

void SuvexUiDaily::BuyFastComplete() { selectPage->FinishFastImmediately(); }

void SuvexUiDaily::BuyFastFail(int result) {
    SuvexUiErrorTip* errorTip = ErrorTip();
    if (!errorTip) return;
    errorTip->BuyDailyFastFail(result);
    if (result != -1) return;
    // The OK handler is set after BuyDailyFastFail has run, so it is the one in force even if that
    // call sets another. Only result -1 leads to the shop.
    if (SceneTip* tip = SuvexUiLinks::Tip()) tip->okBtnClickFun.Set(SelfRef(), [this] { BuyFastFailTipOkBtnClick(); });
}

// Takes the screen down much as the back button does, dropping the countdowns, but opens the shop
// in place of the index.
void SuvexUiDaily::BuyFastFailTipOkBtnClick() {
    Shown(startBtn.get(), true);
    SetBuyFastShown(false);
    selectPage->EndFast();
    myInfo->CloseRefreshTimeTip();
    fastTip->Hide();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->ShopShow(1, 0, 0);
}

// Restores the two buttons only; countdowns on the page go on as they were.
void SuvexUiDaily::Settlement() {
    Shown(startBtn.get(), true);
    SetBuyFastShown(false);
}

void SuvexUiDaily::SetBuyFastShown(bool shown) { Shown(buyFastBtn.get(), shown); }
