#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/media/AudioMixer.h"

namespace plat {

// A playback channel on an object: a clip, looping, a volume and its
// position. It joins a mixer (the current one by default) for its whole life
// and leaves it when destroyed. Main thread only; the mixer's sink advances it.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioMixer& mixer = AudioMixer::Current());
    ~AudioSource() override;

    // A new clip stops the source and rewinds it; a null clip leaves it silent.
    void SetClip(AudioClipPtr clip);
    AudioClipPtr clip() const;
    // The clip's name, empty without a clip.
    std::string ClipName() const;

    void SetLoop(bool loop);
    bool loop() const;
    // Clamped to 0..1.
    void SetVolume(float volume);
    float volume() const;

    // Starts the clip after `delaySamples` output frames at 44,100 a second.
    // A playing source starts again from the beginning; a paused one goes on
    // where it stopped; a stopped one starts at its position (0, or SetTime).
    void Play(uint64_t delaySamples = 0);
    // Plays a clip once on top of the source's clip, at volume * gain.
    void PlayOneShot(AudioClipPtr clip, float gain = 1);
    // Keeps the position and any remaining delay; a paused source is not playing.
    void Pause();
    void UnPause();
    // Rewinds and drops the delay and the one-shots.
    void Stop();

    // True from Play through the delay until the clip (or the last one-shot)
    // ends; false while paused or stopped.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Position in the clip, in seconds.
    double time() const;
    void SetTime(double seconds);

    void OnDestroy() override;

private:
    void Leave();
    std::shared_ptr<AudioMixerState> mixer_;
    std::shared_ptr<AudioVoice> voice_;
    bool joined_ = false;
};

}  // namespace plat
