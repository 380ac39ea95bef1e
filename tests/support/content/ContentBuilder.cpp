/*
 * Makes test content in memory: zip bundles, PNG and JPEG pictures, and WAV sounds. Zip and WAV
 * data go through a temporary file that is read back and deleted, while the image writer hands its
 * output to Collect. Pictures are drawn by laying colours over an RGBA buffer with a coverage from
 * 0 to 1, and sounds are computed as float samples before encoding. In the functions that return
 * bytes, an empty vector stands for failure.
 */
#include "tests/support/content/ContentBuilder.h"

#include <sndfile.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace testbench {

namespace {

// mkstemp turns the pattern into a unique stem. Its own file is removed at once, because the
// caller creates a different one, the stem plus the suffix, and has to delete that itself.
std::string TempPath(const char* suffix) {
    char tmpl[] = "/tmp/kelvaro-content-XXXXXX";
    int fd = ::mkstemp(tmpl);
    if (fd >= 0) ::close(fd);
    ::unlink(tmpl);
    return std::string(tmpl) + suffix;
}

// A file that cannot be opened reads as an empty vector, which callers take as failure.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The image writer may deliver its output in several pieces, so each one is appended to the vector
// passed as context.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// 2000-01-01 00:00 UTC: the time of every bundle entry.
constexpr time_t kEntryTime = 946684800;

std::vector<uint8_t> Pixels(int w, int h, int channels, const uint8_t* colour) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
    // Repeats the colour's channel bytes: with 3 channels, byte 4 takes colour[1], the green of
    // the second pixel.
    for (size_t i = 0; i < px.size(); ++i) px[i] = colour[i % channels];
    return px;
}

}  // namespace

BundleBuilder& BundleBuilder::Text(std::string name, std::string text) { return Raw("text/" + name, std::move(text)); }

BundleBuilder& BundleBuilder::Template(std::string name, std::string json) {
    return Raw("templates/" + name, std::move(json));
}

BundleBuilder& BundleBuilder::Texture(std::string name, std::vector<uint8_t> encoded) {
    return Raw("textures/" + name, std::string(encoded.begin(), encoded.end()));
}

BundleBuilder& BundleBuilder::Audio(std::string name, std::vector<uint8_t> encoded) {
    return Raw("audio/" + name, std::string(encoded.begin(), encoded.end()));
}

// The other adders end here after putting their folder in front of the name. The path is stored
// unchecked, and entries are written in the order they were added.
BundleBuilder& BundleBuilder::Raw(std::string path, std::string bytes) {
    entries_.emplace_back(std::move(path), std::move(bytes));
    return *this;
}

bool BundleBuilder::WriteTo(const std::string& path) const {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return false;
    for (const auto& [name, bytes] : entries_) {
        // The final 0 leaves the buffer owned by entries_. libzip reads it as late as zip_close,
        // so the entries must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        // With the overwrite flag, a path added twice replaces the earlier entry, so the last one
        // wins.
        const zip_int64_t index = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // The archive owns the source only after a successful add, so a failed add has to free
            // it here. zip_discard then drops the archive without writing it.
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
        // libzip would otherwise stamp the current time, and equal entries would give different
        // bytes from run to run.
        if (zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), kEntryTime, 0) < 0) {
            zip_discard(za);
            return false;
        }
    }
    // The file is written here, so errors in writing or compressing first show up in this result.
    return zip_close(za) == 0;
}

std::vector<uint8_t> BundleBuilder::Bytes() const {
    const std::string path = TempPath(".zip");
    std::vector<uint8_t> out;
    // libzip leaves no file for an archive without entries, so a builder with nothing added also
    // gives an empty vector.
    if (WriteTo(path)) out = ReadAll(path);
    std::remove(path.c_str());
    return out;
}

// A braced list holding one pair that starts with a string becomes an object, so the rows [1,2]
// give {"Data":[1,2]}.
std::string ConfigTable(const nlohmann::json& rows) { return nlohmann::json{{"Data", rows}}.dump(); }

BundleBuilder ConfigBundle(const std::string& table, const nlohmann::json& rows) {
    BundleBuilder builder;
    builder.Text(table, ConfigTable(rows));
    return builder;
}

std::vector<uint8_t> MakePng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t colour[] = {r, g, b, a};
    auto px = Pixels(width, height, 4, colour);
    std::vector<uint8_t> out;
    // The last argument is the length of a row in bytes: 4 for each pixel, with no padding.
    stbi_write_png_to_func(&Collect, &out, width, height, 4, px.data(), width * 4);
    return out;
}

std::vector<uint8_t> MakeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t colour[] = {r, g, b};
    auto px = Pixels(width, height, 3, colour);
    std::vector<uint8_t> out;
    // JPEG is lossy even at quality 95, so decoded pixels may differ slightly from the colour
    // asked for.
    stbi_write_jpg_to_func(&Collect, &out, width, height, 3, px.data(), 95);
    return out;
}

