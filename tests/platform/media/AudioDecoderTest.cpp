/*
 * Checks that sound files are decoded into clips of stereo samples at 44,100 per second, and that
 * bad input gives an error text and no clip. WAV input is built in memory, while Ogg input is
 * encoded to a temporary folder and read back by path. Lengths are compared with a tolerance,
 * since resampling and lossy coding need not keep the exact frame count.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include "MediaFixtures.h"
#include "platform/media/AudioDecoder.h"

using namespace plat;
using media_test::MakeWav;

namespace {

// Writes an Ogg Vorbis file with libsndfile's encoder.
bool WriteOgg(const std::string& path, int rate, int channels, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf) return false;
    std::vector<float> buf(static_cast<size_t>(frames) * channels);
    // Both channels get the same sine at half of full scale. It repeats about every 126 frames,
    // roughly 351 Hz at a rate of 44,100.
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) buf[static_cast<size_t>(f) * channels + c] = 0.5f * std::sin(f * 0.05f);
    sf_writef_float(sf, buf.data(), frames);
    // Closing finishes the Ogg stream, so it has to happen before the file is decoded.
    sf_close(sf);
    return true;
}

}  // namespace

TEST(AudioDecoder, WavIsConvertedToStereo44100WithItsLength) {
    struct Case {
        int rate, channels, frames;
        double seconds;
    };
    for (Case c : {Case{44100, 2, 44100, 1.0}, Case{22050, 1, 11025, 0.5}, Case{48000, 2, 24000, 0.5}}) {
        SCOPED_TRACE(std::to_string(c.rate) + "/" + std::to_string(c.channels));
        // The WAV bytes are a temporary that is gone after this statement, so the clip has to own
        // its samples.
        auto r = AudioDecoder::Decode("voice_01", std::span<const uint8_t>(MakeWav(c.rate, c.channels, c.frames)));
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.clip->name, "voice_01");
        EXPECT_EQ(r.clip->sampleRate, 44100);
        EXPECT_EQ(r.clip->channels, 2);
        EXPECT_NEAR(r.clip->Length(), c.seconds, 0.002);
        // Mono is spread to both channels; the signal survives the conversion.
        float peak = 0;
        // Steps over left and right pairs. Writing the bound as i + 1 < size avoids the unsigned
        // wrap that size - 1 would give for an empty clip.
        for (size_t i = 0; i + 1 < r.clip->samples.size(); i += 2) {
            peak = std::max(peak, std::fabs(r.clip->samples[i]));
            if (c.channels == 1) {
                EXPECT_FLOAT_EQ(r.clip->samples[i], r.clip->samples[i + 1]);
            }
        }
        EXPECT_GT(peak, 0.2f);
    }
}

TEST(AudioDecoder, OggVorbisFileDecodesAndTakesItsNameFromThePath) {
    media_test::TempDir dir;
    std::string path = dir.File("bgm_home.ogg");
    ASSERT_TRUE(WriteOgg(path, 44100, 2, 22050));
    auto r = AudioDecoder::DecodeFile(path);
    ASSERT_TRUE(r) << r.error;
    // The default name is the file name without folder and extension; a second argument replaces
    // it, as below.
    EXPECT_EQ(r.clip->name, "bgm_home");
    EXPECT_NEAR(r.clip->Length(), 0.5, 0.01);
    auto named = AudioDecoder::DecodeFile(path, "music");
    ASSERT_TRUE(named) << named.error;
    EXPECT_EQ(named.clip->name, "music");
}

TEST(AudioDecoder, BadInputGivesAnErrorTextAndNoClip) {
    auto wav = MakeWav(44100, 2, 1000);
    std::vector<uint8_t> garbage(4000, 0x5a);
    // Cuts the 44-byte header after 12 bytes of RIFF header and the 8-byte "fmt " chunk header,
    // before any format field.
    std::vector<uint8_t> headerOnly(wav.begin(), wav.begin() + 20);
    std::vector<uint8_t> noFrames = MakeWav(44100, 2, 0);
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"empty", {}}, Case{"garbage", garbage}, Case{"truncated header", headerOnly},
                          Case{"no frames", noFrames}}) {
        SCOPED_TRACE(c.label);
        auto r = AudioDecoder::Decode("broken", std::span<const uint8_t>(c.bytes));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.clip, nullptr);
        // The message has to quote the clip name, so a log line tells which sound failed.
        EXPECT_NE(r.error.find("\"broken\""), std::string::npos) << r.error;
    }
    auto missing = AudioDecoder::DecodeFile("/nonexistent/dir/x.wav");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot open file"), std::string::npos) << missing.error;
}
