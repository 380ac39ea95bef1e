/*
 * Holds audio data and works out its length from the sample count: 88200 samples in 2 channels at
 * 44100 Hz give 44100 frames, or 1.0 second.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

// Decoded audio: interleaved float samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;  // frames * channels
    // An incomplete last frame is not counted.
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace plat
