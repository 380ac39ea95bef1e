#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/AudioClip.h"

namespace plat {

// Playback state of one audio source. Read and written only under the
// mixer's mutex: the main thread changes it, an output device's thread mixes.
struct AudioVoice {
    enum class State { Stopped, Playing, Paused };
    struct Shot {
        AudioClipPtr clip;
        double pos = 0;  // clip frames
        float gain = 1;
    };
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    State state = State::Stopped;
    bool mainOn = false;  // the source's own clip runs (not only one-shots)
    uint64_t delay = 0;   // output frames still to wait before the clip starts
    double pos = 0;       // clip frames already played
    std::vector<Shot> shots;

    // Playing, waiting through a delay or playing one-shots; paused is not.
    bool Audible() const;
};

struct AudioMixerState {
    std::mutex mutex;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    uint64_t framesMixed = 0;
};

// Sums the playing sources into interleaved stereo float at kRate. One sink
// drives a mixer: the SDL output pulls from its device thread, the silent
// sink advances it with the frame clock. Both go through the same stepping,
// so clip ends and is-playing behave alike with and without a device.
class AudioMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer new sources join by default. Tests may install their own.
    static AudioMixer& Current();
    static void Install(AudioMixer* mixer);  // null restores the default

    // Thread-safe: writes `frames` mixed frames (frames * 2 floats, clamped
    // to -1..1) and advances every source by that many frames.
    void Pull(float* out, size_t frames);
    // Thread-safe: advances every source as Pull would, without mixing.
    void Advance(size_t frames);

    uint64_t FramesMixed() const;
    size_t SourceCount() const;

    const std::shared_ptr<AudioMixerState>& state() const { return state_; }

private:
    std::shared_ptr<AudioMixerState> state_;
};

}  // namespace plat
