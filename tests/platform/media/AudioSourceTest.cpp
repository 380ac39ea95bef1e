/*
 * Checks how audio sources play through a mixer: delay, pause, restart, loop, volume, one-shots
 * and removal. Most tests move time by hand, either by advancing a silent sink to a time in
 * seconds or by pulling an exact number of frames, so the results do not depend on a real clock. A
 * source's position and its end follow from the frames the mixer has produced at 44,100 a second.
 * The last test opens a real SDL device, whose own thread does the pulling.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/media/AudioSource.h"
#include "platform/media/SdlAudioOutput.h"
#include "platform/media/SilentAudioSink.h"

using namespace plat;

namespace {

// A stereo clip at 44,100 whose samples all have one value.
AudioClipPtr Constant(const char* name, size_t frames, float level = 0.5f) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    // Two samples for each frame, left and right.
    c->samples.assign(frames * 2, level);
    return c;
}

std::vector<float> Pull(AudioMixer& mixer, size_t frames) {
    // The buffer starts at 9.0, a value no clip here uses, so frames the mixer fails to write
    // stand out; silence has to be written as zeros.
    std::vector<float> out(frames * 2, 9.0f);
    mixer.Pull(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioSource, DelayedPlayIsPlayingThroughTheDelayAndEndsAtClipLength) {
    AudioMixer mixer;
    SilentAudioSink sink(mixer);
    AudioSource src(mixer);
    src.SetClip(Constant("voice", 22050));  // 0.5 s
    // The delay counts output frames, not seconds or milliseconds.
    src.Play(44100);                        // 1 s of delay
    EXPECT_TRUE(src.IsPlaying());           // before any frame has been mixed
    struct Step {
        double t;
        bool playing;
    };
    // Delay and clip make 44100 + 22050 = 66150 frames, which is 1.5 s. The source therefore still
    // plays at 1.49 and has stopped at 1.5.
    for (Step s :
         {Step{0.04, true}, Step{0.99, true}, Step{1.0, true}, Step{1.49, true}, Step{1.5, false}, Step{2.0, false}}) {
        sink.AdvanceTo(s.t);
        EXPECT_EQ(src.IsPlaying(), s.playing) << "at " << s.t;
    }
    // 2.0 s × 44100. The sink goes on counting after the source has ended.
    EXPECT_EQ(sink.FramesAdvanced(), 88200u);
    EXPECT_EQ(src.time(), 0.0);  // rewound at the end
}

TEST(AudioSource, DelayIsSilenceThenTheClipSampleExact) {
    AudioMixer mixer;
    AudioSource src(mixer);
    src.SetClip(Constant("c", 100, 0.25f));
    src.Play(30);
    auto out = Pull(mixer, 200);
    for (size_t f = 0; f < 200; ++f) {
        // 30 frames of delay and 100 of clip, so sound fills frames 30 to 129 and the rest is
        // silence.
        float want = (f >= 30 && f < 130) ? 0.25f : 0.0f;
        ASSERT_FLOAT_EQ(out[2 * f], want) << "frame " << f;
        ASSERT_FLOAT_EQ(out[2 * f + 1], want) << "frame " << f;
    }
    EXPECT_FALSE(src.IsPlaying());
}

TEST(AudioSource, ClipsMadeAtOtherRatesKeepTheirLengthInOutputFrames) {
    struct Case {
        int rate, channels;
        size_t frames, outputFrames;
    };
    // Output frames are clip frames × 44100 / rate, rounded up: 11025 at 22050 gives 22050, and a
    // single frame at 8000 gives 5.51, so 6.
    for (Case c : {Case{22050, 1, 11025, 22050}, Case{48000, 2, 48000, 44100}, Case{8000, 1, 1, 6}}) {
        SCOPED_TRACE(c.rate);
        AudioMixer mixer;
        AudioSource src(mixer);
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = c.rate;
        clip->channels = c.channels;
        for (size_t i = 0; i < c.frames * c.channels; ++i) clip->samples.push_back(i % 2 ? 0.2f : 0.4f);
        src.SetClip(clip);
        src.Play();
        // Stops one frame short of the expected length, where the source must still be playing;
        // the single frame pulled afterwards must end it. Together they fix the length exactly.
        auto out = Pull(mixer, c.outputFrames - 1);
        EXPECT_TRUE(src.IsPlaying());
        if (c.channels == 1) {
            EXPECT_FLOAT_EQ(out[0], out[1]);  // mono on both sides
        }
        Pull(mixer, 1);
        EXPECT_FALSE(src.IsPlaying());
    }
}

TEST(AudioSource, PauseKeepsThePositionAndResumeOrPlayGoesOn) {
    // Runs the same steps twice, since both Play and UnPause must go on from the paused position.
    for (bool viaPlay : {false, true}) {
        SCOPED_TRACE(viaPlay ? "Play" : "UnPause");
        AudioMixer mixer;
        SilentAudioSink sink(mixer);
        AudioSource src(mixer);
        src.SetClip(Constant("bgm", 44100));
        src.Play();
        sink.AdvanceTo(0.25);
        src.Pause();
        EXPECT_FALSE(src.IsPlaying());
        EXPECT_TRUE(src.IsPaused());
        sink.AdvanceTo(5.0);  // time passes while paused
        // The sink has moved on to 5.0 s, but the source stays where it was paused. With 0.75 s of
        // the clip left, it ends at 5.75.
        EXPECT_DOUBLE_EQ(src.time(), 0.25);
        if (viaPlay)
            src.Play();
        else
            src.UnPause();
        EXPECT_TRUE(src.IsPlaying());
        sink.AdvanceTo(5.74);
        EXPECT_TRUE(src.IsPlaying());
        sink.AdvanceTo(5.75);  // the remaining 0.75 s
        EXPECT_FALSE(src.IsPlaying());
    }
}

TEST(AudioSource, PlayWhilePlayingRestartsAndStopOrNewClipRewinds) {
    AudioMixer mixer;
    SilentAudioSink sink(mixer);
    AudioSource src(mixer);
    src.SetClip(Constant("click", 44100));
    src.Play();
    sink.AdvanceTo(0.6);
    src.Play();  // again from the start: a full second from here
    sink.AdvanceTo(1.5);
    EXPECT_TRUE(src.IsPlaying());
    // The restart was at 0.6, so at 1.5 the position is 0.9. Without it the one-second clip would
    // have ended at 1.0.
    EXPECT_NEAR(src.time(), 0.9, 1e-9);
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(src.time(), 0.0);
    src.Play();
    sink.AdvanceTo(1.8);
    // Setting another clip during playback stops the source; the new one does not start by itself.
    src.SetClip(Constant("other", 1000));
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(src.ClipName(), "other");
    src.SetClip(nullptr);
    EXPECT_EQ(src.ClipName(), "");
    src.Play();  // nothing to play
    EXPECT_FALSE(src.IsPlaying());
}

TEST(AudioSource, VolumeScalesClampsAndSourcesSum) {
    struct Case {
        float volume, expect;
    };
    // The clip level is 0.5, so the result is 0.5 × volume, with volume held to 0 to 1: 1.7 acts
    // as 1 and -2 as 0.
    for (Case c : {Case{1.0f, 0.5f}, Case{0.5f, 0.25f}, Case{0.0f, 0.0f}, Case{1.7f, 0.5f}, Case{-2.0f, 0.0f}}) {
        AudioMixer mixer;
        AudioSource src(mixer);
        src.SetClip(Constant("c", 64));
        src.SetVolume(c.volume);
        src.Play();
        auto out = Pull(mixer, 16);
        EXPECT_FLOAT_EQ(out[0], c.expect) << "volume " << c.volume;
        EXPECT_GE(src.volume(), 0.0f);
        EXPECT_LE(src.volume(), 1.0f);
    }
    AudioMixer mixer;
    AudioSource a(mixer), b(mixer), d(mixer);
    // Three sources at 0.6 add up to 1.8, more than the output range allows.
    for (AudioSource* s : {&a, &b, &d}) {
        s->SetClip(Constant("loud", 64, 0.6f));
        s->Play();
    }
    EXPECT_FLOAT_EQ(Pull(mixer, 4)[0], 1.0f);  // 1.8 clamped
}

TEST(AudioSource, LoopingNeverEndsAndOneShotLeavesTheLoopStopped) {
    AudioMixer mixer;
    SilentAudioSink sink(mixer);
    AudioSource src(mixer);
    src.SetClip(Constant("loop", 4410));  // 0.1 s
    src.SetLoop(true);
    src.Play();
    sink.AdvanceTo(3.05);
    EXPECT_TRUE(src.IsPlaying());
    // 3.05 s is 30 full rounds of the 0.1 s clip and 0.05 s more.
    EXPECT_NEAR(src.time(), 0.05, 1e-9);
    src.Stop();

    // A one-shot plays once and does not start the stopped looping clip.
    src.PlayOneShot(Constant("jingle", 22050, 0.3f), 0.5f);
    EXPECT_TRUE(src.IsPlaying());
    auto out = Pull(mixer, 10);
    // The clip's level of 0.3 times the one-shot's own volume of 0.5.
    EXPECT_FLOAT_EQ(out[0], 0.15f);
    // The one-shot lasts 22050 frames, or 0.5 s, so this step covers what the ten frames pulled
    // above left over.
    sink.AdvanceTo(3.05 + 0.5);
    // If the one-shot had restarted the looping clip, the source would still be playing here.
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(src.ClipName(), "loop");
}

TEST(AudioSource, DestroyedSourceLeavesTheMixerAndSinkFollowsTheFrameLoop) {
    AudioMixer mixer;
    // The component created below is given no mixer, so it takes the installed one; the source
    // count confirms that.
    AudioMixer::Install(&mixer);
    FrameLoop loop;
    // Puts the loop at 10 s before the sink is attached, so the sink counts from there and not
    // from zero.
    loop.StepAt(10.0);
    SilentAudioSink sink(mixer);
    sink.Attach(loop);  // starts at the loop's time, 10 s
    {
        Object root("root");
        auto* music = root.AddComponent<AudioSource>();
        music->SetClip(Constant("bgm", 44100));
        music->Play();
        EXPECT_EQ(mixer.SourceCount(), 1u);
        loop.StepAt(10.5);
        EXPECT_TRUE(music->IsPlaying());
        EXPECT_DOUBLE_EQ(music->time(), 0.5);
        loop.StepAt(11.0);
        EXPECT_FALSE(music->IsPlaying());
        music->Destroy();
        // The source leaves the mixer on Destroy, while its root object is still alive.
        EXPECT_EQ(mixer.SourceCount(), 0u);
    }
    // Cleared before the local mixer goes out of scope, so the global pointer does not outlive it.
    AudioMixer::Install(nullptr);
    // From 10 s to 11 s is one second, or 44100 frames; the time before attaching is not counted.
    EXPECT_EQ(sink.FramesAdvanced(), 44100u);
}

TEST(SdlAudioOutput, FailsCleanlyWithoutADriverAndPullsFromTheMixerWithOne) {
    AudioMixer mixer;
    {
        // SDL picks its audio driver from this variable, so an unknown name makes opening fail on
        // any machine, with or without sound hardware.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        SdlAudioOutput out(mixer);
        std::string error;
        EXPECT_FALSE(out.Open(&error));
        EXPECT_FALSE(out.IsOpen());
        EXPECT_FALSE(error.empty());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput out(mixer);
    std::string error;
    // An SDL build may lack the dummy driver, which says nothing about this code, so the test is
    // skipped and not failed.
    if (!out.Open(&error)) GTEST_SKIP() << "no dummy audio driver: " << error;
    // The device thread mixes on its own; wait (bounded) until it has pulled.
    for (int i = 0; i < 400 && mixer.FramesMixed() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The wait above lasts at most about 400 × 5 ms = 2 s. If nothing was pulled by then, the
    // check on the frame count fails instead of the test hanging.
    out.Close();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_GT(mixer.FramesMixed(), 0u);
}
