/*
 * Runs the settings page: it wires the controls, shows or hides them by configuration, channel and
 * link state, and passes each request on to a dialog or to the command object. Init must come
 * first, as it sets up the dialogs and ends with the page hidden; Show then refreshes the link
 * state at each opening. Volume changes are stored and applied at once. Quitting and linking are
 * answered later through the Complete and Fail methods, and the wait mask opened for a quit stays
 * up until QuitGameFail clears it or the session closes.
 */
#include "suvex/ui/settings/SuvexUiGameSet.h"

#include "shell/DataLogin.h"
#include "shell/DataLoginDef.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/settings/SuvexUiGameSetExchange.h"
#include "suvex/ui/settings/SuvexUiGameSetLoading.h"
#include "suvex/ui/settings/SuvexUiGameSetPhoneRegister.h"
#include "suvex/ui/settings/SuvexUiGameSetStore.h"
#include "suvex/ui/settings/SuvexUiGameSetStroy.h"

namespace {

// Accepts null, so callers can pass the pointer of an unset reference unchecked.
void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

void OpenTip(int text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // Other dialogs use the same tip, so a handler left by an earlier caller is dropped before
    // this text is shown.
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(LanguageSuvex().GameSet(text), true);
}

// Looks the row up afresh at each call, so it follows the current story ID; null without a
// configuration.
const ConfigDefSuvex::SuvexBase* Base() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    return config ? config->GetBase(SuvexUiLinks::StroyID()) : nullptr;
}

void ApplyVolumes() {
    if (Kelvaro::sound) Kelvaro::sound->UpdateVol();
}

}  // namespace

void SuvexUiGameSet::Init() {
    const LanguageSuvex language;
    titelMusicText->SetText(language.GameSet(25));
    titelSoundText->SetText(language.GameSet(26));
    DataSound sound(SuvexUiGameSetStore::Prefs());
    // The presence check decides, not the value: a stored 0 stays silent, and only a volume that
    // was never stored becomes 1.
    musicVol = sound.IsHaveMusicVol() ? sound.GetMusicVol() : 1.0f;
    soundVol = sound.IsHaveSoundVol() ? sound.GetSoundVol() : 1.0f;
    auto self = plat::RefOf(this);
    // Set before the handlers attach: showing the stored values stores nothing.
    if (musicSlider) {
        musicSlider->SetValueWithoutNotify(musicVol);
        musicSlider->onValueChanged.Set(self, [this](float v) { MusicChange(v); });
    }
    if (soundSlider) {
        soundSlider->SetValueWithoutNotify(soundVol);
        soundSlider->onValueChanged.Set(self, [this](float v) { SoundChange(v); });
    }
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    exchangeBtn->onClick.Set(self, [this] { ExchangeBtnClick(); });
    stroyBtn->onClick.Set(self, [this] { StroyBtnClick(); });
    loadingBtn->onClick.Set(self, [this] { LoadingBtnClick(); });
    weiXinBtn->onClick.Set(self, [this] { WeiXinBtnClick(); });
    phoneBtn->onClick.Set(self, [this] { PhoneBtnClick(); });
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    // All four link controls start hidden; UpdateUi picks the ones to show when the page opens.
    for (plat::Component* c :
         {static_cast<plat::Component*>(weiXinBtn.get()), static_cast<plat::Component*>(phoneBtn.get()),
          static_cast<plat::Component*>(weiXinLinkText.get()), static_cast<plat::Component*>(phoneLinkText.get())})
        SetShown(c, false);
    weiXinLinkText->SetText(language.GameSet(24));
    phoneLinkText->SetText(language.GameSet(23));
    stroy->Init();
    exchange->Init();
    loading->Init();
    phoneRegister->Init();
    const auto* base = Base();
    // One flag governs both the gift code and the download button. Without a base row both stay
    // hidden. This is decided once, here, and not again in Show.
    const bool exchangeOn = base && base->isExchange == 1;
    SetShown(exchangeBtn.get(), exchangeOn);
    SetShown(loadingBtn.get(), exchangeOn);
    // Comes after the dialogs' Init calls, because Hide reaches into them as well.
    Hide();
}

void SuvexUiGameSet::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) {
        // Paired with RearmIndexEffects in CloseBtnClick. Hide alone does not rearm, so code that
        // closes the page by calling Hide has to see to the effects itself.
        ui->DisarmIndexEffects();
        ui->MovePrizeTip(object(), 0);
    }
    SuvexUiLinks::MoveWaitMask(object());
    object()->SetActive(true);
    UpdateUi();
}

