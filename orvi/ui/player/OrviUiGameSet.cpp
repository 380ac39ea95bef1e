/*
 * Fills the settings panel and carries out its buttons and sliders. Init sets the captions, wires
 * the handlers, loads the volumes and leaves the panel hidden; Open and Close then only switch its
 * visibility. A slider move goes through the preference store to the sound manager. Logout goes
 * either through the publisher's SDK or straight to the quit command.
 */
#include "orvi/ui/player/OrviUiGameSet.h"

#include <string>

#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/player/OrviUiPlayerStore.h"
#include "orvi/ui/player/OrviUiRename.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"

namespace {

// Takes a null widget, so a template may leave out a text without stopping the rest of the panel.
void SetText(plat::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void OrviUiGameSet::Init() {
    SetText(titleText.get(), "設置");
    SetText(musicTitleText.get(), "音樂");
    SetText(soundTitleText.get(), "音效");
    UpdateUi();
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    stroyBtn->onClick.Set(self, [this] { StroyBtnClick(); });
    downloadBtn->onClick.Set(self, [this] { DownloadBtnClick(); });
    exchangeBtn->onClick.Set(self, [this] { ExchangeBtnClick(); });
    logoutBtn->onClick.Set(self, [this] { LogoutBtnClick(); });
    renameBtn->onClick.Set(self, [this] { RenameBtnClick(); });
    // These three have handlers but stay hidden after Init; a null button is skipped.
    for (plat::Button* btn : {stroyBtn.get(), downloadBtn.get(), exchangeBtn.get()})
        if (btn) btn->object()->SetActive(false);
    DataSound sound(OrviUiPlayerStore::Prefs());
    // The test for a stored value keeps a chosen 0 apart from no choice: a stored 0 stays 0, while
    // a missing one becomes 1, full volume.
    musicVol = sound.IsHaveMusicVol() ? sound.GetMusicVol() : 1.0f;
    soundVol = sound.IsHaveSoundVol() ? sound.GetSoundVol() : 1.0f;
    // Set before the handlers attach: showing the stored values stores nothing.
    musicSlider->SetValueWithoutNotify(musicVol);
    musicSlider->onValueChanged.Set(self, [this](float v) { MusicChange(v); });
    soundSlider->SetValueWithoutNotify(soundVol);
    soundSlider->onValueChanged.Set(self, [this](float v) { SoundChange(v); });
    Close();
}

void OrviUiGameSet::Open() { object()->SetActive(true); }

void OrviUiGameSet::Close() { object()->SetActive(false); }

void OrviUiGameSet::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    // Without role data the panel still shows its labels, with an empty nickname and ID 0.
    const OrviDataRole* role = data && data->role ? data->role.get() : nullptr;
    SetText(nameText.get(), std::string("昵稱:").append(role ? role->name : std::string()));
    SetText(IDText.get(), std::string("ID:").append(std::to_string(role ? role->playerID : 0)));
}

void OrviUiGameSet::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiGameSet::StroyBtnClick() { OrviUiLinks::PlayBtnSound(); }

void OrviUiGameSet::DownloadBtnClick() { OrviUiLinks::PlayBtnSound(); }

void OrviUiGameSet::ExchangeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiIndex::PopUp("OrviUiExchange.Open");
}

// Raises the waiting mask first, then picks the way out. On channel 1 QuitGame runs directly. On
// channel 2, say, the SDK is asked first: if TolvLogout returns true the method ends there, and if
// it returns false QuitGame runs after all.
void OrviUiGameSet::LogoutBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (SceneWaitMask* mask = Kelvaro::sceneMgr ? Kelvaro::sceneMgr->waitMask.get() : nullptr) {
        Orvi* orvi = Orvi::Current();
        mask->SetData(orvi && orvi->resources ? orvi->resources->GetOrviRoot() : nullptr, 0);
        mask->Open(LOGOUT_TIP);
    }
    // Missing login data counts as channel 1, which skips the SDK.
    int channel = Kelvaro::dataMgr && Kelvaro::dataMgr->login ? Kelvaro::dataMgr->login->GetChannel() : 1;
    SDKMgrSlot* sdk = Kelvaro::sdkMgr.get();
    // The publisher's logout calls back into the same quit. Without a started
    // publisher channel the game quits at once, so the mask does not stay.
    if (channel != 1 && sdk && sdk->TolvLogout()) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->QuitGame();
}

// Opens the popup when the screen root has one; otherwise the observer, if set, is told the name
// of the popup.
void OrviUiGameSet::RenameBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->rename)
        ui->rename->Open();
    else if (auto& observer = OrviUi::Observer())
        observer("OrviUiRename.Open");
}

// Runs on each change of the slider, not just on release. The value is stored before UpdateVol is
// called, so a refresh that reads the store finds the new one.
void OrviUiGameSet::MusicChange(float value) {
    musicVol = value;
    DataSound(OrviUiPlayerStore::Prefs()).SetMusicVol(value);
    if (Kelvaro::sound) Kelvaro::sound->UpdateVol();
}

void OrviUiGameSet::SoundChange(float value) {
    soundVol = value;
    DataSound(OrviUiPlayerStore::Prefs()).SetSoundVol(value);
    if (Kelvaro::sound) Kelvaro::sound->UpdateVol();
}
