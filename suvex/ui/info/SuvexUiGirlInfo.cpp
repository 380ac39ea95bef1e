/*
 * Shows a favour number and opens the role info page on a face click. Init writes "0" and binds
 * the click; UpdateUi replaces the number from the role data, and leaves the last text standing
 * while that data is missing.
 */
#include "suvex/ui/info/SuvexUiGirlInfo.h"

#include <string>

#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiGirlInfo::Init() {
    if (charmText) charmText->SetText("0");
    if (faceBtn) faceBtn->onClick.Set(SelfRef(), [this] { FaceBtnClick(); });
}

void SuvexUiGirlInfo::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    if (charmText && data && data->role) charmText->SetText(std::to_string(data->role->girlFavor));
}

void SuvexUiGirlInfo::Show() { object()->SetActive(true); }

void SuvexUiGirlInfo::Hide() { object()->SetActive(false); }

void SuvexUiGirlInfo::FaceBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RoleInfoShow();
}
