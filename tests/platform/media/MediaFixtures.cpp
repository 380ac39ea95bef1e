/*
 * Makes the media the tests feed to the decoders: WAV bytes built in memory, files in a scratch
 * folder, and short videos produced by running ffmpeg. The WAV builder uses small helpers that
 * append numbers low byte first, so its output does not depend on the machine's byte order.
 */
#include "MediaFixtures.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace media_test {

namespace {
// Keeps the low 16 bits, low byte first: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> MakeWav(int rate, int channels, int frames, int16_t level) {
    std::vector<uint8_t> b;
    // Two bytes a sample: 1000 stereo frames give 4000.
    uint32_t dataSize = static_cast<uint32_t>(frames * channels * 2);
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    Put32(b, 36 + dataSize);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format 1 is plain PCM.
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * 2));
    Put16(b, static_cast<uint32_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataSize);
    for (int f = 0; f < frames; ++f) {
        // A square wave that flips sign every 50 frames and starts at -level; at 44,100 that is
        // 441 Hz.
        int16_t v = (f / 50) % 2 ? level : static_cast<int16_t>(-level);
        for (int c = 0; c < channels; ++c) Put16(b, static_cast<uint16_t>(v));
    }
    return b;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one.
    path_ = std::filesystem::temp_directory_path() /
            ("kelvaro_media_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would otherwise bring its old files
    // along.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool MakeVideo(const std::string& path, int seconds, int fps, int width, int height, bool withAudio) {
    std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=" + std::to_string(width) + "x" +
        std::to_string(height) + ":rate=" + std::to_string(fps) + ":duration=" + std::to_string(seconds);
    if (withAudio) cmd += " -f lavfi -i sine=frequency=440:sample_rate=48000:duration=" + std::to_string(seconds);
    cmd += " -c:v libx264 -preset ultrafast -pix_fmt yuv420p";
    if (withAudio) cmd += " -c:a aac -shortest";
    cmd += " '" + path + "'";
    // False as well when ffmpeg is not installed, since the shell then returns a non-zero status.
    return std::system(cmd.c_str()) == 0;
}

}  // namespace media_test
