#pragma once

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

// The app's own sounds on three channels of the root's object: looping
// background music, the button click and one-shot sounds.
class SoundMgr : public plat::Component {
public:
    plat::Ref<plat::AudioSource> bgMusic;
    plat::Ref<plat::AudioSource> btnSound;
    plat::Ref<plat::AudioSource> normalSound;

    void Init();
    // Music volume to the music channel, sound volume to the other two; 1
    // for a volume that is not stored.
    void UpdateVol();
    void SetBgMusic(plat::AudioClipPtr clip);
    void PlayBgMusic();
    void StopBgMusic();
    void PauseBgMusic();
    void PlaySound(plat::AudioClipPtr clip);
    void StopSound();
    void PlayBtnSound();
};
