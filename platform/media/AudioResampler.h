#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SwrContext;

namespace plat {

// Converts decoded audio of any rate, layout and sample format to the mixer's
// format: interleaved float, stereo, AudioResampler::kOutputRate frames a second.
class AudioResampler {
public:
    static constexpr int kOutputRate = 44100;
    static constexpr int kOutputChannels = 2;

    AudioResampler() = default;
    ~AudioResampler();
    AudioResampler(const AudioResampler&) = delete;
    AudioResampler& operator=(const AudioResampler&) = delete;

    // `layout` is an AVChannelLayout*, `format` an AVSampleFormat. A layout
    // without order is read as the default layout of its channel count.
    // Returns false with an error text when the input cannot be converted.
    bool Open(const void* layout, int format, int rate, std::string* error);
    // Same for interleaved float with `channels` channels.
    bool OpenInterleavedFloat(int channels, int rate, std::string* error);

    // Appends the converted frames of `frames` input frames to `out`. `planes`
    // holds one pointer per plane (one for interleaved formats).
    bool Convert(const uint8_t* const* planes, int frames, std::vector<float>& out);
    // Appends what the converter still holds (end of stream).
    bool Flush(std::vector<float>& out);

private:
    SwrContext* swr_ = nullptr;
    int inRate_ = 0;
};

}  // namespace plat
