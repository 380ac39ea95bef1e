/*
 * Adds a back button to the shared stat bar: the base sets itself up first, and a click resumes
 * the home video before closing the calendar.
 */
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiCalendarMyInfo::Init() {
    SuvexUiPowerMyInfo::Init();
    if (backBtn) backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
}

void SuvexUiCalendarMyInfo::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    ui->IndexVideoBgPlay();
    ui->CalendarClose();
}
