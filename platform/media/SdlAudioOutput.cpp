/*
 * Opens SDL's default audio device and lets its callback pull frames from the mixer. Open does
 * nothing when a device is already open; on failure it calls Close, which undoes the steps that
 * device_ and subsystem_ record. This object and the mixer must outlive the open device, since the
 * callback reaches both without owning them.
 */
#include "platform/media/SdlAudioOutput.h"

#include <SDL.h>

namespace plat {

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(std::string* error) {
    if (device_) return true;
    auto fail = [&](const std::string& what) {
        // The text is read before Close, whose SDL calls could replace it.
        if (error) *error = what + ": " + SDL_GetError();
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio driver");
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = bufferFrames_;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device's format itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return fail("no audio device");
    // SDL opens a device paused; the callback begins only after this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SdlAudioOutput::Callback(void* user, uint8_t* stream, int len) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    // The length is in bytes: 8,192 bytes are 1,024 frames of two 4-byte floats.
    size_t frames = static_cast<size_t>(len) / (sizeof(float) * AudioMixer::kChannels);
    self->mixer_.Pull(reinterpret_cast<float*>(stream), frames);
}

}  // namespace plat