namespace {

// Interleaved float samples as a 16-bit PCM WAV.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate, int channels) {
    const std::string path = TempPath(".wav");
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return {};
    // The count is in frames, not samples: 88200 stereo samples are 44100 frames.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    // Closing completes the header and flushes the data, so it has to come before the file is read
    // back.
    sf_close(file);
    auto out = ReadAll(path);
    std::remove(path.c_str());
    return out;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The difference is an int and may be negative, so mixing works in both directions: from 0 to 255
// at 0.5 gives 127.5, which rounds to 128.
uint8_t Mix(uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

// The colour at `t` (0 top, 1 bottom) of a gradient through `stops`.
Rgba Along(const std::vector<Rgba>& stops, double t) {
    // A single stop has no neighbour to blend with, and size() - 2 below would wrap around.
    if (stops.size() == 1) return stops[0];
    // Scales t to the gaps between stops. With three stops, t = 0.75 gives 1.5, halfway between
    // the second and the third.
    const double at = Clamp01(t) * static_cast<double>(stops.size() - 1);
    // At t = 1 the index would be the last stop, which has no successor. Capping it at the last
    // gap makes the fraction 1, which yields the last stop exactly.
    const size_t i = std::min(static_cast<size_t>(at), stops.size() - 2);
    const double f = at - static_cast<double>(i);
    const Rgba& a = stops[i];
    const Rgba& b = stops[i + 1];
    return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
}

// How much of the pixel centred at (x, y) an ellipse covers, 0..1, with a
// one-pixel soft edge.
double EllipseCover(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    // This distance is 1 on the outline. The next line scales it by the shorter radius to get
    // roughly pixels, so the outline itself is covered by half.
    const double d = std::sqrt(dx * dx + dy * dy);
    return Clamp01(0.5 - (d - 1.0) * std::min(rx, ry));
}

// The same for a rounded rectangle inset by one pixel.
double RoundedCover(double x, double y, int w, int h, double r) {
    // These four values bound the box of the corner centres, and a pixel's distance from that box
    // less r is its distance from the edge. With w = 10 and r = 2 the box spans 3 to 7: halfway
    // down, x = 0.5 is half a pixel outside and gets 0, while x = 1.5 gets 1.
    const double left = 1 + r, right = w - 1 - r, top = 1 + r, bottom = h - 1 - r;
    const double qx = std::max({left - x, 0.0, x - right});
    const double qy = std::max({top - y, 0.0, y - bottom});
    const double d = std::sqrt(qx * qx + qy * qy) - r;
    return Clamp01(0.5 - d);
}

// `c` laid over `dst` with coverage `cover`.
void Over(uint8_t* dst, const Rgba& c, double cover) {
    const double a = cover * c.a / 255.0;
    const double under = dst[3] / 255.0;
    // Source-over blending with colours not multiplied by alpha, hence the division by outA below.
    // An opaque colour at cover 0.5 on a clear pixel keeps its full RGB and gets alpha 128.
    const double outA = a + under * (1 - a);
    // Nothing is visible here, and dividing by outA would be a division by zero.
    if (outA <= 0) return;
    const uint8_t rgb[] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k)
        dst[k] = static_cast<uint8_t>(std::lround((rgb[k] * a + dst[k] * under * (1 - a)) / outA));
    dst[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

Rgba Darker(const Rgba& c) {
    return {static_cast<uint8_t>(c.r * 0.35), static_cast<uint8_t>(c.g * 0.3), static_cast<uint8_t>(c.b * 0.35), c.a};
}

}  // namespace

std::vector<uint8_t> MakeWav(int frames, int sampleRate, int channels, double hz) {
    // Samples are interleaved and all channels carry the same tone: in stereo, frame 3 fills
    // positions 6 and 7.
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(f) * channels + c] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * hz * f / sampleRate));
    return EncodeWav(samples, sampleRate, channels);
}

