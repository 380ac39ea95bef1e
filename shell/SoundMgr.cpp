/*
 * Plays the app's sounds through three audio sources on one object, so music, clicks and one-shots
 * can overlap. Init has to run first: it creates the sources, and the other methods test their
 * channel and do nothing while it is absent. Volumes come from the stored sound settings, read
 * again at each UpdateVol.
 */
#include "shell/SoundMgr.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

void SoundMgr::Init() {
    plat::Object* owner = object();
    if (!owner) return;
    bgMusic = plat::RefOf(owner->AddComponent<plat::AudioSource>());
    btnSound = plat::RefOf(owner->AddComponent<plat::AudioSource>());
    normalSound = plat::RefOf(owner->AddComponent<plat::AudioSource>());
    bgMusic->SetLoop(true);
    btnSound->SetLoop(false);
    normalSound->SetLoop(false);
    // The click clip is optional; without it the channel stays silent, because PlayBtnSound checks
    // for a clip.
    if (Kelvaro::resourcesMgr && Kelvaro::resourcesMgr->lab && Kelvaro::resourcesMgr->lab->btnSound)
        btnSound->SetClip(Kelvaro::resourcesMgr->lab->btnSound);
    UpdateVol();
}

void SoundMgr::UpdateVol() {
    const DataSound* data = Kelvaro::dataMgr ? Kelvaro::dataMgr->sound.get() : nullptr;
    const float music = data && data->IsHaveMusicVol() ? data->GetMusicVol() : 1.0f;
    const float sound = data && data->IsHaveSoundVol() ? data->GetSoundVol() : 1.0f;
    if (bgMusic) bgMusic->SetVolume(music);
    if (btnSound) btnSound->SetVolume(sound);
    if (normalSound) normalSound->SetVolume(sound);
}

void SoundMgr::SetBgMusic(plat::AudioClipPtr clip) {
    if (bgMusic && clip) bgMusic->SetClip(std::move(clip));
}

void SoundMgr::PlayBgMusic() {
    // Music that is already playing is left alone, so repeated calls do no harm.
    if (bgMusic && bgMusic->clip() && !bgMusic->IsPlaying()) bgMusic->Play();
}

void SoundMgr::StopBgMusic() {
    if (bgMusic) bgMusic->Stop();
}

void SoundMgr::PauseBgMusic() {
    if (bgMusic) bgMusic->Pause();
}

void SoundMgr::PlaySound(plat::AudioClipPtr clip) {
    if (!normalSound || !clip) return;
    // One-shots share one channel: a new sound cuts off the previous one.
    normalSound->Stop();
    normalSound->SetClip(std::move(clip));
    normalSound->Play();
}

void SoundMgr::StopSound() {
    if (normalSound) normalSound->Stop();
}

void SoundMgr::PlayBtnSound() {
    if (btnSound && btnSound->clip()) btnSound->Play();
}
