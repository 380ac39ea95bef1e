/*
 * Confirms a story restart, sends it and reports the outcome. Show fills in the cost and opens the
 * dialog; OK sends the command, hides the dialog and raises the wait mask. ReStartComplete and
 * ReStartFail are the two ends of that request: both take the mask down first and then report
 * through a tip.
 */
#include "suvex/ui/settings/SuvexUiGameSetStroy.h"

#include <string>

#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"

void SuvexUiGameSetStroy::Init() {
    tipText->SetText(LanguageSuvex().GameSet(21));
    titleText->SetText("");
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    okBtn->onClick.Set(self, [this] { OkBtnClick(); });
    cancelBtn->onClick.Set(self, [this] { CancelBtnClick(); });
    Hide();
}

void SuvexUiGameSetStroy::Show(int stroyReset) {
    const LanguageSuvex::List cost{std::to_string(stroyReset)};
    titleText->SetText(LanguageSuvex().GameSet(19, &cost));
    object()->SetActive(true);
}

void SuvexUiGameSetStroy::Hide() { object()->SetActive(false); }

void SuvexUiGameSetStroy::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetStroy::CancelBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetStroy::OkBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ReStart();
    Hide();
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open("");
}

void SuvexUiGameSetStroy::ReStartComplete() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    if (SceneTip* tip = SuvexUiLinks::Tip()) {
        // The tip object is shared, so an action left from earlier, such as the way to the shop,
        // would otherwise run on this OK.
        tip->okBtnClickFun = nullptr;
        tip->OpenTip(LanguageSuvex().GameSet(20), true);
    }
}

void SuvexUiGameSetStroy::ReStartFail(int result) {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->ReStartFail(result);
    // Too few diamonds: the tip's OK leads to the shop.
    SceneTip* tip = SuvexUiLinks::Tip();
    // Set after the error tip has handled the result, so this action is the one that stands; other
    // results get no shop action here.
    if (result == -1 && tip) tip->okBtnClickFun.Set(plat::RefOf(this), [this] { StartFailTipOkBtnClick(); });
}

void SuvexUiGameSetStroy::StartFailTipOkBtnClick() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    // The settings close first, so the shop does not open with them still showing.
    if (ui->gameSet) ui->gameSet->Hide();
    ui->ShopShow(1, 0, 0);
}
