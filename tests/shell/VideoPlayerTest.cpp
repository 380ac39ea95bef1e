/*
 * Plays a short generated video through both player components and checks which frames they report
 * when prepared, paused or ended. The fixture records the callbacks, and the tests step a fake
 * clock, so a chosen step length decides which frames are shown or skipped. A test calls Init with
 * the source mode, sets the source and its frame range, waits for preparation and then plays. The
 * two players treat a skipped end frame differently, which is why they have separate cases. The
 * last tests check the registered component kinds and the packed templates on a real root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/media/AudioMixer.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/MyVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ShellMediaKinds.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

constexpr int kFps = 25;
constexpr int kSeconds = 10;
// 250 frames. The expected values below are derived from this, so changing the rate or length also
// moves the frames the tests aim for.
constexpr int64_t kFrames = kFps * kSeconds;

// One 10 s, 25 fps test video for the whole suite, made with ffmpeg.
const std::string& TestVideo() {
    // The static initializer encodes the file on first use and keeps the path for later tests. A
    // failure is kept too, as an empty path, so each test fails at its first assertion instead of
    // running the encoder again.
    static const std::string path = [] {
        std::filesystem::path dir = shelltest::MakeTempDir();
        std::string file = (dir / "clip.mp4").string();
        std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=32x32:rate=" +
                          std::to_string(kFps) + ":duration=" + std::to_string(kSeconds) +
                          " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + std::to_string(kSeconds) +
                          " -c:v mpeg4 -pix_fmt yuv420p -c:a aac -shortest '" + file + "'";
        if (std::system(cmd.c_str()) != 0) return std::string();
        return file;
    }();
    return path;
}

// A player component on an object of the test's root, on the frame loop of
// the download fixture (fake clock, stepped by hand).
template <class Player>
class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(TestVideo().empty()) << "ffmpeg could not make the test video";
        plat::AudioMixer::Install(&mixer);
        node = env.root.AddChild("video");
        // Only the background player is given its video and audio components beforehand, and they
        // are added before the player itself. The raw player starts on a bare object.
        if constexpr (std::is_same_v<Player, MyVideoPlayer>) {
            // The background template carries its players.
            node->AddComponent<plat::VideoPlayer>();
            node->AddComponent<plat::AudioSource>();
        }
        player = node->AddComponent<Player>();
        // Each callback appends the frame number it receives, so a test can check both how often
        // it ran and with what value.
        player->prepareFun = [this](int64_t f) { prepared.push_back(f); };
        player->pauseFun = [this](int64_t f) { paused.push_back(f); };
        player->endFun = [this](int64_t f) { ended.push_back(f); };
    }
    void TearDown() override { plat::AudioMixer::Install(nullptr); }

    // Dereferences the player's reference, so it may be used only once the player has a video
    // component.
    plat::VideoPlayer& vp() { return *player->videoPlayer; }
    // Steps frames of dt until the player is prepared.
    void Prepare(double dt = 1.0 / kFps) {
        // Ten frames at most, so a video that never gets ready fails the test instead of hanging
        // it. The loop stops as soon as anything is recorded, so a test that prepares again must
        // clear the list first. The fatal assertion leaves only this helper, not the calling test.
        for (int i = 0; i < 10 && prepared.empty(); ++i) env.Frame(dt);
        ASSERT_FALSE(prepared.empty());
    }

    // Outlives the environment declared after it, whose objects may hold audio channels.
    plat::AudioMixer mixer;
    shelltest::ShellEnv env;
    plat::Object* node = nullptr;
    Player* player = nullptr;
    std::vector<int64_t> prepared, paused, ended;
};

using RawPlayerTest = VideoTest<MyRawImgVideoPlayer>;
using BackgroundPlayerTest = VideoTest<MyVideoPlayer>;

TEST_F(RawPlayerTest, FastForwardLandsThreeFramesBeforeTheEnd) {
    struct Case {
        int64_t endFrame;
        int64_t expected;
    };
    // An end frame of 200 lands on 197. An end frame of -1 stands for the end of the video, so 250
    // frames give 247.
    for (const Case& c : {Case{200, 197}, Case{-1, kFrames - 3}}) {
        SCOPED_TRACE(c.endFrame);
        prepared.clear();
        player->Init(MyVideoPlayerBase::SOURCE_URL);
        player->SetUrlFrame(TestVideo(), false, -1, c.endFrame);
        Prepare();
        EXPECT_EQ(vp().frameCount(), kFrames);
        player->Play();
        env.Frame(1.0 / kFps);
        player->Fast();
        // Fast only raises the flag; the jump happens during the next frame, which also lowers it
        // again.
        EXPECT_TRUE(player->isFast);
        env.Frame(1.0 / kFps);
        EXPECT_FALSE(player->isFast);
        EXPECT_EQ(vp().frame(), c.expected);
        player->Stop();
    }
}

TEST_F(RawPlayerTest, PausesOnceTheEndFrameIsPassed) {
    player->Init(MyVideoPlayerBase::SOURCE_URL);
    // The range runs from 99 to 100, so a single double-length step leaps over the end frame. The
    // raw player still pauses, because reaching or passing the end is enough, and it reports 101,
    // the frame actually shown.
    player->SetUrlFrame(TestVideo(), false, 99, 100);
    Prepare();
    EXPECT_EQ(prepared.back(), 99);
    auto* img = node->AddComponent<plat::RawImage>();
    player->videoImg = plat::RefOf(img);
    player->Play();
    env.Frame(2.0 / kFps);  // ready frames jump from 99 to 101
    ASSERT_EQ(paused, (std::vector<int64_t>{101}));
    EXPECT_FALSE(vp().IsPlaying());
    EXPECT_TRUE(ended.empty());
    // The widget showed the frame while playing.
    ASSERT_NE(img->texture(), nullptr);
    EXPECT_EQ(img->texture()->width, 32);
}

TEST_F(BackgroundPlayerTest, PausesOnlyOnTheExactEndFrame) {
    player->Init(MyVideoPlayerBase::SOURCE_CLIP);
    auto clip = std::make_shared<plat::VideoClip>(plat::VideoClip{"orvi_bg", TestVideo()});
    // The same range and double step as in the raw player's test, but here only an exact match
    // pauses: 101 is not 100, so playback goes on.
    player->SetVideoClip(clip, false, 99, 100);
    Prepare();
    player->Play();
    env.Frame(2.0 / kFps);
    EXPECT_TRUE(paused.empty());
    EXPECT_TRUE(vp().IsPlaying());
    // A later run over frame 100 itself pauses.
    player->SetFrame(99, 100);
    // One step of 1/25 s from frame 99 lands on 100 itself.
    env.Frame(1.0 / kFps);
    EXPECT_EQ(paused, (std::vector<int64_t>{100}));

    EXPECT_TRUE(player->IsSameVideoClip("orvi_bg"));
    EXPECT_FALSE(player->IsSameUrl(TestVideo()));
    // In clip mode the player's URL is empty, yet an empty string does not count as the same URL.
    EXPECT_FALSE(player->IsSameUrl(""));
    // A URL in clip mode changes nothing.
    player->SetUrlFrame("/elsewhere.mp4", false, 1, 2);
    EXPECT_EQ(vp().url(), "");
    EXPECT_EQ(player->endFrame, 100);
}

TEST_F(RawPlayerTest, AStartTimeWinsOverALaterStartFrame) {
    player->Init(MyVideoPlayerBase::SOURCE_URL);
    player->SetUrlTime(TestVideo(), false, 5.0, -1);
    player->SetUrlFrame(TestVideo(), false, 30, -1);
    Prepare();
    // Five seconds at 25 frames a second is frame 125. The later request for frame 30 does not
    // replace the start time already set.
    EXPECT_EQ(prepared.back(), 5 * kFps);
    EXPECT_NEAR(vp().time(), 5.0, 1e-6);
    EXPECT_TRUE(player->IsSameUrl(TestVideo()));
    EXPECT_FALSE(player->IsSameVideoClip("clip"));
}

TEST_F(RawPlayerTest, PerFrameCheckEndsTheVideoATenthOfASecondEarly) {
    struct Case {
        bool loop;
    };
    // Without looping the end is reported once and playback stops; with looping it is reported on
    // each frame inside the final stretch.
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.loop);
        prepared.clear();
        ended.clear();
        player->Init(MyVideoPlayerBase::SOURCE_URL);
        player->SetIsUpdateCheckEnd(true);
        // Starts at frame 240, or 9.6 s. Forty steps of 0.02 s cover 0.8 s, enough to cross the
        // whole closing stretch and, when looping, to run on from the start.
        player->SetUrlFrame(TestVideo(), c.loop, kFrames - 10, -1);
        Prepare();
        player->Play();
        // The time the per-frame check sees: the player's time when the frame begins.
        double seen = 0;
        env.loop.SetRootStep([&](float) { seen = vp().time(); });
        std::vector<double> timesAtEnd;
        // Takes the place of the fixture's callback and captures variables local to this loop
        // pass, so it must be cleared before they go out of scope.
        player->endFun = [&](int64_t f) {
            ended.push_back(f);
            timesAtEnd.push_back(seen);
        };
        const double dt = 0.02;
        for (int i = 0; i < 40; ++i) env.Frame(dt);
        ASSERT_FALSE(ended.empty());
        // The per-frame check passes 0 to the callback, not the current frame number.
        EXPECT_EQ(ended.front(), 0);
        const double length = static_cast<double>(kFrames) / kFps;
        for (double t : timesAtEnd) {
            // The small margin absorbs rounding. Each report has to fall between 9.9 s and the
            // very end at 10 s, which shows that it came from the per-frame check and not from the
            // end of playback.
            EXPECT_GE(t, length - MyVideoPlayerBase::OFFSET_OVER_TIME - 1e-6);
            EXPECT_LT(t, length - 1e-6);
        }
        if (c.loop) {
            // Every frame of the last 0.1 s, and the video goes on.
            EXPECT_GE(ended.size(), 4u);
            EXPECT_TRUE(vp().IsPlaying());
        } else {
            EXPECT_EQ(ended.size(), 1u);
            EXPECT_FALSE(vp().IsPlaying());
        }
        player->Stop();
        // The same player serves both passes, so the check, the callback and the root step are all
        // put back before the next one.
        player->SetIsUpdateCheckEnd(false);
        player->endFun.Clear();
        env.loop.SetRootStep(nullptr);
    }
}

TEST_F(RawPlayerTest, EndEventEndsOrPausesByTheEndFrame) {
    struct Case {
        int64_t endFrame;
        size_t ends, pauses;
    };
    // Starting at frame 245, twenty frames run past the end of the video. With end frame -1 this
    // counts as an end. With end frame 300, which playback can never reach, the end of the video
    // is reported as a pause instead.
    for (const Case& c : {Case{-1, 1, 0}, Case{kFrames + 50, 0, 1}}) {
        SCOPED_TRACE(c.endFrame);
        prepared.clear();
        ended.clear();
        paused.clear();
        player->Init(MyVideoPlayerBase::SOURCE_URL);
        player->SetUrlFrame(TestVideo(), false, kFrames - 5, c.endFrame);
        Prepare();
        player->Play();
        for (int i = 0; i < 20; ++i) env.Frame(1.0 / kFps);
        EXPECT_EQ(ended.size(), c.ends);
        EXPECT_EQ(paused.size(), c.pauses);
        if (c.pauses) {
            // The pause reports the frame count, 250, not the last index, 249.
            EXPECT_EQ(paused[0], kFrames);
        }
        EXPECT_FALSE(vp().IsPlaying());
    }
}

TEST_F(RawPlayerTest, ErrorsAreOnlyLogged) {
    plat::LogCapture log;
    player->Init(MyVideoPlayerBase::SOURCE_URL);
    const std::string missing = env.dataDir + "/missing.mp4";
    player->SetUrlFrame(missing, false, -1, -1);
    // Gives the failed opening a few frames to be reported; none of the three callbacks may run.
    for (int i = 0; i < 5; ++i) env.Frame(0.04);
    EXPECT_TRUE(log.Contains("Video Error : " + missing));
    EXPECT_TRUE(prepared.empty());
    EXPECT_TRUE(paused.empty());
    EXPECT_TRUE(ended.empty());
    // A clip in URL mode and an empty URL change nothing.
    player->SetVideoClip(std::make_shared<plat::VideoClip>(plat::VideoClip{"c", TestVideo()}), false, 1, 2);
    player->SetUrlFrame("", false, 1, 2);
    // The URL and start frame are still those of the first call, so both ignored calls left the
    // player's state whole.
    EXPECT_EQ(vp().url(), missing);
    EXPECT_EQ(player->startFrame, -1);
}

TEST(VideoTemplates, PlayerKindsAreRegisteredOnce) {
    plat::ComponentRegistry registry;
    RegisterShellMediaKinds(registry);
    // The second call on the same registry has to be harmless, leaving the kinds available.
    RegisterShellMediaKinds(registry);
    for (const char* kind : {"MyRawImgVideoPlayer", "MyVideoPlayer", "VideoPlayer", "AudioSource"})
        EXPECT_NE(registry.Find(kind), nullptr) << kind;
    // The template can fill in the image reference only if the field is registered under this
    // name.
    ASSERT_NE(registry.Find("MyRawImgVideoPlayer")->FindField("videoImg"), nullptr);
}

}  // namespace

namespace {

// The packed templates of both players, on the real root.
TEST(VideoTemplates, PackedPlayersShowTheVideo) {
    // There is no fixture here to check the video, so the test does it before building the root.
    ASSERT_FALSE(TestVideo().empty());
    shelltest::ShellRoot shell;
    ASSERT_TRUE(shell.Create()) << shell.error();
    ResourcesLab& lab = shell.lab();

    ASSERT_TRUE(lab.myRawImgVideoPlayerObj);
    plat::Object* widget = lab.myRawImgVideoPlayerObj->Instantiate(lab.canvasRoot.get(), {0, 0, 0}, lab.assets);
    ASSERT_NE(widget, nullptr);
    auto* raw = widget->GetComponent<MyRawImgVideoPlayer>();
    ASSERT_NE(raw, nullptr);
    // The packed template supplies this reference; the fixture test above has to set it by hand.
    ASSERT_TRUE(raw->videoImg);
    raw->Init(MyVideoPlayerBase::SOURCE_URL);
    std::vector<int64_t> prepared;
    raw->prepareFun = [&](int64_t f) { prepared.push_back(f); };
    raw->SetUrlFrame(TestVideo(), true, 10, -1);
    for (int i = 0; i < 5 && prepared.empty(); ++i) shell.app().Frame(0.04);
    // One preparation, at the requested start frame 10. Comparing the whole list also catches a
    // repeated callback.
    ASSERT_EQ(prepared, (std::vector<int64_t>{10}));
    raw->Play();
    shell.app().Frame(0.04);
    shell.app().Frame(0.04);
    ASSERT_NE(raw->videoImg->texture(), nullptr);
    EXPECT_EQ(raw->videoImg->texture()->width, 32);
    // Pixel data must have arrived as well, since a texture of the right width alone could still
    // be blank.
    EXPECT_FALSE(raw->videoImg->texture()->rgba.empty());

    ASSERT_TRUE(lab.myVideoPlayerObj);
    plat::Object* bg = lab.myVideoPlayerObj->Instantiate(lab.canvasRoot.get(), {0, 0, 0}, lab.assets);
    ASSERT_NE(bg, nullptr);
    auto* player = bg->GetComponent<MyVideoPlayer>();
    ASSERT_NE(player, nullptr);
    player->Init(MyVideoPlayerBase::SOURCE_CLIP);
    ASSERT_TRUE(player->videoPlayer);
    ASSERT_TRUE(player->audioSource);
    // The player has to use the video component on its own object, and the image there has to
    // share that component's texture.
    EXPECT_EQ(player->videoPlayer->object(), bg);
    EXPECT_EQ(bg->GetComponent<plat::RawImage>()->texture(), player->videoPlayer->texture());
}

}  // namespace
