#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/AudioClip.h"

namespace plat {

// A decoded clip, or the reason there is none.
struct AudioDecodeResult {
    AudioClipPtr clip;  // null on failure
    std::string error;  // set on failure
    explicit operator bool() const { return clip != nullptr; }
};

// Decodes WAV and Ogg Vorbis (anything libsndfile reads) into a named clip in
// the mixer's format: interleaved float, stereo, 44,100 frames a second.
class AudioDecoder {
public:
    static AudioDecodeResult Decode(std::string name, std::span<const uint8_t> bytes);
    static AudioDecodeResult Decode(std::string name, std::string_view bytes);
    // The clip's name is `name`, or the file name without folder and extension.
    static AudioDecodeResult DecodeFile(const std::string& path, std::string name = {});

    // Upper bound on a decoded clip (frames at 44,100/s): one hour.
    static constexpr size_t kMaxFrames = size_t{44100} * 3600;
};

}  // namespace plat
