/*
 * Extends the base stat bar with the stamina number, a toggled refill bubble and a purchase dialog
 * that lives on the same object. Init and UpdateUi run the base version first and then handle the
 * stamina parts. A refused purchase comes in as a result code and, for two codes, becomes a popup
 * whose OK button opens the shop.
 */
#include "suvex/ui/info/SuvexUiPowerMyInfo.h"

#include <string>

#include "shell/LanguageMgr.h"
#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiPowerMyInfo::Init() {
    SuvexUiMyInfo::Init();
    SetNumber(powerText, 0);
    if (powerBtn) powerBtn->onClick.Set(SelfRef(), [this] { PowerBtnClick(); });
    if (powerTipBtn) powerTipBtn->onClick.Set(SelfRef(), [this] { PowerTipBtnClick(); });
    if (powerTip) powerTip->SetActive(false);
    if (powerTipText) powerTipText->SetText("");
    // Created only when unset, so a second Init adds no second dialog component.
    if (!buyPowerTip) buyPowerTip = plat::RefOf(object()->AddComponent<SuvexUiBuyPowerTip>());
    buyPowerTip->Init();
}

void SuvexUiPowerMyInfo::UpdateUi() {
    SuvexUiMyInfo::UpdateUi();
    SuvexData* data = SuvexUiLinks::Data();
    if (data && data->role) SetNumber(powerText, data->role->myPower);
}

void SuvexUiPowerMyInfo::PowerBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (buyPowerTip) buyPowerTip->Open();
}

void SuvexUiPowerMyInfo::PowerTipBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    OpenRefreshTimeTip();
}

void SuvexUiPowerMyInfo::OpenRefreshTimeTip() {
    if (!powerTip) return;
    if (powerTip->activeSelf()) {
        powerTip->SetActive(false);
        return;
    }
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetBase(SuvexUiLinks::StroyID()) : nullptr;
    if (!base || base->refreshPower <= 0) return;
    // Integer division drops the rest: 359 gives "5", and anything from 1 to 59 gives "0".
    const std::string minutes = std::to_string(base->refreshPower / 60);
    if (powerTipText) powerTipText->SetText(LanguageMgr::GetString(SuvexUiLinks::General(1), {minutes}));
    powerTip->SetActive(true);
}

void SuvexUiPowerMyInfo::CloseRefreshTimeTip() {
    if (powerTip) powerTip->SetActive(false);
}

void SuvexUiPowerMyInfo::OpenBuyPowerFailTip(int result) {
    if (result != -3 && result != -6) return;
    SuvexUi* ui = SuvexUiLinks::Ui();
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!ui || !tip) return;
    std::string text = ui->errorTip ? ui->errorTip->ShopBuyFail(result, false) : std::string();
    text += "，" + SuvexUiLinks::General(33);
    tip->okBtnClickFun.Set(SelfRef(), [this] { BuyPowerFailTipOkBtnClick(); });
    // Clearing the cancel handler keeps an action set earlier on this popup from running.
    tip->cancelBtnClickFun = nullptr;
    tip->OpenTip1(text, true);
}

// Flags 1, 0, 0 pick the real-money tab, the same as the diamond button.
void SuvexUiPowerMyInfo::BuyPowerFailTipOkBtnClick() { OpenShop(1, 0, 0); }
