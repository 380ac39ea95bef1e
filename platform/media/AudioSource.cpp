/*
 * Changes the AudioVoice that a mixer steps, under the mixer's mutex because mixing may run on
 * another thread. The source and the mixer's state share ownership of the voice, and the source
 * keeps that state alive too, so its calls stay valid after the AudioMixer object is gone. The
 * playback calls only set the voice's fields; the mixer turns them into sound and sets the voice
 * to Stopped when nothing is left to play.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
using State = AudioVoice::State;
}

AudioSource::AudioSource(AudioMixer& mixer) : mixer_(mixer.state()), voice_(std::make_shared<AudioVoice>()) {
    std::lock_guard lock(mixer_->mutex);
    mixer_->voices.push_back(voice_);
    joined_ = true;
}

AudioSource::~AudioSource() { Leave(); }

void AudioSource::OnDestroy() { Leave(); }

// Reached from OnDestroy and again from the destructor; joined_ makes the second call do nothing.
// Play and PlayOneShot check the same flag, so a source that has left cannot be started again.
void AudioSource::Leave() {
    std::lock_guard lock(mixer_->mutex);
    if (!joined_) return;
    std::erase(mixer_->voices, voice_);
    voice_->state = State::Stopped;
    voice_->shots.clear();
    joined_ = false;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    std::lock_guard lock(mixer_->mutex);
    voice_->clip = std::move(clip);
    voice_->state = State::Stopped;
    voice_->mainOn = false;
    voice_->delay = 0;
    voice_->pos = 0;
    voice_->shots.clear();
}

AudioClipPtr AudioSource::clip() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->clip;
}

std::string AudioSource::ClipName() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->clip ? voice_->clip->name : std::string();
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(mixer_->mutex);
    voice_->loop = loop;
}

bool AudioSource::loop() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->loop;
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would pass NaN through, so it becomes silence first.
    if (std::isnan(volume)) volume = 0;
    std::lock_guard lock(mixer_->mutex);
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::volume() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->volume;
}

void AudioSource::Play(uint64_t delaySamples) {
    std::lock_guard lock(mixer_->mutex);
    if (!joined_) return;
    AudioVoice& v = *voice_;
    if (!v.clip || v.clip->Frames() == 0) {
        // Nothing of its own to play; paused one-shots go on.
        if (v.state == State::Paused) v.state = State::Playing;
        return;
    }
    // Goes on at pos, with the new delay in place of what was left of the old one. If mainOn is
    // false, only one-shots were paused, and the code below starts the clip.
    if (v.state == State::Paused && v.mainOn) {
        v.delay = delaySamples;
        v.state = State::Playing;
        return;
    }
    if (v.mainOn) v.pos = 0;  // already playing: again from the start
    // SetTime can put the position at the very end, where the clip would end at once. For a clip
    // of 48,000 frames at 48,000 Hz, SetTime(2) stores 48,000, and Play then starts from 0.
    if (v.pos >= static_cast<double>(v.clip->Frames())) v.pos = 0;
    v.delay = delaySamples;
    v.mainOn = true;
    v.state = State::Playing;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float gain) {
    if (!clip || clip->Frames() == 0) return;
    std::lock_guard lock(mixer_->mutex);
    if (!joined_) return;
    AudioVoice& v = *voice_;
    v.shots.push_back({std::move(clip), 0.0, std::clamp(std::isnan(gain) ? 0.0f : gain, 0.0f, 1.0f)});
    // A paused voice stays paused: the new shot waits in the list until UnPause or Play.
    if (v.state == State::Stopped) v.state = State::Playing;  // its own clip stays stopped
}

void AudioSource::Pause() {
    std::lock_guard lock(mixer_->mutex);
    if (voice_->state == State::Playing) voice_->state = State::Paused;
}

void AudioSource::UnPause() {
    std::lock_guard lock(mixer_->mutex);
    if (voice_->state == State::Paused) voice_->state = State::Playing;
}

void AudioSource::Stop() {
    std::lock_guard lock(mixer_->mutex);
    voice_->state = State::Stopped;
    voice_->mainOn = false;
    voice_->delay = 0;
    voice_->pos = 0;
    voice_->shots.clear();
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->Audible();
}

bool AudioSource::IsPaused() const {
    std::lock_guard lock(mixer_->mutex);
    return voice_->state == State::Paused;
}

double AudioSource::time() const {
    std::lock_guard lock(mixer_->mutex);
    const AudioVoice& v = *voice_;
    if (!v.clip || v.clip->sampleRate <= 0) return 0;
    // The position counts clip frames, so the clip's own rate converts it: 24,000 at 48,000 Hz is
    // 0.5 s.
    return std::min(v.pos, static_cast<double>(v.clip->Frames())) / v.clip->sampleRate;
}

void AudioSource::SetTime(double seconds) {
    std::lock_guard lock(mixer_->mutex);
    AudioVoice& v = *voice_;
    if (!v.clip || std::isnan(seconds)) return;
    double frames = static_cast<double>(v.clip->Frames());
    v.pos = std::clamp(seconds * v.clip->sampleRate, 0.0, frames);
}

}  // namespace plat
