// The Suvex home screen over the open scene: the background video's fit to
// the screen, the first-run video before the looping home video, the start
// without one, the still picture when no clip can play, and the background
// change.
#include <string>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/ui/RawImage.h"
#include "shell/SoundMgr.h"
#include "tests/suvex/ui/index/SuvexUiIndexWorld.h"

namespace {

using suvexindex::IndexWorld;
using suvexindex::MakeClip;

// The clip is made on first use and kept for the rest of the run, so the tests share one file
// instead of encoding it again. The same holds for the two clips below. An empty path means the
// clip could not be made, which the set-up checks.
const std::string& FirstClip() {
    static const std::string path = MakeClip("suvex_first", "testsrc2");
    return path;
}
const std::string& HomeClip() {
    static const std::string path = MakeClip("suvex_home", "smptebars");
    return path;
}
const std::string& OtherClip() {
    static const std::string path = MakeClip("suvex_other", "rgbtestsrc");
    return path;
}

// Gives each test a video table and matching files: row 5 is the first-run clip, row 1 the home
// clip, row 3 another background. Row 2 has a table entry but no file, and ids such as 77 or 99
// have no row at all, so both kinds of missing clip can be told apart.
class SuvexUiIndexTest : public IndexWorld {
protected:
    void SetUp() override {
        IndexWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(FirstClip().empty() || HomeClip().empty() || OtherClip().empty()) << "ffmpeg";
        ASSERT_TRUE(index->videoBg) << "the home has no background player";
        PutTable("videoInfo", {{{"id", 5}, {"name", "suvex_first"}},
                               {{"id", 1}, {"name", "suvex_home"}},
                               {{"id", 2}, {"name", "suvex_gone"}},
                               {{"id", 3}, {"name", "suvex_other"}}});
        AllowFirstVideo(true);
        Load().SaveVideo("suvex_first", FirstClip());
        Load().SaveVideo("suvex_home", HomeClip());
        Load().SaveVideo("suvex_other", OtherClip());
        // The name is registered, but its path leads nowhere. This covers a file that is gone
        // although it was once saved, which is not the same as a name that was never registered.
        Load().SaveVideo("suvex_gone", "/nonexistent/suvex_gone.mp4");
    }
    // Puts the whole base table again, with the permission for the first-run video as the only
    // thing that changes.
    void AllowFirstVideo(bool allow) { PutTable("basicInfo", {{{"storyID", 1}, {"isPlayFirstVideo", allow}}}); }
    // 0 means the video is invisible and the still picture shows through; 1 means its frames cover
    // the picture.
    float VideoAlpha() { return Player().videoImg->alpha(); }
    // The home's own widgets and the nodes of the badge and the stat bar.
    std::vector<bool> WidgetsShown() {
        // The order is fixed and the expected lists rely on it: girl info, menu, own info, day
        // counter, gift bag button.
        return {Shown(index->girlInfo), Shown(index->menu), Shown(index->myInfo), Shown(index->week),
                Shown(index->giftBag->gifeBagBtn)};
    }
};

// For 2160x1080 the canvas scale is 1080 / 720 = 1.5, so the canvas is 2160 / 1.5 = 1440 wide and
// the video gets 1440 x 810. For 2160x720 the scale is 1 and the height becomes 2160 * 9 / 16 =
// 1215, more than the screen shows.
TEST_F(SuvexUiIndexTest, TheBackgroundFitsTheScreen) {
    struct Case {
        int w, h;
        float width, height, zScale;
    };
    // The canvas keeps 720 units of height. A 4:3 screen keeps the
    // template's size and sets z scale 1; a 16:9 canvas keeps it; any other
    // gets the canvas width at 16:9.
    const Case cases[] = {{1024, 768, 1280, 720, 1},     {1920, 1080, 1280, 720, 0.5f}, {1280, 720, 1280, 720, 0.5f},
                          {2160, 720, 2160, 1215, 0.5f}, {2160, 1080, 1440, 810, 0.5f}, {1600, 1000, 1152, 648, 0.5f}};
    // Matching by height ties the canvas to its 720 units, so only its width varies with the
    // screen. The expected sizes hold only in this mode.
    shell.lab().canvasScaler->SetMatchWidthOrHeight(1);
    for (const Case& c : cases) {
        shell.app().backend().SetScreenSize(c.w, c.h);
        plat::RectTransform* rect = plat::RectTransform::Of(Player().object());
        // The size and scale are set back for each case, since the fit changes the same rectangle.
        // The z scale starts at 0.5, so that a fit that sets it to 1 can be told from one that
        // leaves it alone.
        rect->SetSize(1280, 720);
        rect->SetLocalScale({1, 1, 0.5f});
        index->FitBgVideo();
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_FLOAT_EQ(rect->width(), c.width) << what;
        EXPECT_FLOAT_EQ(rect->height(), c.height) << what;
        EXPECT_FLOAT_EQ(rect->localScale().z, c.zScale) << what;
    }
}

// Follows one start through both stages. While the first-run clip plays, the music is stopped, the
// widgets are hidden, and neither the tutorial nor the live check has begun. Its end brings all of
// that back and switches to the looping home clip.
TEST_F(SuvexUiIndexTest, TheFirstRunVideoPlaysAloneThenTheHomeLoopsWithMusicAndTutorial) {
    Role().firstVideoID = 5;
    Role().indexBgID = 1;
    auto music = std::make_shared<plat::AudioClip>();
    music->name = "suvex_music";
    // Silent samples are enough, because the test only asks whether the music is playing.
    music->samples.assign(44100 * 2 * 3, 0.0f);
    Kelvaro::sound->SetBgMusic(music);
    calls.clear();
    ui->IndexCheckFirstVideo();
    EXPECT_TRUE(index->IsPlayFirstVideo());
    EXPECT_FALSE(Kelvaro::sound->bgMusic->IsPlaying());
    EXPECT_EQ(WidgetsShown(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(Shown(index->live));
    EXPECT_EQ(index->BgVideoUrl(), FirstClip());
    EXPECT_FALSE(Video().IsLooping());
    // The player watches for the end only during the first-run clip. For the home clip the watch
    // is off and the end handler is cleared, so the looping video cannot start the tutorial a
    // second time.
    EXPECT_TRUE(Player().isUpdateCheckEnd);
    EXPECT_TRUE(PlaysSoon());
    EXPECT_EQ(Count("SuvexUiGuide.StartGuide"), 0);
    EXPECT_EQ(Count("SuvexUiLive.CheckData"), 0);

    // Runs frames until the first clip has really ended; nothing in the test ends it by hand.
    ASSERT_TRUE(FramesUntil([&] { return !index->IsPlayFirstVideo(); }));
    EXPECT_EQ(WidgetsShown(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(index->BgVideoUrl(), HomeClip());
    EXPECT_TRUE(Video().IsLooping());
    EXPECT_TRUE(PlaysSoon());
    EXPECT_FALSE(Player().isUpdateCheckEnd);
    EXPECT_FALSE(Player().endFun.IsSet());
    EXPECT_EQ(Count("SuvexUiLive.CheckData"), 1);
    EXPECT_EQ(Count("SuvexUiGuide.StartGuide"), 1);
    EXPECT_TRUE(Kelvaro::sound->bgMusic->IsPlaying());
    // The home clip shows from its first frame on.
    ASSERT_TRUE(FramesUntil([&] { return VideoAlpha() == 1; }));
    // It loops: the home does not end.
    shell.app().RunFor(1.5, 0.04);
    EXPECT_EQ(index->BgVideoUrl(), HomeClip());
    EXPECT_EQ(Count("SuvexUiGuide.StartGuide"), 1);
}

// Each case removes one thing that the first-run video needs: the id, the base row's permission,
// the file or the video row. In all four the home starts within the same call, with its widgets
// shown and the tutorial begun exactly once.
TEST_F(SuvexUiIndexTest, WithoutAPlayableFirstRunVideoTheHomeStartsAtOnce) {
    struct Case {
        const char* what;
        int firstVideoID;
        bool allowed;
        bool hasFile;
    };
    const Case cases[] = {{"none", -1, true, true},
                          {"not allowed by the base row", 5, false, true},
                          {"no file", 5, true, false},
                          {"no video row", 77, true, true}};
    Role().indexBgID = 1;
    for (const Case& c : cases) {
        AllowFirstVideo(c.allowed);
        // Drops the registered name altogether. The clip is saved again at the end of each turn,
        // so the next case fails only for its own reason.
        if (!c.hasFile) Load().videoDic.erase("suvex_first");
        Role().firstVideoID = c.firstVideoID;
        calls.clear();
        ui->IndexCheckFirstVideo();
        EXPECT_FALSE(index->IsPlayFirstVideo()) << c.what;
        EXPECT_EQ(WidgetsShown(), (std::vector<bool>{true, true, true, true, true})) << c.what;
        EXPECT_EQ(index->BgVideoUrl(), HomeClip()) << c.what;
        EXPECT_TRUE(Video().IsLooping()) << c.what;
        EXPECT_TRUE(PlaysSoon()) << c.what;
        EXPECT_EQ(Count("SuvexUiGuide.StartGuide"), 1) << c.what;
        Load().SaveVideo("suvex_first", FirstClip());
    }
}

// The default clip stands in only for a missing row. In the second case the row exists but its
// file is gone, so nothing plays although a default clip is there. The still picture is present in
// all four, whether or not a video covers it.
TEST_F(SuvexUiIndexTest, WithoutAClipTheStillBackgroundShows) {
    struct Case {
        const char* what;
        int indexBgID;
        bool defaultFile;
        std::string url;
    };
    const Case cases[] = {{"the role's clip", 1, false, HomeClip()},
                          {"a row whose file is gone", 2, true, ""},
                          {"no row: the default clip", 99, true, OtherClip()},
                          {"no row and no default clip", 99, false, ""}};
    Role().firstVideoID = -1;
    for (const Case& c : cases) {
        // Removed first in each turn, so a default clip saved by an earlier case cannot leak into
        // one that expects none.
        Load().videoDic.erase(SuvexUiIndex::DEFAULT_BG_VIDEO);
        if (c.defaultFile) Load().SaveVideo(SuvexUiIndex::DEFAULT_BG_VIDEO, OtherClip());
        Role().indexBgID = c.indexBgID;
        ui->IndexCheckFirstVideo();
        ASSERT_TRUE(index->bgImg) << c.what;
        EXPECT_TRUE(Shown(index->bgImg)) << c.what;
        EXPECT_EQ(index->bgImg->sprite() ? index->bgImg->sprite()->name : "", "suvex_ui_index_bg") << c.what;
        // With no clip to play the video must also be fully transparent, or its empty image would
        // hide the still picture behind it.
        if (c.url.empty()) {
            EXPECT_FALSE(Video().IsPlaying()) << c.what;
            EXPECT_EQ(VideoAlpha(), 0) << c.what;
        } else {
            EXPECT_EQ(index->BgVideoUrl(), c.url) << c.what;
            EXPECT_TRUE(PlaysSoon()) << c.what;
            EXPECT_TRUE(FramesUntil([&] { return VideoAlpha() == 1; })) << c.what;
        }
        // The picture lies under the video, the video under the widgets.
        EXPECT_EQ(index->object()->Child(0), index->bgImg->object()) << c.what;
        EXPECT_EQ(index->object()->Child(1), Player().object()) << c.what;
    }
}

// The first start plays its clip, but a later change only loads the new one and leaves it paused.
// The clip is set to loop at once, so it is ready when something starts it.
TEST_F(SuvexUiIndexTest, ABackgroundChangeLoadsTheNewClipPausedAndKeepsItWithoutOne) {
    Role().firstVideoID = -1;
    Role().indexBgID = 1;
    ui->IndexCheckFirstVideo();
    ASSERT_TRUE(PlaysSoon());
    Role().indexBgID = 3;
    ui->IndexChangeBgVideo();
    EXPECT_EQ(index->BgVideoUrl(), OtherClip());
    EXPECT_TRUE(Video().IsLooping());
    // Lets 0.4 seconds pass in steps of 0.04 before looking, so a clip that started a few frames
    // late would be noticed.
    shell.app().RunFor(0.4, 0.04);
    EXPECT_FALSE(Video().IsPlaying());
    // No file, no row: the current background stays.
    for (int id : {2, 99}) {
        Role().indexBgID = id;
        ui->IndexChangeBgVideo();
        EXPECT_EQ(index->BgVideoUrl(), OtherClip()) << id;
    }
}

}  // namespace
