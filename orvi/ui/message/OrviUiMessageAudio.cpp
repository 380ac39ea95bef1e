/*
 * Plays a voice clip by way of the UI's loading overlay: PlayAudio stores the name, hooks the
 * overlay's callbacks and starts the load, and on success AudioPlay takes the clip from the
 * bundle. The name waits in audioName between the request and the callback, so clearing it cancels
 * the playback without stopping the load. Voices follow the music volume, which is read again
 * before a clip plays.
 */
#include "orvi/ui/message/OrviUiMessageAudio.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "shell/DataMgr.h"
#include "shell/DataSound.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// Falls back to full volume when there is no sound data or it holds no music volume.
float MusicVolume() {
    const DataSound* data = Kelvaro::dataMgr ? Kelvaro::dataMgr->sound.get() : nullptr;
    return data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
}

OrviUiLoadingRes* Overlay() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->loadingRes.get() : nullptr;
}

}  // namespace

void OrviUiMessageAudio::Init() {
    if (!audioSource) audioSource = plat::RefOf(object()->AddComponent<plat::AudioSource>());
    audioSource->SetVolume(MusicVolume());
    audioSource->SetLoop(false);
}

void OrviUiMessageAudio::PlayAudio(const std::string& name) {
    if (name.empty()) return;
    // A tap during a running request is dropped before audioName changes, so the voice being
    // fetched still plays under its own name.
    if (Kelvaro::loadingMgr && Kelvaro::loadingMgr->IsHaveRequest()) return;
    OrviUiLoadingRes* overlay = Overlay();
    if (!overlay) return;
    audioName = name;
    // The callbacks are hooked before the load starts, so a load that finishes within the call
    // still reaches them.
    overlay->loadingCompleteFun.Set(SelfRef(), [this] { LoadingResComplete(); });
    overlay->loadingFailFun.Set(SelfRef(), [this] { LoadingResFail(); });
    overlay->LoadingRes({}, {name}, {}, false);
}

// The overlay belongs to the whole UI. Callbacks left in place could be run by a later load that
// has nothing to do with this player.
void OrviUiMessageAudio::DropCallbacks() {
    if (OrviUiLoadingRes* overlay = Overlay()) {
        overlay->loadingCompleteFun.Clear();
        overlay->loadingFailFun.Clear();
    }
}

void OrviUiMessageAudio::LoadingResComplete() {
    DropCallbacks();
    AudioPlay();
}

void OrviUiMessageAudio::LoadingResFail() { DropCallbacks(); }

void OrviUiMessageAudio::AudioPlay() {
    if (!audioSource || audioName.empty()) return;
    audioSource->SetVolume(MusicVolume());
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::BundlePtr bundle = load ? load->GetResources(audioName) : nullptr;
    // A missing bundle leaves the current voice playing, since Stop comes after this check.
    if (!bundle) {
        plat::Log("OrviUiMessageAudio: no voice " + audioName);
        return;
    }
    audioSource->Stop();
    audioSource->SetClip(bundle->GetAudioClip(audioName));
    audioSource->Play();
}

// Keeps the clip and the name, unlike Clear, which drops both.
void OrviUiMessageAudio::Stop() {
    if (audioSource) audioSource->Stop();
}

void OrviUiMessageAudio::Pause() {
    if (audioSource) audioSource->Pause();
}

void OrviUiMessageAudio::Clear() {
    // A fetch still under way calls back with no name: nothing plays.
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
    audioName.clear();
}
