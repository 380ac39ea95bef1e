// Video lines of a story on a real mp4 and the frame clock: the pause at the
// end frame that brings the choices, the end that moves on, the music held
// while the video plays, and a line whose video file is missing.
#include <string>
#include <vector>

#include "platform/media/VideoPlayer.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "tests/suvex/ui/story/SuvexUiStroyStage.h"

namespace {

using stroytest::Choice;
using stroytest::Line;
using stroytest::Say;
using stroytest::StroyWorld;

class SuvexUiStroyVideoTest : public StroyWorld {
protected:
    void SetUp() override {
        StroyWorld::SetUp();
        if (HasFatalFailure()) return;
        // 90 frames at 30 a second, so 3 seconds of video. The start and end frames in the tests
        // are chosen to fit in it.
        path = stroytest::TestVideo(90);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the test video";
        Video("suvex_cut", path);
        // This music is not among the rows made by the base SetUp. It needs both a row and a
        // cached bundle to count as present.
        config->storyResInfo.Data->push_back(Res("bgm_stroy_theme", 0, 0.02f));
        Cache("bgm_stroy_theme");
    }
    // An endframe of 0 means no pause: the video then plays to its end and moves on to next.
    static Line Cut(int id, int next, int endframe) {
        Line l = Say(id, next);
        l.textmask = false;
        l.video = "suvex_cut";
        l.endframe = endframe;
        return l;
    }
    plat::VideoPlayer& Player() { return *Stroy()->myVideoPlayer->videoPlayer; }
    std::string path;
};

TEST_F(SuvexUiStroyVideoTest, ChoicesWaitForThePauseAtTheEndFrame) {
    Line cut = Cut(10, -1, 30);
    cut.bgm = "bgm_stroy_theme";
    cut.pausehide = true;
    cut.textselect = {Choice(20, "追上去"), Choice(30, "留下")};
    Start({cut, Say(20, -1)});
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(Stroy()->myVideoPlayer);
    EXPECT_EQ(Stroy()->object()->Child(1), Stroy()->myVideoPlayer->object()) << "drawn over the background only";
    EXPECT_FALSE(View()->isCanClickBg);
    // Half a second is about frame 15, well before the end frame 30, so the video must still be
    // playing and the choices hidden.
    Seconds(0.5);
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Buttons().size(), 2u);
    EXPECT_FALSE(ChoicesShown()) << "built but hidden while the video plays";
    EXPECT_TRUE(View()->bgAudio.IsSameAudio("bgm_stroy_theme"));
    EXPECT_TRUE(View()->bgAudio.IsPlaying()) << "new music starts with the video";
    ASSERT_TRUE(RunUntil([&] { return ChoicesShown(); }, 5));
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_GE(Player().frame(), 30);
    // The pause is noticed on a scene frame and may come a little after frame 30, so a small range
    // is allowed. The video has 90 frames, so 40 still tells a pause from a run to the end.
    EXPECT_LT(Player().frame(), 40);
    Seconds(0.5);
    EXPECT_EQ(LineID(), 10) << "the paused video stays until a choice";
    Buttons()[0]->BtnClick();
    EXPECT_EQ(LineID(), 20);
    EXPECT_FALSE(Stroy()->myVideoPlayer->object()->activeSelf()) << "pausehide hides the video for the next line";
}

TEST_F(SuvexUiStroyVideoTest, WithoutAnEndFrameTheEndOfTheVideoMovesOn) {
    Line cut = Cut(10, 11, 0);
    // Starting at frame 60 of 90 leaves about one second to play before the end.
    cut.startframe = 60;
    Start({cut, Say(11, -1)});
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(RunUntil([&] { return LineID() == 11; }, 5));
    EXPECT_EQ(Stroy()->dialogueIDList, (std::vector<int>{10, 11}));
}

TEST_F(SuvexUiStroyVideoTest, AMissingVideoFileLeavesALineThatAClickEnds) {
    // The table still lists the video, but the stored path has no file behind it.
    Kelvaro::resourcesMgr->load->SaveVideo("suvex_cut", path + ".gone");
    const size_t from = Settled();
    Start({Cut(10, -1, 30)});
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(Stroy()->myVideoPlayer->object()->activeSelf());
    // The background is normally locked until the end frame is reached. Without a video that frame
    // does not come, so the click has to be allowed at once or the story would hang on this line.
    EXPECT_TRUE(View()->isCanClickBg);
    View()->BtnClick();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Finishes(from).size(), 1u);
}

TEST_F(SuvexUiStroyVideoTest, AStartOverDropsTheStoryOnScreenAndAnEmptyTableStartsNothing) {
    Start({Cut(10, -1, 30)});
    ASSERT_TRUE(Playing());
    // This reference turns false when its object is destroyed, which a plain pointer could not
    // show.
    const plat::Ref<MyRawImgVideoPlayer> first = Stroy()->myVideoPlayer;
    const size_t from = Settled();
    Start({Cut(10, -1, 30)});
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(first) << "the player of the first run is destroyed";
    int players = 0;
    // A destroyed player may still be listed as a child, so only living ones are counted.
    for (const auto& child : Stroy()->object()->children())
        players += child->IsAlive() && child->GetComponent<MyRawImgVideoPlayer>() != nullptr;
    EXPECT_EQ(players, 1);

    Start({});
    EXPECT_FALSE(Playing()) << "a table without lines starts nothing and hides the screen";
    EXPECT_FALSE(Stroy()->myVideoPlayer);
    // Two seconds go past the end frame at 30, about one second in, so anything still running from
    // the dropped stories would show up. Neither of them may send a finish request.
    Seconds(2);
    EXPECT_TRUE(Finishes(from).empty());
}

}  // namespace
