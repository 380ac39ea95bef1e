#include "tests/support/content/ContentBuilder.h"

#include <sndfile.h>
#include <unistd.h>
#include <zip.h>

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

std::string TempPath(const char* suffix) {
    char tmpl[] = "/tmp/kelvaro-content-XXXXXX";
    int fd = ::mkstemp(tmpl);
    if (fd >= 0) ::close(fd);
    ::unlink(tmpl);
    return std::string(tmpl) + suffix;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

std::vector<uint8_t> Pixels(int w, int h, int channels, const uint8_t* colour) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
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

BundleBuilder& BundleBuilder::Raw(std::string path, std::string bytes) {
    entries_.emplace_back(std::move(path), std::move(bytes));
    return *this;
}

bool BundleBuilder::WriteTo(const std::string& path) const {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return false;
    for (const auto& [name, bytes] : entries_) {
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
    }
    return zip_close(za) == 0;
}

std::vector<uint8_t> BundleBuilder::Bytes() const {
    const std::string path = TempPath(".zip");
    std::vector<uint8_t> out;
    if (WriteTo(path)) out = ReadAll(path);
    std::remove(path.c_str());
    return out;
}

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
    stbi_write_png_to_func(&Collect, &out, width, height, 4, px.data(), width * 4);
    return out;
}

std::vector<uint8_t> MakeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t colour[] = {r, g, b};
    auto px = Pixels(width, height, 3, colour);
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(&Collect, &out, width, height, 3, px.data(), 95);
    return out;
}

std::vector<uint8_t> MakeWav(int frames, int sampleRate, int channels, double hz) {
    const std::string path = TempPath(".wav");
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return {};
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(f) * channels + c] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * hz * f / sampleRate));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    auto out = ReadAll(path);
    std::remove(path.c_str());
    return out;
}

}  // namespace testbench
