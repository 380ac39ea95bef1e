#pragma once

#include <cstdint>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

// One sound channel of the dialogue view: an audio source on the view's
// object and the start delay of its clip in output samples.
class SuvexUiStroyDialogueAudio {
public:
    plat::Ref<plat::AudioSource> audioSource;
    uint64_t delay = 0;

    void Init(plat::Object* object, bool isLoop);
    bool IsSameAudio(const std::string& name) const;
    void SetClip(plat::AudioClipPtr clip, uint64_t delay);
    // At the stored music volume, after the delay.
    void Play();
    void Pause();
    void Stop();
    // Stops and drops the clip.
    void Clear();
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

    // A line's delay: the float cut to a whole number of samples (none below 0).
    static uint64_t Delay(float value);
    // The stored music volume, full when none is stored.
    static float MusicVol();
};
