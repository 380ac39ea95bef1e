#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Texture.h"

namespace plat {

// PNG and JPEG bytes to an RGBA texture of the image's pixel size.
class ImageDecoder {
public:
    // Images with a larger side are refused before decoding.
    static constexpr uint32_t kMaxSide = 8192;

    // Null (and the reason in `error`) when the bytes are not a readable PNG or JPEG.
    static TexturePtr Decode(std::span<const uint8_t> bytes, std::string name = {}, std::string* error = nullptr);
    static TexturePtr DecodeFile(const std::string& path, std::string name = {}, std::string* error = nullptr);
    static bool LooksLikeImage(std::span<const uint8_t> bytes);
};

}  // namespace plat
