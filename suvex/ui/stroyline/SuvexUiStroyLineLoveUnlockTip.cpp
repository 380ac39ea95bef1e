/*
 * Shows a short notice over the story-line map and wires its two buttons, whose handlers run only
 * after Init. The daily button carries one number across, the requirement tip's needed type, which
 * Hide on that tip clears, and passes it to the daily routine; without a map or tip it passes 0.
 */
#include "suvex/ui/stroyline/SuvexUiStroyLineLoveUnlockTip.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"

void SuvexUiStroyLineLoveUnlockTip::Init() {
    tipText->SetText("");
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    dailyBtn->onClick.Set(SelfRef(), [this] { DailyBtnClick(); });
}

void SuvexUiStroyLineLoveUnlockTip::SetData(const std::string& text) { tipText->SetText(text); }

void SuvexUiStroyLineLoveUnlockTip::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiStroyLineLoveUnlockTip::DailyBtnClick() {
    SuvexUiStroyLine* map = owner.get();
    // Read before leaving the map hides the requirement tip.
    const int needType = map && map->unlockTip ? map->unlockTip->GetNeedType() : 0;
    SuvexUiLinks::PlayBtnSound();
    if (map) map->BackBtnClick();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    ui->IndexVideoBgPause();
    ui->DailyShow(needType);
    ui->IndexLiveHideTip(true);
}
