/*
 * Opens and closes the offer to finish the countdowns, loading its picture anew at each opening
 * and sending the purchase command on a buy press.
 */
#include "suvex/ui/daily/SuvexUiDailyFastTip.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"

void SuvexUiDailyFastTip::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    buyBtn->onClick.Set(SelfRef(), [this] { BuyBtnClick(); });
}

void SuvexUiDailyFastTip::Show() {
    object()->SetActive(true);
    if (!icon) return;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    icon->SetTexture(base ? SuvexUiDailySelectBtn::IconTexture(base->dailyUnlockIcon) : nullptr);
}

void SuvexUiDailyFastTip::Hide() { object()->SetActive(false); }

void SuvexUiDailyFastTip::CloseBtnClick() { Hide(); }

void SuvexUiDailyFastTip::BuyBtnClick() {
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->UnlockDailyFast();
    // The tip closes without waiting for the outcome of the purchase, and also when there is no
    // command object.
    Hide();
}
