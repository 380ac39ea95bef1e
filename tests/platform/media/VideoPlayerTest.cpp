/*
 * Drives VideoPlayer over a generated clip of 2 seconds at 25 frames a second, 50 frames in all,
 * with clock values handed in through Step or FrameLoop::StepAt. The fixture makes the clip once
 * and shares it through static members; the tests are skipped when it could not be made. A player
 * reports preparation, frames, ends and errors from its steps, so the tests set callbacks, step,
 * then look at what was collected. Pixel tests decode reference pictures with a second player and
 * compare them through Difference.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MediaFixtures.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/media/SilentAudioSink.h"
#include "platform/media/VideoPlayer.h"

using namespace plat;

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. The tests only read `video_` and put their own files beside
    // it in `dir_`, under other names, so they do not depend on each other's order.
    static void SetUpTestSuite() {
        dir_ = new media_test::TempDir();
        video_ = dir_->File("scene_01.mp4");
        made_ = media_test::MakeVideo(video_, 2, 25, 320, 240, true);
    }
    // Deleting the TempDir removes the folder along with the clip and the files that tests added
    // to it.
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        // GTEST_SKIP inside SetUp also keeps the test body from running, so the tests can rely on
        // `video_` being there.
        if (!made_) GTEST_SKIP() << "ffmpeg could not make the test video";
    }

    // Prepares `p` on `video_` and runs the step that reports it.
    static void Prepared(VideoPlayer& p, double now = 0) {
        // The URL has to be set before Prepare, and readiness shows only after a Step. `now` also
        // becomes the clock value from which a later Play counts. A failed ASSERT_TRUE returns
        // from this helper only.
        p.SetUrl(video_);
        p.Prepare();
        p.Step(now);
        ASSERT_TRUE(p.IsPrepared());
    }

    static media_test::TempDir* dir_;
    static std::string video_;
    static bool made_;
};
media_test::TempDir* VideoPlayerTest::dir_ = nullptr;
std::string VideoPlayerTest::video_;
bool VideoPlayerTest::made_ = false;

// Mean absolute difference of two RGBA images of one size.
double Difference(const Texture& a, const Texture& b) {
    // 1e9 lies far above the limits used with EXPECT_LT, so a picture that was never decoded fails
    // those checks, and the division below never sees a size of zero.
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 1e9;
    double sum = 0;
    // The unit is one step of a 0 to 255 channel: if one channel of four is off by 2 in every
    // pixel, the result is 0.5.
    for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

}  // namespace

TEST_F(VideoPlayerTest, PrepareReportsOnTheNextStepWithCountRateAndSize) {
    VideoPlayer p;
    int prepared = 0;
    // Starts at -1, a value the callback cannot leave behind when it sees frame 0, so the later
    // check also shows that the callback ran.
    int64_t frameAtPrepare = -1;
    p.prepareCompleted = [&] {
        ++prepared;
        frameAtPrepare = p.frame();
    };
    p.errorReceived = [&](const std::string& e) { ADD_FAILURE() << e; };
    p.SetUrl(video_);
    p.Prepare();
    // Prepare returns without raising the event; the callback waits for the next Step.
    EXPECT_FALSE(p.IsPrepared());
    EXPECT_EQ(prepared, 0);
    p.Step(0);
    // The second step shows that completion is not reported again.
    p.Step(0.04);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(frameAtPrepare, 0);
    EXPECT_TRUE(p.IsPrepared());
    EXPECT_FALSE(p.IsPlaying());  // does not start by itself
    // 2 s at 25 frames a second give 50 frames, and 50 / 25 gives the length of 2.0 below.
    EXPECT_EQ(p.frameCount(), 50);
    EXPECT_DOUBLE_EQ(p.frameRate(), 25.0);
    EXPECT_DOUBLE_EQ(p.length(), 2.0);
    EXPECT_EQ(p.width(), 320);
    EXPECT_EQ(p.height(), 240);
    EXPECT_TRUE(p.CanSeek());
    EXPECT_EQ(p.frame(), 0);
}

TEST_F(VideoPlayerTest, FrameClockDrivesMonotonicFrameReadyAndEndReachedAtTheCount) {
    // Regular and irregular frame times; the frame is floor(time * 25).
    for (double dt : {0.04, 0.033, 0.1}) {
        // A step of 0.04 s is exactly one frame, 0.033 s is 0.825 frames, so some steps bring no
        // new one, and 0.1 s is 2.5 frames, so some are skipped.
        SCOPED_TRACE(dt);
        VideoPlayer p;
        p.SetSendFrameReadyEvents(true);
        std::vector<int64_t> ready;
        std::vector<int64_t> ends;
        p.frameReady = [&](int64_t f) {
            ready.push_back(f);
            EXPECT_EQ(f, p.frame());
        };
        p.endReached = [&](int64_t f) {
            ends.push_back(f);
            // While playing to the end, the frame number reaches or passes the count; it is not
            // held at 49 as it is after a seek.
            EXPECT_GE(p.frame(), p.frameCount());
        };
        // The clock starts at 10 and not 0, so a player that took the clock value itself for the
        // playing position would end at once.
        Prepared(p, 10.0);
        p.Play();
        // Play between steps counts from the previous step.
        const double start = 10.0;
        double t = 10.0;
        // The limit of 200 steps covers at least 6.6 s, over three times the clip. If the end
        // never came, the loop would stop and the check on `ends` below would fail.
        for (int i = 0; i < 200 && ends.empty(); ++i) {
            t += dt;
            p.Step(t);
            if (ends.empty()) {
                // The 1e-6 absorbs rounding in the summed times: a product of 2.9999999 still
                // counts as frame 3.
                EXPECT_EQ(p.frame(), static_cast<int64_t>(std::floor((t - start) * 25 + 1e-6)));
            }
        }
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_GE(ends[0], 50);
        // The end can only be noticed at a step, so it may come up to one `dt` late.
        EXPECT_NEAR(t - start, 2.0, dt + 1e-9);
        ASSERT_FALSE(ready.empty());
        // For the three step lengths this is frame 1, 0 and 2: frame 0 is reported only when the
        // first step still falls inside it.
        EXPECT_EQ(ready.front(), static_cast<int64_t>(std::floor(dt * 25 + 1e-6)));
        // Strictly rising also means no repeats: at 0.033 s the fifth and sixth steps both fall in
        // frame 4, which is reported once.
        for (size_t i = 1; i < ready.size(); ++i) EXPECT_GT(ready[i], ready[i - 1]);
        // The step that reaches the count raises endReached and no frameReady for frame 50.
        EXPECT_LT(ready.back(), 50);
        if (dt == 0.04) {
            EXPECT_EQ(ready.size(), 49u);  // 1..49: every frame once
        }
        EXPECT_FALSE(p.IsPlaying());
        p.Step(t + 1);
        EXPECT_EQ(ends.size(), 1u);  // not again once stopped at the end
    }
}

TEST_F(VideoPlayerTest, PlayBeforePrepareStartsOncePreparedAndFrameReadyIsOptIn) {
    VideoPlayer p;
    int ready = 0;
    p.frameReady = [&](int64_t) { ++ready; };
    p.SetUrl(video_);
    p.Play();  // prepares by itself
    // The wish to play is remembered, but IsPlaying stays false until the step that completes the
    // preparation.
    EXPECT_FALSE(p.IsPlaying());
    p.Step(0);
    EXPECT_TRUE(p.IsPrepared());
    EXPECT_TRUE(p.IsPlaying());
    p.Step(0.5);
    // 0.5 s * 25 = 12.5, rounded down to 12.
    EXPECT_EQ(p.frame(), 12);
    EXPECT_EQ(ready, 0);  // not switched on
    p.Pause();
    // The paused second moves the player's clock but not its position. Playing on, the step to 1.6
    // adds only 0.1 to the 0.5 already played.
    p.Step(1.5);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.frame(), 12);
    p.Play();
    p.Step(1.6);
    EXPECT_NEAR(p.time(), 0.6, 1e-9);
    p.Stop();
    // Stop rewinds to the start and keeps the preparation, so Play would need no new Prepare.
    EXPECT_EQ(p.frame(), 0);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsPrepared());
}

TEST_F(VideoPlayerTest, SeekByFrameAndTimeShowsThePixelsOfThatFrame) {
    // Reference pictures: decoded one after another while playing.
    VideoPlayer ref;
    Prepared(ref);
    ref.Play();
    std::vector<Texture> frames;
    for (int i = 0; i < 50; ++i) {
        // The extra millisecond is 0.025 of a frame. It puts the clock just inside frame `i`,
        // where i / 25.0 alone could round to a hair below it.
        ref.Step(i / 25.0 + 0.001);
        ASSERT_EQ(ref.frame(), i);
        // Copies the whole Texture, because the player refills the same object for the next frame.
        frames.push_back(*ref.UpdateTexture());
    }
    // Without this check, a clip of identical pictures would let a seek to the wrong frame pass.
    EXPECT_GT(Difference(frames[10], frames[11]), 0.5);  // frames do differ

    VideoPlayer p;
    p.SetSendFrameReadyEvents(true);
    std::vector<int64_t> ready;
    p.frameReady = [&](int64_t f) { ready.push_back(f); };
    Prepared(p);
    struct Case {
        const char* label;
        bool byTime;
        double to;
        int64_t frame;
        double time;
    };
    // A frame seek sets the time to frame / 25, so 30 gives 1.2; a time seek keeps the time given
    // and rounds the frame down, so 1.5 gives 37.5 and frame 37. Targets outside the clip are held
    // at frame 0 or at frame 49 with time 1.96. The targets jump back and forth, so the decoder
    // has to go backwards as well.
    for (Case c : {Case{"frame 30", false, 30, 30, 1.2}, Case{"time 1.5", true, 1.5, 37, 1.5},
                   Case{"back to frame 3", false, 3, 3, 0.12}, Case{"time 0.52", true, 0.52, 13, 0.52},
                   Case{"frame past the end", false, 80, 49, 1.96}, Case{"negative time", true, -4, 0, 0},
                   Case{"time past the end", true, 7, 49, 1.96}}) {
        SCOPED_TRACE(c.label);
        if (c.byTime)
            p.SeekTime(c.to);
        else
            p.SeekFrame(static_cast<int64_t>(c.to));
        EXPECT_EQ(p.frame(), c.frame);
        EXPECT_NEAR(p.time(), c.time, 1e-9);
        // Drops what earlier steps reported, so the comparison below sees this seek alone.
        ready.clear();
        p.Step(0);  // a seek reports its frame even when paused
        EXPECT_EQ(ready, std::vector<int64_t>{c.frame});
        EXPECT_LT(Difference(*p.UpdateTexture(), frames[c.frame]), 0.01);
    }
}

// A stopped player (a closed screen's) keeps no decoded pixels; asked again,
// it shows the first frame, and played on it shows the frames of the clock.
TEST_F(VideoPlayerTest, StopDropsThePixelsAndTheNextDecodeSeeksToTheFrameAskedFor) {
    VideoPlayer ref;
    Prepared(ref);
    ref.Play();
    std::vector<Texture> frames;
    for (int i = 0; i < 50; ++i) {
        ref.Step(i / 25.0 + 0.001);
        frames.push_back(*ref.UpdateTexture());
    }

    VideoPlayer p;
    Prepared(p);
    p.Play();
    // No texture is asked for during these steps, so the first decode has to get from the start to
    // frame 30 in one go.
    for (int i = 1; i <= 30; ++i) p.Step(i / 25.0 + 0.001);
    ASSERT_EQ(p.frame(), 30);
    EXPECT_LT(Difference(*p.UpdateTexture(), frames[30]), 0.01);
    p.Stop();
    EXPECT_TRUE(p.IsPrepared());
    // Only the pixels go; the texture object keeps its width, and the next UpdateTexture fills it
    // again.
    EXPECT_TRUE(p.texture()->rgba.empty());
    EXPECT_EQ(p.texture()->width, 320);
    EXPECT_LT(Difference(*p.UpdateTexture(), frames[0]), 0.01);
    p.Stop();
    // Moves the stopped player's clock on to 2. Without it Play would count from the last step at
    // 1.201, and the first step to 2.041 would add 0.84 s instead of 0.041.
    p.Step(2);
    p.Play();
    for (int i = 1; i <= 40; ++i) p.Step(2 + i / 25.0 + 0.001);
    ASSERT_EQ(p.frame(), 40);
    EXPECT_LT(Difference(*p.UpdateTexture(), frames[40]), 0.01);
}

TEST_F(VideoPlayerTest, TextureHasTheVideoSizeRealPixelsAndIsDecodedOnlyWhenAsked) {
    VideoPlayer p;
    Prepared(p);
    const TexturePtr tex = p.texture();
    EXPECT_EQ(tex->width, 320);
    EXPECT_EQ(tex->height, 240);
    p.Play();
    for (int i = 1; i <= 25; ++i) p.Step(i * 0.04);
    // Steps move the frame number only; decoding waits for UpdateTexture or RefreshTexture.
    EXPECT_TRUE(tex->rgba.empty());  // nobody drew it: nothing decoded
    uint64_t before = tex->revision;
    // The player fills one texture object in place, so a holder of the pointer sees new pixels
    // without fetching it again. `revision` tells that holder that they changed.
    EXPECT_EQ(p.UpdateTexture().get(), tex.get());
    ASSERT_EQ(tex->rgba.size(), 320u * 240u * 4u);
    EXPECT_GT(tex->revision, before);
    // testsrc2 is colourful: many distinct values, opaque alpha.
    int minV = 255, maxV = 0;
    // Walks pixel by pixel, four bytes each: offset 1 is green and offset 3 is alpha.
    for (size_t i = 0; i < tex->rgba.size(); i += 4) {
        minV = std::min<int>(minV, tex->rgba[i + 1]);
        maxV = std::max<int>(maxV, tex->rgba[i + 1]);
        ASSERT_EQ(tex->rgba[i + 3], 255);
    }
    EXPECT_GT(maxV - minV, 100);
    // Same frame: no new decode; next frame: new pixels.
    uint64_t rev = tex->revision;
    p.UpdateTexture();
    EXPECT_EQ(tex->revision, rev);
    p.Step(1.04);
    // The static call gets from a bare texture pointer to the player that fills it, and returns
    // false for a texture no player owns.
    EXPECT_TRUE(VideoPlayer::RefreshTexture(tex.get()));
    EXPECT_GT(tex->revision, rev);
    Texture other;
    EXPECT_FALSE(VideoPlayer::RefreshTexture(&other));
}

TEST_F(VideoPlayerTest, LoopingReportsEachEndAndPlaysOn) {
    VideoPlayer p;
    p.SetLooping(true);
    std::vector<int64_t> ends;
    p.endReached = [&](int64_t f) { ends.push_back(f); };
    Prepared(p);
    p.Play();
    double t = 0;
    // 130 steps of one frame: two full passes of 50 raise the end twice, and 130 - 100 leaves
    // frame 30.
    for (int i = 0; i < 130; ++i) p.Step(t += 0.04);  // 5.2 s
    EXPECT_EQ(ends, (std::vector<int64_t>{50, 50}));
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.frame(), 30);  // 1.2 s into the third pass
}

TEST_F(VideoPlayerTest, AudioTrackGoesToTheTargetSourceAndFollowsTheVideo) {
    // The sink and the sources refer to the mixer, so it is declared first and destroyed last.
    AudioMixer mixer;
    SilentAudioSink sink(mixer);
    AudioSource audio(mixer);
    VideoPlayer p;
    p.SetTargetAudioSource(&audio);
    p.SetSource(VideoPlayer::Source::Clip);
    p.SetClip(std::make_shared<VideoClip>(VideoClip{"start_bg", video_}));
    p.Prepare();
    p.Step(0);
    ASSERT_TRUE(p.IsPrepared());
    ASSERT_NE(p.audioClip(), nullptr);
    ASSERT_EQ(audio.ClipName(), "start_bg");
    // The tolerance allows for an audio track that does not end exactly with the pictures.
    EXPECT_NEAR(audio.clip()->Length(), 2.0, 0.05);
    EXPECT_FALSE(audio.IsPlaying());
    p.Play();
    EXPECT_TRUE(audio.IsPlaying());
    // Sound and picture run on separate clocks here: the sink advances the mixer and Step the
    // video, so both are moved to 0.5 before their times are compared.
    sink.AdvanceTo(0.5);
    p.Step(0.5);
    EXPECT_NEAR(audio.time(), p.time(), 1e-6);
    p.SeekTime(1.2);
    // A seek moves the sound at once, without waiting for a step.
    EXPECT_NEAR(audio.time(), 1.2, 1e-6);
    p.Pause();
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_TRUE(audio.IsPaused());
    p.Play();
    EXPECT_TRUE(audio.IsPlaying());
    p.Stop();
    EXPECT_FALSE(audio.IsPlaying());

    // Track switched off: the source is left alone.
    AudioSource quiet(mixer);
    VideoPlayer muted;
    muted.SetTargetAudioSource(&quiet);
    // Switched off before preparing, so the source is never given a clip.
    muted.EnableAudioTrack(false);
    Prepared(muted);
    muted.Play();
    EXPECT_EQ(quiet.clip(), nullptr);
    EXPECT_FALSE(quiet.IsPlaying());
}

TEST_F(VideoPlayerTest, MissingCorruptOrUnusableSourcesRaiseTheErrorEvent) {
    std::string garbage = dir_->File("garbage.mp4");
    media_test::WriteFile(garbage, std::vector<uint8_t>(20000, 0x37));
    std::string empty = dir_->File("empty.mp4");
    media_test::WriteFile(empty, {});
    // The first half of a real file: its index (written last) is missing.
    std::ifstream in(video_, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string truncated = dir_->File("truncated.mp4");
    // The truncated copy keeps only the first half of the bytes.
    media_test::WriteFile(truncated, std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
    std::string audioOnly = dir_->File("voice.wav");
    media_test::WriteFile(audioOnly, media_test::MakeWav(44100, 1, 4410));

    struct Case {
        const char* label;
        std::string url;
        const char* fragment;
    };
    // Each case pairs a source with a piece of the expected message: the cause where it is known,
    // otherwise the file or URL at fault.
    for (const Case& c :
         {Case{"missing", dir_->File("nope.mp4"), "No such file"}, Case{"garbage", garbage, "garbage.mp4"},
          Case{"empty", empty, "empty.mp4"}, Case{"truncated", truncated, "truncated.mp4"},
          Case{"no video track", audioOnly, "no video track"}, Case{"no URL", "", "no video URL"},
          Case{"protocol not allowed", "pipe:0", "pipe:0"}}) {
        SCOPED_TRACE(c.label);
        VideoPlayer p;
        std::vector<std::string> errors;
        int prepared = 0;
        p.errorReceived = [&](const std::string& e) { errors.push_back(e); };
        p.prepareCompleted = [&] { ++prepared; };
        p.SetUrl(c.url);
        // Play and not Prepare, so the remembered wish to play has to be dropped by the failure
        // too.
        p.Play();
        p.UpdateTexture();  // harmless without a video
        p.Step(0);
        // A second step, to show that the error is raised once and not at every step.
        p.Step(0.04);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.fragment), std::string::npos) << errors[0];
        EXPECT_EQ(prepared, 0);
        EXPECT_FALSE(p.IsPrepared());
        EXPECT_FALSE(p.IsPlaying());
        EXPECT_EQ(p.frameCount(), 0);
    }
}

TEST_F(VideoPlayerTest, DamagedPicturesBehindAGoodIndexDoNotCrash) {
    // Index first, then a third of the pictures, the rest overwritten or cut.
    std::string fast = dir_->File("fast.mp4");
    // `-c copy` keeps the encoded pictures as they are, and `faststart` moves the index to the
    // front, so cutting or damaging the tail leaves the index whole.
    std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -i '" + video_ +
                      "' -c copy -movflags +faststart '" + fast + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(fast, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 3);
    std::vector<uint8_t> scrambled = bytes;
    // XOR with a value other than zero changes each byte it touches: every seventh one, from the
    // end of the first third on.
    for (size_t i = bytes.size() / 3; i < bytes.size(); i += 7) scrambled[i] ^= 0xa5;
    for (const auto& [label, data] : {std::pair{"cut", cut}, std::pair{"scrambled", scrambled}}) {
        SCOPED_TRACE(label);
        std::string path = dir_->File(std::string(label) + ".mp4");
        media_test::WriteFile(path, data);
        VideoPlayer p;
        std::vector<std::string> errors;
        p.errorReceived = [&](const std::string& e) { errors.push_back(e); };
        p.SetUrl(path);
        p.Prepare();
        p.Step(0);
        ASSERT_TRUE(p.IsPrepared());
        // The count comes from the intact index, so it is 50 although many pictures cannot be
        // decoded.
        EXPECT_EQ(p.frameCount(), 50);
        p.Play();
        bool anyPixels = false;
        // 60 steps make 2.4 s, so play runs through the damage and past the end.
        for (int i = 1; i <= 60; ++i) {
            p.Step(i * 0.04);
            anyPixels |= !p.UpdateTexture()->rgba.empty();
        }
        // One seek into the damaged part and one back to an early picture, so decoding has to
        // recover after a failure.
        p.SeekFrame(45);
        p.UpdateTexture();
        p.SeekFrame(2);
        p.Step(3);
        // The early pictures are intact; a broken tail shows the last good one.
        EXPECT_TRUE(anyPixels);
        EXPECT_EQ(p.UpdateTexture()->rgba.size(), 320u * 240u * 4u);
    }
}

TEST_F(VideoPlayerTest, PrepareOfAServerThatNeverAnswersIsBounded) {
    int server = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(server, 4), 0);  // connects complete in the backlog; nothing is ever sent
    socklen_t len = sizeof addr;
    // The port was left at 0 for bind, so the system chose one; getsockname reads it back for the
    // URL.
    getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/VideoCS/x.mp4";

    VideoPlayer p;
    std::string error;
    p.errorReceived = [&](const std::string& e) { error = e; };
    // The limit runs in real time and not on the Step clock: a single step at 0 already reports
    // the timeout.
    p.SetPrepareTimeout(0.5);
    p.SetUrl(url);
    p.Prepare();
    p.Step(0);
    // Closed only after the step, since closing earlier could end the connection and give another
    // error than the timeout.
    close(server);
    EXPECT_FALSE(p.IsPrepared());
    EXPECT_NE(error.find("timed out"), std::string::npos) << error;
}

// A hidden player (its screen closed) keeps its place but not its pixels;
// shown again, it shows the frame of the moment.
TEST_F(VideoPlayerTest, HiddenPlayerDropsItsPixelsAndShowsTheCurrentFrameWhenShownAgain) {
    VideoPlayer ref;
    Prepared(ref);
    std::vector<Texture> frames;
    // Frames 20 and 45 are the ones the loop reaches below: 0.801 * 25 = 20.025 and 1.801 * 25 =
    // 45.025.
    for (int64_t f : {20, 45}) {
        ref.SeekFrame(f);
        frames.push_back(*ref.UpdateTexture());
    }
    FrameLoop loop;
    // Installed before the component is added, so the attached player is stepped by this loop and
    // the test never calls Step itself.
    FrameLoop::Install(&loop);
    Object root("root");
    Object* node = root.AddChild("video");
    auto* p = node->AddComponent<VideoPlayer>();
    p->SetUrl(video_);
    p->Prepare();
    loop.StepAt(0.0);
    p->Play();
    loop.StepAt(0.801);
    ASSERT_EQ(p->frame(), 20);
    EXPECT_LT(Difference(*p->UpdateTexture(), frames[0]), 0.01);
    node->SetActive(false);
    loop.StepAt(1.0);
    EXPECT_TRUE(p->texture()->rgba.empty());
    // Hiding does not pause: the clock runs on from 0.801 to 1.801, so the player comes back a
    // full second further on.
    EXPECT_TRUE(p->IsPlaying());
    node->SetActive(true);
    loop.StepAt(1.801);
    ASSERT_EQ(p->frame(), 45);
    EXPECT_LT(Difference(*p->UpdateTexture(), frames[1]), 0.01);
    p->Destroy();
    // Takes out the pointer to the local `loop` before it goes out of scope.
    FrameLoop::Install(nullptr);
}

TEST_F(VideoPlayerTest, AttachedPlayerStepsWithTheFrameLoopUntilDestroyed) {
    FrameLoop loop;
    FrameLoop::Install(&loop);
    Object root("root");
    auto* p = root.AddChild("video")->AddComponent<VideoPlayer>();
    int prepared = 0;
    p->prepareCompleted = [&] { ++prepared; };
    // Set before the first loop step, which is when the player starts by itself.
    p->SetPlayOnAwake(true);
    p->SetUrl(video_);
    loop.StepAt(0.0);  // shown: starts by itself
    loop.StepAt(0.04);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(p->IsPlaying());
    loop.StepAt(1.0);
    EXPECT_EQ(p->frame(), 25);
    const Texture* tex = p->texture().get();
    EXPECT_TRUE(VideoPlayer::RefreshTexture(tex));
    p->Destroy();
    // The same pointer refreshed a moment ago; after Destroy no player answers for it.
    EXPECT_FALSE(VideoPlayer::RefreshTexture(tex));
    loop.StepAt(1.04);  // the dead player's ticker is dropped
    FrameLoop::Install(nullptr);
}
