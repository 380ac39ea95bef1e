/*
 * Fills the live tip from the live data and handles its two buttons. Init reads the data once, so
 * a change in the live state appears only when Init runs again.
 */
#include "suvex/ui/info/SuvexUiLiveTip.h"

#include "platform/device/UrlOpener.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLive.h"

void SuvexUiLiveTip::Init() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataLive* live = data ? data->live.get() : nullptr;
    tipText->SetText(live ? live->GetDesc() : "");
    // The picture and the button take turns: goBtn shows during a live broadcast, goImg otherwise,
    // also when there is no live data.
    const bool living = live && live->IsLiving();
    goImg->object()->SetActive(!living);
    goBtn->object()->SetActive(living);
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    goBtn->onClick.Set(SelfRef(), [this] { GoBtnClick(); });
}

void SuvexUiLiveTip::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui(); ui && ui->live) ui->live->CloseTip();
}

void SuvexUiLiveTip::GoBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The command hears of the click even when there is no address to open.
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->LiveBtnClick();
    SuvexData* data = SuvexUiLinks::Data();
    // The address comes from the server: the opener takes only http and https.
    if (data && data->live && !data->live->GetUrl().empty()) plat::UrlOpener::Open(data->live->GetUrl());
}
