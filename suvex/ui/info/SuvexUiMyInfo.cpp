/*
 * Fills the money and diamond labels from the role data and turns a press on either button into a
 * click sound and a shop opening. Init writes zeros and binds the handlers, and UpdateUi later
 * replaces the zeros.
 */
#include "suvex/ui/info/SuvexUiMyInfo.h"

#include <string>

#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiMyInfo::Init() {
    SetNumber(moneyText, 0);
    SetNumber(diamondText, 0);
    // Goes through the virtual handler, so a subclass override takes effect without wiring again.
    if (moneyBtn) moneyBtn->onClick.Set(SelfRef(), [this] { MoneyBtnClick(); });
    if (diamondBtn) diamondBtn->onClick.Set(SelfRef(), [this] { DiamondBtnClick(); });
}

void SuvexUiMyInfo::UpdateUi() {
    SuvexData* data = SuvexUiLinks::Data();
    // Without role data the labels keep their last numbers.
    if (!data || !data->role) return;
    SetNumber(moneyText, data->role->myMoney);
    SetNumber(diamondText, data->role->myDiamond);
}

void SuvexUiMyInfo::Show() { object()->SetActive(true); }

void SuvexUiMyInfo::Hide() { object()->SetActive(false); }

void SuvexUiMyInfo::MoneyBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    OpenShop(0, 1, 0);
}

void SuvexUiMyInfo::DiamondBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    OpenShop(1, 0, 0);
}

void SuvexUiMyInfo::SetNumber(const plat::Ref<plat::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

void SuvexUiMyInfo::OpenShop(int rmb, int diamond, int equip) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    ui->ShopShow(rmb, diamond, equip);
    ui->IndexLiveHideTip(true);
}
