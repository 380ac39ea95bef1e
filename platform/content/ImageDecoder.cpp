#include "platform/content/ImageDecoder.h"

#include <cstring>
#include <limits>

#include "platform/io/Files.h"

// The one place stb_image is compiled, kept private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace plat {

bool ImageDecoder::LooksLikeImage(std::span<const uint8_t> bytes) {
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    static const uint8_t jpeg[] = {0xff, 0xd8, 0xff};
    if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) return true;
    return bytes.size() >= sizeof jpeg && std::memcmp(bytes.data(), jpeg, sizeof jpeg) == 0;
}

TexturePtr ImageDecoder::Decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    auto fail = [&](std::string why) -> TexturePtr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!LooksLikeImage(bytes)) return fail("not a PNG or JPEG image");
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("image too large");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return fail(std::string("unreadable image: ") + stbi_failure_reason());
    auto tex = std::make_shared<Texture>();
    tex->name = std::move(name);
    tex->width = w;
    tex->height = h;
    tex->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return tex;
}

TexturePtr ImageDecoder::DecodeFile(const std::string& path, std::string name, std::string* error) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    return Decode(*bytes, std::move(name), error);
}

}  // namespace plat
