#pragma once

#include <cstdint>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"

// One sound channel of the plot player (music, voice or sound effect): an
// audio source on the player's object and the start delay of its clip.
class OrviUiStroyPlotAudio {
public:
    static constexpr uint64_t SAMPLE_RATE = 44100;

    plat::Ref<plat::AudioSource> audioSource;
    // Start delay in output samples.
    uint64_t delay = 0;

    void Init(plat::Object* object, bool isLoop);
    void SetClip(plat::AudioClipPtr clip, uint64_t delay);
    // At the stored music volume, after the delay.
    void Play();
    void Pause();
    void Stop();
    // Stops and drops the clip.
    void Clear();
    bool IsSameAudio(const std::string& name) const;
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

    // A row's delay in seconds as output samples (none below 0).
    static uint64_t DelaySamples(float seconds);
    // The music volume the player set, full before any was set.
    static float MusicVol();
};
