/*
 * Turns frame-clock time into mixer steps, with advanced_ as the running total.
 */
#include "platform/media/SilentAudioSink.h"

#include <cmath>

namespace plat {

SilentAudioSink::SilentAudioSink(AudioMixer& mixer, double startTime) : mixer_(mixer), start_(startTime) {}

SilentAudioSink::~SilentAudioSink() { token_->alive = false; }

void SilentAudioSink::AdvanceTo(double now) {
    double elapsed = now - start_;
    if (!(elapsed > 0)) return;
    // Rounds the total, not each step, so errors do not add up: 64 steps of 1/64 s rounded singly
    // (689 each) would give 44,096 frames, not 44,100.
    auto target = static_cast<uint64_t>(std::llround(elapsed * AudioMixer::kRate));
    if (target <= advanced_) return;
    mixer_.Advance(static_cast<size_t>(target - advanced_));
    advanced_ = target;
}

void SilentAudioSink::Attach(FrameLoop& loop) {
    // Set back by the time already advanced, so the count goes on from advanced_.
    start_ = loop.NowPrecise() - static_cast<double>(advanced_) / AudioMixer::kRate;
    loop.AddTicker(token_, [this, &loop](float) { AdvanceTo(loop.NowPrecise()); });
}

}  // namespace plat
