/*
 * Turns PNG or JPEG bytes into a texture of tightly packed RGBA rows. Decode picks the format by
 * its leading bytes, reads width and height straight from the header, and only then lets
 * SDL2_image decode and SDL convert the pixels. DecodeFile reads a file and passes its bytes down
 * the same path. Each failure returns null and, when the caller gave an `error` pointer, stores
 * the reason there.
 */
#include "platform/content/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <optional>

#include "platform/io/Files.h"

// Images arrive from the resource server, so they are decoded with libpng and
// libjpeg-turbo through SDL2_image, and their declared size is checked before
// any pixel memory is taken.

namespace plat {

namespace {

const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
const uint8_t kJpeg[] = {0xff, 0xd8, 0xff};

// The length test comes first, so memcmp never reads past a short or empty buffer.
bool StartsWith(std::span<const uint8_t> bytes, const uint8_t* magic, size_t n) {
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// Both formats store sizes with the high byte first; bytes 00 00 02 80 give 2 * 256 + 128 = 640.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | uint32_t{p[1]}; }

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};

// PNG: the IHDR chunk comes first, at a fixed place.
std::optional<Size> PngSize(std::span<const uint8_t> b) {
    // The 8-byte signature and the 4-byte chunk length put the chunk name at 12, width at 16 and
    // height at 20, so 24 bytes are needed.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return Size{Be32(b.data() + 16), Be32(b.data() + 20)};
}

// JPEG: walk the marker segments up to the first start-of-frame.
std::optional<Size> JpegSize(std::span<const uint8_t> b) {
    // Starts after the two-byte start-of-image marker.
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xff) return std::nullopt;
        uint8_t marker = b[i + 1];
        if (marker == 0xff) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            i += 2;
            continue;
        }
        uint32_t length = Be16(b.data() + i + 2);
        if (length < 2) return std::nullopt;
        // c4, c8 and cc lie within the start-of-frame range but do not carry a frame header.
        bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || i + 9 > b.size()) return std::nullopt;
            // After marker (2), length (2) and precision (1) come height at i + 5 and width at i +
            // 7.
            return Size{Be16(b.data() + i + 7), Be16(b.data() + i + 5)};
        }
        // The length counts its own two bytes but not the marker: a length of 16 moves i by 18.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool ImageDecoder::LooksLikeImage(std::span<const uint8_t> bytes) {
    return StartsWith(bytes, kPng, sizeof kPng) || StartsWith(bytes, kJpeg, sizeof kJpeg);
}

TexturePtr ImageDecoder::Decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    auto fail = [&](std::string why) -> TexturePtr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    bool png = StartsWith(bytes, kPng, sizeof kPng);
    if (!png && !StartsWith(bytes, kJpeg, sizeof kJpeg)) return fail("not a PNG or JPEG image");
    // SDL takes the byte count as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return fail("image too large");

    std::optional<Size> size = png ? PngSize(bytes) : JpegSize(bytes);
    if (!size) return fail("unreadable image: no image header");
    if (size->width == 0 || size->height == 0 || size->width > kMaxSide || size->height > kMaxSide)
        return fail("unreadable image: size " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                    " out of range");

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(std::string("unreadable image: ") + SDL_GetError());
    // The 1 hands `rw` to SDL_image, which closes it on success and on failure alike.
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG");
    if (!decoded) return fail(std::string("unreadable image: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return fail(std::string("unreadable image: ") + SDL_GetError());

    auto tex = std::make_shared<Texture>();
    tex->name = std::move(name);
    tex->width = rgba->w;
    tex->height = rgba->h;
    // SDL may pad its rows, so pitch can exceed width * 4; copying row by row leaves the padding
    // out.
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    tex->rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            tex->rgba.data() + row * static_cast<size_t>(y),
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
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
