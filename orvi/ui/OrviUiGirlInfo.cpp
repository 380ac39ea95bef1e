/*
 * Picks the badge picture once in Init, while UpdateUi rereads the favour from the role data.
 */
#include "orvi/ui/OrviUiGirlInfo.h"

#include <string>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiGirlInfo::Init() {
    // The button and favour text must be set before this runs; the icon may be empty.
    iconBtn->onClick.Set(SelfRef(), [this] { IconBtnClick(); });
    favorText->SetText("0/0");
    if (!icon) return;
    if (OrviUiLinks::IsOrviGame())
        icon->SetTexture(orviIconTexture);
    else if (OrviUiLinks::IsSuvexGame())
        icon->SetTexture(suvexIconTexture);
}

void OrviUiGirlInfo::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    // Without role data the last text stays, at first "0/0".
    if (favorText && data && data->role) favorText->SetText(std::to_string(data->role->favor));
}

void OrviUiGirlInfo::IconBtnClick() {
    if (!OrviUiLinks::IsSuvexGame()) return;
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->IndexRoleInfoOpen();
}