// Closes the open sub-dialogs too, so that they do not reappear with the page at the next Show.
void SuvexUiGameSet::Hide() {
    object()->SetActive(false);
    stroy->Hide();
    exchange->Hide();
    loading->Hide();
}

void SuvexUiGameSet::UpdateUi() {
    // Linking is offered on the normal channel only; elsewhere buttons and texts are hidden and
    // the role is not consulted.
    if (SuvexUiGameSetStore::Channel() != DataLoginDef::PLATFORM_TYPE_NORMAL) {
        SetShown(weiXinBtn.get(), false);
        SetShown(weiXinLinkText.get(), false);
        SetShown(phoneBtn.get(), false);
        SetShown(phoneLinkText.get(), false);
        return;
    }
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataRole* role = data && data->role ? data->role.get() : nullptr;
    // Button and text of a pair are opposites. With isLinkWeiXin 1 and isLinkPhone 0, the WeChat
    // text and the phone button show. A missing role counts as unlinked, so both buttons show.
    const bool weiXin = role && role->isLinkWeiXin == 1;
    const bool phone = role && role->isLinkPhone == 1;
    SetShown(weiXinBtn.get(), !weiXin);
    SetShown(weiXinLinkText.get(), weiXin);
    SetShown(phoneBtn.get(), !phone);
    SetShown(phoneLinkText.get(), phone);
}

void SuvexUiGameSet::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}

void SuvexUiGameSet::ExchangeBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    exchange->Show();
}

void SuvexUiGameSet::StroyBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const auto* base = Base();
    // The row's stroyReset value goes to the dialog; without a row the dialog stays closed.
    if (base && stroy) stroy->Show(base->stroyReset);
}

void SuvexUiGameSet::LoadingBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // ResidueSize also gives 0 without the loading manager, so that case ends in the tip as well.
    if (SuvexUiGameSetLoading::ResidueSize() > 0) {
        loading->Show();
    } else {
        OpenTip(1);
    }
}

void SuvexUiGameSet::WeiXinBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The nickname and union ID sent below come from the stored WeChat login, so any other login
    // type stops here with a tip.
    if (!SuvexUiGameSetStore::IsLoginTypeWeiXin()) {
        OpenTip(2);
        return;
    }
    if (CommandSuvex* command = SuvexUiLinks::Command())
        command->LinkWeiXin(SuvexUiGameSetStore::WeiXinNickName(), SuvexUiGameSetStore::WeiXinUnionID());
}

void SuvexUiGameSet::PhoneBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    phoneRegister->Show();
}

void SuvexUiGameSet::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // The normal channel quits directly. On the others QuitGame waits for SDKLogoutComplete, so
    // the publisher's logout comes first.
    if (SuvexUiGameSetStore::Channel() == DataLoginDef::PLATFORM_TYPE_NORMAL) {
        QuitGame();
        return;
    }
    // The publisher logs the player out and calls the game's quit back.
    SDKMgrSlot* sdk = Kelvaro::sdkMgr.get();
    if (sdk && sdk->IsTolvInit()) sdk->TolvLogout();
}

void SuvexUiGameSet::SDKLogoutComplete() { QuitGame(); }

void SuvexUiGameSet::QuitGame() {
    // The mask goes up before the command is sent, so that a quick failure reply finds it open and
    // can clear it.
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open(LanguageSuvex().GameSet(3));
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->QuitGame();
}

void SuvexUiGameSet::MusicChange(float value) {
    musicVol = value;
    // Stored before ApplyVolumes, which passes no value on: the sound manager is only told to
    // update.
    DataSound(SuvexUiGameSetStore::Prefs()).SetMusicVol(value);
    ApplyVolumes();
}

void SuvexUiGameSet::SoundChange(float value) {
    soundVol = value;
    DataSound(SuvexUiGameSetStore::Prefs()).SetSoundVol(value);
    ApplyVolumes();
}

void SuvexUiGameSet::QuitGameComplete() {
    // Set before the session closes, so that code triggered by the close can already read it.
    if (Kelvaro::dataMgr && Kelvaro::dataMgr->login) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->SessionClose();
}

void SuvexUiGameSet::QuitGameFail() {
    // The player stays in the game, so the mask from QuitGame has to go or it would remain over
    // the page.
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
}

void SuvexUiGameSet::LinkWeiXinComplete() { OpenTip(4); }

void SuvexUiGameSet::LinkWeiXinFail(int result) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->LinkWeiXinFail(result);
}
