#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testbench {

// Writes content bundles (zip files with templates/, textures/, audio/ and
// text/ entries) for tests and the local demo.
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

}  // namespace testbench
