#pragma once

#include <cstdint>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

// The voice channel of a chat: an audio source on the view's object and the
// start delay of its clip in output samples.
class SuvexUiPhoneChatAudio {
public:
    plat::Ref<plat::AudioSource> audioSource;
    uint64_t delay = 0;

    void Init(plat::Object* object, bool isLoop);
    // Stops and drops the clip.
    void Clear();
    void SetClip(plat::AudioClipPtr clip, uint64_t delay);
    // At the stored music volume, after the delay.
    void Play();
    void Stop();
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }
};