bool ParseColour(std::string_view text, Rgba& out) {
    // Both accepted lengths leave an even number of digits after '#', so the loop can read pairs
    // without running past the end.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 255 when only six digits are given: "#FF8000" becomes 255, 128, 0, 255.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Written only after every digit has parsed, so a rejected text leaves out unchanged.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<uint8_t> MakeArtPng(std::string_view kind, int width, int height, const std::vector<Rgba>& colours,
                                int radius, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::vector<uint8_t>{};
    };
    if (width < 1 || height < 1 || width > 2048 || height > 2048) return fail("size out of range");
    if (colours.empty()) return fail("no colour");
    // Zeroed pixels are fully clear, which is the ground that the rounded and face kinds leave
    // visible.
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4, 0);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * width + x) * 4]; };
    // The last row maps to exactly 1, so it takes the last colour. A picture one row high uses 0
    // and avoids dividing by zero.
    auto rowT = [&](int y) { return height > 1 ? static_cast<double>(y) / (height - 1) : 0.0; };

    if (kind == "solid" || kind == "gradient") {
        for (int y = 0; y < height; ++y) {
            const Rgba c = kind == "solid" ? colours[0] : Along(colours, rowT(y));
            for (int x = 0; x < width; ++x) Over(at(x, y), c, 1.0);
        }
    } else if (kind == "rounded") {
        // Without a radius, a 64 x 32 card gets corners of 8 pixels.
        const double r = radius > 0 ? radius : std::min(width, height) / 4.0;
        for (int y = 0; y < height; ++y) {
            const Rgba c = Along(colours, rowT(y));
            for (int x = 0; x < width; ++x) Over(at(x, y), c, RoundedCover(x + 0.5, y + 0.5, width, height, r));
        }
    } else if (kind == "face") {
        const Rgba skin = colours[0];
        const Rgba hair = colours.size() > 1 ? colours[1] : Darker(colours[0]);
        const double w = width, h = height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Coverage is measured at the pixel's centre, hence the half. The layers are
                // blended in sequence, so the hair has to be laid on last to cover the head.
                const double fx = x + 0.5, fy = y + 0.5;
                // Shoulders, neck, head, then the hair over the top of the head.
                Over(at(x, y), skin, EllipseCover(fx, fy, w * 0.5, h * 1.02, w * 0.46, h * 0.3));
                const double neck = (std::abs(fx - w * 0.5) < w * 0.09 && fy > h * 0.5 && fy < h * 0.8) ? 1.0 : 0.0;
                Over(at(x, y), skin, neck);
                Over(at(x, y), skin, EllipseCover(fx, fy, w * 0.5, h * 0.38, w * 0.26, h * 0.2));
                // Hair is drawn in full above 0.36 of the height. Below that it stays only at the
                // sides, more than 0.2 of the width from the middle, and fades out by 0.46, which
                // leaves the face free. At a height of 100, y = 41 keeps half of it.
                const double cap = EllipseCover(fx, fy, w * 0.5, h * 0.33, w * 0.29, h * 0.19);
                Over(at(x, y), hair,
                     fy < h * 0.36
                         ? cap
                         : cap * Clamp01((h * 0.46 - fy) / (h * 0.1)) * (std::abs(fx - w * 0.5) > w * 0.2 ? 1.0 : 0.0));
            }
    } else {
        return fail("unknown art \"" + std::string(kind) + "\"");
    }
    std::vector<uint8_t> out;
    stbi_write_png_to_func(&Collect, &out, width, height, 4, px.data(), width * 4);
    if (out.empty()) return fail("png encoding failed");
    return out;
}

std::vector<uint8_t> MakeToneWav(double seconds, int sampleRate, const std::vector<double>& tones, bool voice) {
    // Written as !(seconds > 0) so that NaN is refused too.
    if (tones.empty() || !(seconds > 0) || seconds > 30 || sampleRate < 8000 || sampleRate > 96000) return {};
    const size_t frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    std::vector<float> samples(frames);
    // Fades last 20 ms, or a quarter of a shorter sound, so the two never meet: 0.04 s gets fades
    // of 10 ms.
    const double edge = std::min(0.02, seconds / 4);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double fade = Clamp01(std::min(t, seconds - t) / edge);
        double v = 0;
        if (voice) {
            // Syllables of 0.18 s with a short gap; pitch rises and falls.
            const double syllable = 0.18;
            const double in = std::fmod(t, syllable) / syllable;
            // The swell takes the first 85% of a syllable, about 0.153 s, and the rest is silent.
            // Squaring the sine makes it start and end smoothly.
            const double shape = in < 0.85 ? std::pow(std::sin(M_PI * in / 0.85), 2) : 0.0;
            const double f0 = tones[0];
            // This is the pitch integrated over time, since multiplying a changing pitch by t
            // would bend it wrongly. The pitch moves 12% around the first tone once over the whole
            // sound, with a 5% wobble at 5.5 Hz.
            const double phase = 2 * M_PI * f0 * t + f0 * 0.12 * seconds * (1 - std::cos(2 * M_PI * t / seconds)) +
                                 f0 * 0.05 / 5.5 * (1 - std::cos(2 * M_PI * 5.5 * t));
            // Four harmonics with falling weights add up to at most about 1.42, so the factor 0.45
            // keeps the result below 0.65 and clear of clipping.
            for (int k = 1; k <= 4; ++k) v += std::sin(k * phase) / (k * k);
            v *= 0.45 * shape;
        } else {
            for (double hz : tones) v += std::sin(2 * M_PI * hz * t);
            // Dividing by the number of tones holds a chord of any size within 0.4.
            v *= 0.4 / static_cast<double>(tones.size());
        }
        samples[i] = static_cast<float>(v * fade);
    }
    return EncodeWav(samples, sampleRate, 1);
}

}  // namespace testbench
