#pragma once

#include <cstdint>
#include <string>

#include "platform/media/AudioMixer.h"

namespace plat {

// The window's audio output: an SDL2 audio device whose callback pulls mixed
// frames from a mixer on SDL's audio thread. Opening fails cleanly (false and
// a text) when there is no audio device or driver; the caller then falls back
// to a SilentAudioSink.
class SdlAudioOutput {
public:
    explicit SdlAudioOutput(AudioMixer& mixer = AudioMixer::Current());
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device at 44,100 Hz, stereo float, and starts it.
    bool Open(std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return device_ != 0; }

    // Device buffer size in frames (latency), 1024 by default; set before Open.
    void SetBufferFrames(uint16_t frames) { bufferFrames_ = frames; }

private:
    static void Callback(void* user, uint8_t* stream, int len);
    AudioMixer& mixer_;
    uint32_t device_ = 0;
    bool subsystem_ = false;
    uint16_t bufferFrames_ = 1024;
};

}  // namespace plat
