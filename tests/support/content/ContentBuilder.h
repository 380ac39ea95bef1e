#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testbench {

// Writes content bundles (zip files with templates/, textures/, audio/ and
// text/ entries) for tests and the local demo. Every entry carries the same
// fixed time, so the same entries always make the same bytes.
class BundleBuilder {
public:
    BundleBuilder& Text(std::string name, std::string text);
    BundleBuilder& Template(std::string name, std::string json);
    BundleBuilder& Texture(std::string name, std::vector<uint8_t> encoded);
    BundleBuilder& Audio(std::string name, std::vector<uint8_t> encoded);
    // Any entry path, for odd or hostile bundles.
    BundleBuilder& Raw(std::string path, std::string bytes);

    std::vector<uint8_t> Bytes() const;
    bool WriteTo(const std::string& path) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// {"Data": rows} as a config table text.
std::string ConfigTable(const nlohmann::json& rows);
// A config bundle: one text asset, named like the table, holding the table.
BundleBuilder ConfigBundle(const std::string& table, const nlohmann::json& rows);

// Small encoded media made on the spot.
std::vector<uint8_t> MakePng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
std::vector<uint8_t> MakeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// A 16-bit PCM WAV of a sine tone.
std::vector<uint8_t> MakeWav(int frames, int sampleRate = 44100, int channels = 2, double hz = 440.0);

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};
// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseColour(std::string_view text, Rgba& out);

// A generated picture, PNG-encoded, by kind:
//   "solid"     the first colour
//   "gradient"  top to bottom through the colours (at least one)
//   "rounded"   a rounded card on a clear ground, filled top to bottom
//               through the colours; `radius` 0 picks a quarter of the
//               shorter side
//   "face"      a head-and-shoulders silhouette in the first colour, with
//               hair in the second (default: a darker first), on a clear ground
// Edges are smoothed. Empty with *error set for an unknown kind, no colour or
// a size outside 1..2048.
std::vector<uint8_t> MakeArtPng(std::string_view kind, int width, int height, const std::vector<Rgba>& colours,
                                int radius = 0, std::string* error = nullptr);

// A mono 16-bit PCM WAV of `seconds`: the tones sounded together with soft
// edges, or with `voice` a line of syllables whose pitch moves around the
// first tone. Empty for no tone or a length outside (0, 30] seconds.
std::vector<uint8_t> MakeToneWav(double seconds, int sampleRate, const std::vector<double>& tones, bool voice);

}  // namespace testbench
