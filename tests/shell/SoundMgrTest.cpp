/*
 * Checks how the sound manager uses its three channels: looping music, the button click and
 * one-shot sounds. Volumes come from the saved settings when Init or UpdateVol runs. Playback
 * positions advance only with the frames a test steps, because a silent sink pulls the mixer from
 * the fixture's loop. Exact positions can therefore tell a restart from a channel that simply went
 * on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/media/AudioMixer.h"
#include "platform/media/SilentAudioSink.h"
#include "shell/ResourcesLab.h"
#include "shell/SoundMgr.h"
#include "tests/shell/DownloadFixture.h"

namespace {

plat::AudioClipPtr Clip(const char* name, double seconds) {
    auto clip = std::make_shared<plat::AudioClip>();
    clip->name = name;
    // Two values are stored per sample frame at 44100 frames a second, so the 0.5 s click has
    // 22050 frames and 44100 values.
    clip->samples.assign(static_cast<size_t>(seconds * 44100) * 2, 0.1f);
    return clip;
}

// The sound manager on the test's root, with the click clip in the registry,
// on a mixer advanced by the frame clock.
class SoundTest : public ::testing::Test {
protected:
    // The mixer is installed before any channel is made. The click is put in the registry ahead of
    // the manager's Init, which places that clip on the click channel.
    void SetUp() override {
        plat::AudioMixer::Install(&mixer);
        sink.Attach(env.loop);
        ResourcesLab* lab = env.root.AddComponent<ResourcesLab>();
        lab->btnSound = click;
        env.resources->Init();
        sound = env.root.AddComponent<SoundMgr>();
        Kelvaro::sound = plat::RefOf(sound);
    }
    // The global reference is dropped before its component is destroyed, and the mixer is
    // uninstalled while it is still alive, since members outlast TearDown.
    void TearDown() override {
        Kelvaro::sound.reset();
        env.root.DestroyComponent(sound);
        plat::AudioMixer::Install(nullptr);
    }

    // Declared before the environment and the sink so that it is destroyed after both; the sink
    // holds a reference to it.
    plat::AudioMixer mixer;
    shelltest::ShellEnv env;
    plat::SilentAudioSink sink{mixer};
    plat::AudioClipPtr click = Clip("click", 0.5);
    SoundMgr* sound = nullptr;
};

TEST_F(SoundTest, VolumesComeFromTheStoreAndDefaultToOne) {
    struct Case {
        bool music, sfx;
        float expectMusic, expectSound;
    };
    for (const Case& c : {Case{false, false, 1, 1}, Case{true, false, 0.3f, 1}, Case{false, true, 1, 0.6f},
                          Case{true, true, 0.3f, 0.6f}}) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sfx));
        // Deleting both keys removes what the previous row stored, so an unset volume really is
        // missing and falls back to 1.
        env.prefs->DeleteKey("MUSIC_VOL");
        env.prefs->DeleteKey("SOUND_VOL");
        if (c.music) env.data->sound->SetMusicVol(0.3f);
        if (c.sfx) env.data->sound->SetSoundVol(0.6f);
        // Init runs once per row on the same component, so repeating it has to read the volumes
        // again.
        sound->Init();
        EXPECT_FLOAT_EQ(sound->bgMusic->volume(), c.expectMusic);
        EXPECT_FLOAT_EQ(sound->btnSound->volume(), c.expectSound);
        EXPECT_FLOAT_EQ(sound->normalSound->volume(), c.expectSound);
        EXPECT_TRUE(sound->bgMusic->loop());
        EXPECT_FALSE(sound->btnSound->loop());
        EXPECT_EQ(sound->btnSound->clip(), click);
    }
    // A changed sound volume moves the click and one-shot channels together.
    env.data->sound->SetSoundVol(0.25f);
    sound->UpdateVol();
    EXPECT_FLOAT_EQ(sound->btnSound->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->normalSound->volume(), 0.25f);
    // The last row stored 0.3 for music, and changing the sound volume leaves that alone.
    EXPECT_FLOAT_EQ(sound->bgMusic->volume(), 0.3f);
}

TEST_F(SoundTest, MusicStartsOnceAndAPausedChannelGoesOn) {
    sound->Init();
    sound->PlayBgMusic();  // no clip yet
    EXPECT_FALSE(sound->bgMusic->IsPlaying());
    sound->SetBgMusic(Clip("music", 5));
    sound->SetBgMusic(nullptr);  // ignored
    ASSERT_NE(sound->bgMusic->clip(), nullptr);
    EXPECT_FALSE(sound->bgMusic->IsPlaying());

    sound->PlayBgMusic();
    // Thirty frames of 1/60 s make half a second, well inside the five-second clip.
    for (int i = 0; i < 30; ++i) env.Frame(1.0 / 60);
    const double playedFor = sound->bgMusic->time();
    EXPECT_NEAR(playedFor, 0.5, 0.05);
    sound->PlayBgMusic();  // already playing: no restart
    // No frame has passed since the position was read, so a restart would show here as zero.
    EXPECT_NEAR(sound->bgMusic->time(), playedFor, 1e-6);

    sound->PauseBgMusic();
    EXPECT_FALSE(sound->bgMusic->IsPlaying());
    sound->PlayBgMusic();
    EXPECT_TRUE(sound->bgMusic->IsPlaying());
    // Pausing keeps the position, and the next play call continues from it.
    EXPECT_NEAR(sound->bgMusic->time(), playedFor, 1e-6);

    sound->StopBgMusic();
    EXPECT_FALSE(sound->bgMusic->IsPlaying());
}

TEST_F(SoundTest, ANewSoundCutsOffThePreviousAndAClickRestarts) {
    sound->Init();
    plat::AudioClipPtr first = Clip("voice1", 2), second = Clip("voice2", 2);
    sound->PlaySound(first);
    // Twelve frames are 0.2 s, so the first voice is still far from its two-second end when the
    // second replaces it.
    for (int i = 0; i < 12; ++i) env.Frame(1.0 / 60);
    sound->PlaySound(second);
    EXPECT_EQ(sound->normalSound->clip(), second);
    EXPECT_TRUE(sound->normalSound->IsPlaying());
    EXPECT_NEAR(sound->normalSound->time(), 0.0, 1e-6);
    sound->PlaySound(nullptr);  // ignored
    EXPECT_EQ(sound->normalSound->clip(), second);
    sound->StopSound();
    EXPECT_FALSE(sound->normalSound->IsPlaying());

    sound->PlayBtnSound();
    for (int i = 0; i < 12; ++i) env.Frame(1.0 / 60);
    // The 0.5 s click is still sounding after 0.2 s. The second press has to bring it back to zero
    // rather than be ignored, unlike a repeated call for music.
    EXPECT_GT(sound->btnSound->time(), 0.1);
    sound->PlayBtnSound();
    EXPECT_NEAR(sound->btnSound->time(), 0.0, 1e-6);
    EXPECT_TRUE(sound->btnSound->IsPlaying());
}

}  // namespace
