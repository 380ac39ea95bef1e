// Video cuts of story steps, on a real mp4 and the frame clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvi/ui/story/OrviUiStroyStage.h"

namespace {

using storytest::Choice;
using storytest::Line;
using storytest::Step;
using storytest::StoryStage;

// Each test plays one generated clip under the key "cut". The numbers in the tests fit 30 frames a
// second, so 0.1 s of stage time is about 3 frames.
class OrviUiStroyVideo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.stroy) << stage.error;
        path = storytest::TestVideo(90);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the test video";
        stage.AddVideo("cut", path);
    }
    plat::VideoPlayer& player() { return *stage.plot->videoPlayer->videoPlayer; }
    Step Cut(int id, int next) {
        Step s = Line(id, next);
        s.video = "cut";
        return s;
    }
    StoryStage stage;
    std::string path;
};

TEST_F(OrviUiStroyVideo, TheStartIsATimeWhenOneIsGivenElseAFrame) {
    struct Case {
        int startframe;
        double startTime;
        int64_t expectAtLeast, expectBelow;
    };
    // A nonzero startTime wins over startframe: 1.5 s is frame 45, not frame 5. The windows are
    // six frames wide, so the 3 frames of the 0.1 s run fit with room to spare.
    const Case cases[] = {{20, 0, 20, 26}, {5, 1.5, 45, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        Step s = Cut(1, -1);
        s.startframe = c.startframe;
        s.startTime = c.startTime;
        // Far enough past both windows that the end-frame pause cannot stop the player before
        // IsPlaying is read.
        s.endframe = 80;
        stage.Start({s});
        stage.Run(0.1);
        EXPECT_TRUE(player().IsPlaying());
        EXPECT_GE(player().frame(), c.expectAtLeast);
        EXPECT_LT(player().frame(), c.expectBelow);
        EXPECT_FALSE(stage.plot->isCanClickBg) << "a cut is left by its video";
    }
}

TEST_F(OrviUiStroyVideo, ChoicesWaitForTheEndFramePause) {
    Step s = Cut(1, 2);
    s.endframe = 30;
    s.bgm = "bgm_soft";
    s.textselect = {Choice(10, "a"), Choice(11, "b")};
    stage.Start({s, Line(2, -1), Line(11, -1)});
    // About 15 frames, half the way to endframe 30. The later 0.7 s brings the total to 1.2 s, or
    // 36 frames, which is past it.
    stage.Run(0.5);
    EXPECT_FALSE(stage.ChoicesShown()) << "built but hidden while the cut plays";
    EXPECT_EQ(stage.Buttons().size(), 2u);
    EXPECT_FALSE(stage.plot->bgAudio.IsPlaying()) << "the music waits for the cut";
    stage.Run(0.7);
    EXPECT_FALSE(player().IsPlaying());
    EXPECT_GE(player().frame(), 30);
    EXPECT_TRUE(stage.ChoicesShown());
    EXPECT_TRUE(stage.plot->bgAudio.IsPlaying());
    stage.Run(1);
    EXPECT_EQ(stage.StepID(), 1) << "the paused cut stays until a choice";
    // Index 1 is the choice with id 11, so the story goes there and not to the step's own next id
    // 2.
    stage.Buttons().at(1)->BtnClick();
    EXPECT_EQ(stage.StepID(), 11);
    EXPECT_TRUE(stage.plot->videoPlayer->object()->activeSelf()) << "the last frame stays under a still step";
}

TEST_F(OrviUiStroyVideo, WithoutAnEndFrameChoicesShowAtOnceAndTheEndMovesOn) {
    Step s = Cut(1, 2);
    s.startframe = 60;
    s.textselect = {Choice(10, "a")};
    stage.Start({s, Line(2, -1)});
    stage.Run(0.1);
    EXPECT_TRUE(stage.ChoicesShown());
    stage.Run(1.2);
    EXPECT_EQ(stage.StepID(), 2) << "the end of the video goes to the next id";
    EXPECT_EQ(stage.stroy->dialogueIDList, (std::vector<int>{1, 2}));
}

TEST_F(OrviUiStroyVideo, TheSameFileIsSeekedNotLoadedAgain) {
    Step a = Cut(1, 2), b = Cut(2, -1);
    a.endframe = 15;
    b.startframe = 60;
    b.endframe = 75;
    stage.Start({a, b});
    // Cut 1 reaches its pause at frame 15 after about 0.5 s and, having no choices, moves on by
    // itself. Cut 2 then gets about 0.3 s and stands near frame 69, short of its own pause at 75.
    stage.Run(0.8);
    ASSERT_EQ(stage.StepID(), 2);
    EXPECT_FALSE(stage.plot->videoPlayer->prepareFun.IsSet());
    EXPECT_TRUE(player().IsPlaying());
    EXPECT_GE(player().frame(), 60);
    stage.Run(0.6);
    EXPECT_FALSE(stage.stroy->IsOpen()) << "the pause of the last cut ends the story";
}

}  // namespace
