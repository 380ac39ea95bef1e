/*
 * Steps the voices of a mixer forward by a number of output frames and, when given a buffer, adds
 * their samples to it. Pull and Advance share RunAll, which hands each voice to RunVoice, which in
 * turn uses RunClip for the one-shots and then for the main clip. A null buffer leaves out only
 * the samples; positions, delays and ends move the same way. Both entry points hold the mutex in
 * AudioMixerState while they step.
 */
#include "platform/media/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Not owned: Install stores the bare pointer, and the destructor clears it only if it still names
// the mixer being destroyed.
AudioMixer* installed = nullptr;

// Clip frames per output frame: clips at other rates are stepped at their
// own rate, nearest frame.
double Step(const AudioClip& clip) { return static_cast<double>(clip.sampleRate) / AudioMixer::kRate; }

// Plays `frames` output frames of one clip from `pos`, adding into `out`
// (when set) scaled by `gain`. Returns the frames consumed; the clip ended
// when fewer than asked.
size_t RunClip(const AudioClip& clip, double& pos, float gain, float* out, size_t frames) {
    const size_t clipFrames = clip.Frames();
    if (clipFrames == 0 || clip.sampleRate <= 0 || clip.channels <= 0) return 0;
    const double step = Step(clip);
    const double left = static_cast<double>(clipFrames) - pos;
    if (left <= 0) return 0;
    // Rounds up so that a partly covered last step still gets a frame: 3 clip frames left at step
    // 2 give 2 output frames. The 1e-9 keeps rounding noise in the division from adding one more.
    size_t n = std::min(frames, static_cast<size_t>(std::ceil(left / step - 1e-9)));
    if (out && gain > 0) {
        const int ch = clip.channels;
        const float* s = clip.samples.data();
        for (size_t i = 0; i < n; ++i) {
            size_t f = std::min(static_cast<size_t>(pos + static_cast<double>(i) * step), clipFrames - 1);
            const float* frame = s + f * static_cast<size_t>(ch);
            float l = frame[0];
            float r = ch > 1 ? frame[1] : l;
            out[2 * i] += l * gain;
            out[2 * i + 1] += r * gain;
        }
    }
    // The position stays fractional between blocks, and the cap below removes the overshoot of a
    // last, partly covered step.
    pos += static_cast<double>(n) * step;
    pos = std::min(pos, static_cast<double>(clipFrames));
    return n;
}

void RunVoice(AudioVoice& v, float* out, size_t frames) {
    if (v.state != AudioVoice::State::Playing) return;
    // One-shots run from the start of the block, independent of the delay.
    for (auto& shot : v.shots) {
        if (shot.clip) RunClip(*shot.clip, shot.pos, v.volume * shot.gain, out, frames);
    }
    // Erased after the run, so a shot that ended in this block does not keep the voice audible
    // into the next.
    std::erase_if(v.shots, [](const AudioVoice::Shot& s) {
        return !s.clip || s.pos >= static_cast<double>(s.clip->Frames()) - 1e-9;
    });

    size_t done = 0;
    // With 300 frames of delay left and a block of 512, the clip starts at frame 300 and fills the
    // other 212.
    if (v.mainOn && v.delay > 0) {
        size_t d = static_cast<size_t>(std::min<uint64_t>(v.delay, frames));
        v.delay -= d;
        done += d;
    }
    const size_t clipFrames = v.clip ? v.clip->Frames() : 0;
    if (v.mainOn && clipFrames == 0) v.mainOn = false;
    while (v.mainOn && done < frames) {
        size_t n = RunClip(*v.clip, v.pos, v.volume, out ? out + 2 * done : nullptr, frames - done);
        done += n;
        // A looping clip wraps inside the block, so a short one may run several times. A clip that
        // ends for good is rewound as well, so the next Play starts it from the beginning.
        if (v.pos >= static_cast<double>(clipFrames) - 1e-9) {
            v.pos = 0;
            if (!v.loop) v.mainOn = false;
        }
        if (n == 0) break;  // defensive: never spin
    }
    if (!v.mainOn && v.shots.empty()) {
        v.state = AudioVoice::State::Stopped;
        v.delay = 0;
    }
}

void RunAll(AudioMixerState& s, float* out, size_t frames) {
    for (auto& v : s.voices) RunVoice(*v, out, frames);
    s.framesMixed += frames;
}

}  // namespace

bool AudioVoice::Audible() const { return state == State::Playing && (mainOn || !shots.empty()); }

AudioMixer::AudioMixer() : state_(std::make_shared<AudioMixerState>()) {}

AudioMixer::~AudioMixer() {
    if (installed == this) installed = nullptr;
}

AudioMixer& AudioMixer::Current() {
    static AudioMixer fallback;
    return installed ? *installed : fallback;
}

void AudioMixer::Install(AudioMixer* mixer) { installed = mixer; }

void AudioMixer::Pull(float* out, size_t frames) {
    if (!out || frames == 0) return;
    std::fill(out, out + frames * kChannels, 0.0f);
    std::lock_guard lock(state_->mutex);
    RunAll(*state_, out, frames);
    // Clamped only after the sum: voices at 0.9 and -0.5 give 0.4 unharmed.
    for (size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(size_t frames) {
    if (frames == 0) return;
    std::lock_guard lock(state_->mutex);
    RunAll(*state_, nullptr, frames);
}

uint64_t AudioMixer::FramesMixed() const {
    std::lock_guard lock(state_->mutex);
    return state_->framesMixed;
}

size_t AudioMixer::SourceCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->voices.size();
}

}  // namespace plat
