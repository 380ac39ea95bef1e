#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/media/AudioMixer.h"

namespace plat {

// The headless output: plays nothing, but advances the mixer by exactly the
// output frames that the frame clock's time covers (round(t * 44,100) in
// total since the start), so clips end when they would on a device.
class SilentAudioSink {
public:
    explicit SilentAudioSink(AudioMixer& mixer = AudioMixer::Current(), double startTime = 0);
    ~SilentAudioSink();
    SilentAudioSink(const SilentAudioSink&) = delete;
    SilentAudioSink& operator=(const SilentAudioSink&) = delete;

    // Advances to frame time `now` (seconds); earlier times do nothing.
    void AdvanceTo(double now);
    // Starts from the loop's current time and advances on each of its
    // frames while this sink lives.
    void Attach(FrameLoop& loop);

    uint64_t FramesAdvanced() const { return advanced_; }

private:
    AudioMixer& mixer_;
    double start_;
    uint64_t advanced_ = 0;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat
