#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace media_test {

// A 16-bit PCM WAV file in memory: `frames` frames of a square wave.
std::vector<uint8_t> MakeWav(int rate, int channels, int frames, int16_t level = 8000);

// A fresh temporary folder, removed when the value dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Runs `ffmpeg -f lavfi` to make a test video; returns false when it failed.
// testsrc2 frames at `fps`, `seconds` long, `width`x`height`, with a sine
// audio track when `withAudio`.
bool MakeVideo(const std::string& path, int seconds, int fps, int width, int height, bool withAudio);

}  // namespace media_test
