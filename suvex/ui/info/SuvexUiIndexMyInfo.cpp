/*
 * Adds the settings button to the shared stat bar, binding its click before the base class sets up
 * the rest.
 */
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiIndexMyInfo::Init() {
    if (setBtn) setBtn->onClick.Set(SelfRef(), [this] { SetBtnClick(); });
    SuvexUiPowerMyInfo::Init();
}

void SuvexUiIndexMyInfo::SetBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->GameSetShow();
}
