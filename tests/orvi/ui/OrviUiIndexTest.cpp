/*
 * Checks the home screen of the screen root: which background video it picks, how that video is
 * sized, what opening and closing the page sets off, and how its menus lay out buttons, light
 * badges and open pages. A test makes an IndexWorld, whose constructor sets up managers, video
 * table and pictures, and then calls Build, which hangs the packed screen under the root and
 * initialises it. The test then changes records or clicks, calls the root's update methods or runs
 * frames, and reads the widgets, the music player and the world's call log. The managers are
 * reached through Kelvaro globals that the constructor sets and the destructor resets, so two
 * IndexWorlds must not overlap in time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviDataMailDef.h"
#include "orvi/data/OrviDataSignDef.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexBottomRightMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "platform/core/Log.h"
#include "platform/media/AudioMixer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/ShellMediaKinds.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/app/TempDir.h"

namespace {

using orviuitest::OrviUiWorld;
using Page = OrviUi::UI_PAGE;
using Video = ConfigOrvi::D::OrviVideo;

// Two short looping test videos for the suite, made with ffmpeg in a folder
// of this process's own (test processes run side by side).
std::string MakeVideo(const std::string& name, const char* source) {
    // One folder serves both videos and lives until the process ends, so the paths cached by
    // VideoA and VideoB stay valid for the whole suite.
    static const testsupport::TempDir dir;
    std::string file = dir / (name + ".mp4");
    // The source name and the options join into one lavfi input, for example
    // "testsrc2=size=64x36:rate=25:duration=2", which gives 50 small frames.
    std::string cmd = std::string("ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i ") + source +
                      "=size=64x36:rate=25:duration=2 -c:v mpeg4 -pix_fmt yuv420p '" + file + "'";
    // A failing ffmpeg is reported as an empty path, not as an exception; the first test below
    // asserts that neither path is empty.
    if (std::system(cmd.c_str()) != 0) return {};
    return file;
}
const std::string& VideoA() {
    // The static makes ffmpeg run once, on first use. Later calls return the same string, so tests
    // can compare it with the screen's URL and keep references to it.
    static const std::string path = MakeVideo("bg_a", "testsrc2");
    return path;
}
const std::string& VideoB() {
    static const std::string path = MakeVideo("bg_b", "smptebars");
    return path;
}

// 99 is in no row of the table, so it plays the id that cannot be looked up, while 13 plays the id
// that has a row but no file behind it.
constexpr int kVideoA = 11, kVideoB = 12, kVideoNoFile = 13, kNoRow = 99;

// The screen root with the packed home screen under it, on a game whose
// video table has rows 11 and 12 with files, 13 without one, and whose
// base row names 12 as the default background.
class IndexWorld {
public:
    // Prepares what Build needs but does not create the home screen yet, so a test can still
    // change resources, rows or file paths in between. With withRows false the constructor fills
    // neither the video table nor the base row, though the files are still registered under their
    // names.
    explicit IndexWorld(int gameID = 2, int width = 1280, int height = 720, bool withRows = true) : world(gameID) {
        world.app.backend().SetScreenSize(width, height);
        // The mixer is a member of this object, so the destructor has to uninstall it before the
        // member goes away.
        plat::AudioMixer::Install(&mixer);
        // Runs for each world because the tests can share a process, and one of them expects a
        // lack to be logged exactly once within its own world.
        OrviUiIndex::ResetMissing();
        RegisterShellMediaKinds(plat::ComponentRegistry::Default());
        // The managers hang on an object under the world's canvas, which owns them. The raw
        // pointers kept in this class only borrow them and are good for as long as world lives.
        plat::Object* managers = world.app.canvas().AddChild("indexManagers");
        resources = managers->AddComponent<ResourcesMgr>();
        resources->load = std::make_unique<ResourcesLoad>();
        lab = managers->AddComponent<ResourcesLab>();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        resources->lab = plat::RefOf(lab);
        sound = managers->AddComponent<SoundMgr>();
        sound->Init();
        // Set before Build, so the screen finds these managers when its Init looks for videos and
        // starts the music.
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        Kelvaro::sound = plat::RefOf(sound);
        orviResources = world.orvi->object()->AddComponent<OrviResources>();
        orviResources->bgMusic = world.app.assets().AddClip("bgMusic", 3.0);
        world.orvi->resources = plat::RefOf(orviResources);

        if (withRows) {
            std::vector<Video> rows;
            for (auto [id, name] :
                 std::map<int, std::string>{{kVideoA, "bg_a"}, {kVideoB, "bg_b"}, {kVideoNoFile, "gone"}}) {
                Video v;
                v.gid = gameID;
                v.id = id;
                v.name = name;
                rows.push_back(v);
            }
            // The table links an id to a name, and SaveVideo below links the name to a path: id 11
            // gives "bg_a", which gives the file of VideoA.
            world.config().videoInfo.Data = rows;
            ConfigOrvi::D::OrviBase base;
            base.storyID = gameID;
            // The default of the selected game is row 12, so a fallback ends at VideoB unless a
            // test changes this field.
            base.bgvideo = kVideoB;
            world.config().basicInfo.Data = std::vector<ConfigOrvi::D::OrviBase>{base};
        }
        resources->load->SaveVideo("bg_a", VideoA());
        resources->load->SaveVideo("bg_b", VideoB());
        // Row 13 thus has a name and a registered path, but no file exists there. That is a
        // different failure from an id without a row, and both must lead to the default.
        resources->load->SaveVideo("gone", "/nonexistent/gone.mp4");
        for (const char* sprite : {"orvi_index_bg", "orvi_index_btn", "orvi_index_love", "orvi_index_round",
                                   "orvi_index_dot", "orvi_index_girl"})
            world.app.assets().AddTexture(sprite, 100, 100);
    }
    // The body runs before the members are destroyed, so the globals and the installed mixer are
    // let go while world and mixer still exist.
    ~IndexWorld() {
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sound.reset();
        plat::AudioMixer::Install(nullptr);
    }

    // The root with the packed home screen as its index, initialised as the
    // game does it (the home screen first, then the current page is INDEX).
    OrviUiIndex* Build(int indexBgID = kVideoA) {
        // Must be set before Init below, which picks the first video from the role's id.
        world.data().role->indexBgID = indexBgID;
        if (!world.BuildUi()) return nullptr;
        for (const char* name : {"orvi_ui_index"})
            if (!world.UseTemplate(name)) return nullptr;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_index")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        // The first sibling is drawn first, so the other pages cover the home screen, which stays
        // active beneath them.
        obj->SetAsFirstSibling();
        index = obj->GetComponent<OrviUiIndex>();
        // The root needs this reference because the tests drive the screen through root calls such
        // as IndexChangeBgVideo, OpenUi and the menu updates.
        world.ui->index = plat::RefOf(index);
        index->Init();
        // Drops the entries logged while building, so a test's log begins with its own first
        // action.
        world.calls.clear();
        return index;
    }

    MyRawImgVideoPlayer& player() { return *index->videoPlayer; }
    bool VideoPlaying() { return player().videoPlayer->IsPlaying(); }
    // A null object counts as not shown, and an active object under an inactive parent does not
    // count as shown either.
    bool Shown(plat::Object* o) { return o && o->IsActiveInTree(); }
    // Takes a reference to a component and looks at the object it sits on; an empty reference
    // gives false. A reference to a plain object goes through get() to the overload above, as the
    // powerTip checks do.
    template <class W>
    bool Shown(const plat::Ref<W>& w) {
        return w && w->object()->IsActiveInTree();
    }
    // A step of 1/25 s matches the 25 frames per second of the test videos, so one step covers one
    // video frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.app.Frame(1.0 / 25);
    }

    // Declared before world: members are destroyed in reverse order, so the mixer outlives the
    // components that world holds.
    plat::AudioMixer mixer;
    OrviUiWorld world;
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    SoundMgr* sound = nullptr;
    OrviResources* orviResources = nullptr;
    OrviUiIndex* index = nullptr;
};

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Init first tries the role's id. If the row or its file is missing, it takes the game's default
// row and stores that id in the role. With 13 the row names "gone", whose file does not exist, so
// the URL becomes that of VideoB and indexBgID changes from 13 to 12.
TEST(OrviUiIndex, OpensOnTheRolesVideoOrTheDefaultOneAndWritesTheDefaultBack) {
    // Without this check two empty paths would let the URL comparisons below pass with no video at
    // all.
    ASSERT_FALSE(VideoA().empty() || VideoB().empty()) << "ffmpeg could not make the test videos";
    struct Case {
        const char* what;
        int indexBgID;
        // Refers to the static string inside VideoA or VideoB, so nothing is copied and the
        // reference cannot dangle.
        const std::string& url;
        int afterID;
    } cases[] = {
        {"a row with its file", kVideoA, VideoA(), kVideoA},
        {"no row", kNoRow, VideoB(), kVideoB},
        {"a row whose file is missing", kVideoNoFile, VideoB(), kVideoB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, since Build may have overwritten the role's id in the
        // previous one.
        IndexWorld w;
        ASSERT_TRUE(w.Build(c.indexBgID)) << w.world.lastError;
        EXPECT_EQ(w.world.ui->uiPage, Page::INDEX);
        EXPECT_EQ(w.index->BgVideoUrl(), c.url);
        EXPECT_EQ(w.world.data().role->indexBgID, c.afterID);
        EXPECT_TRUE(w.player().videoPlayer->IsLooping());
        w.Frames(3);
        EXPECT_TRUE(w.VideoPlaying());
        // The video shows once prepared, over the still background.
        EXPECT_TRUE(w.Shown(w.player().videoImg));
        EXPECT_EQ(w.sound->bgMusic->clip(), w.orviResources->bgMusic);
        EXPECT_TRUE(w.sound->bgMusic->IsPlaying());
        // Stamina, gold and diamonds, in this order.
        using Kind = OrviUiMyInfo::MyInfoItemType;
        // Stops the test here if the count is wrong, because the next lines index the list up to
        // 2.
        ASSERT_EQ(w.index->myInfo->itemList.size(), 3u);
        EXPECT_EQ(w.index->myInfo->itemList[0]->itemType, Kind::POWER);
        EXPECT_EQ(w.index->myInfo->itemList[1]->itemType, Kind::MONEY);
        EXPECT_EQ(w.index->myInfo->itemList[2]->itemType, Kind::DIAMOND);
    }
}

// With empty tables neither id 11 nor a default can be resolved, so the URL stays empty, the video
// image stays hidden and the still picture remains visible.
TEST(OrviUiIndex, WithoutAnyVideoTheStillBackgroundShowsAndTheLackIsLoggedOnce) {
    // Created before the world so that lines logged during Build are captured too.
    plat::LogCapture log;
    IndexWorld w(2, 1280, 720, /*withRows=*/false);
    // Cleared before Build, because Init is what looks for the clip and starts it.
    w.orviResources->bgMusic = nullptr;
    ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
    w.Frames(3);
    EXPECT_EQ(w.index->BgVideoUrl(), "");
    EXPECT_FALSE(w.Shown(w.player().videoImg));
    EXPECT_TRUE(w.Shown(w.index->bgImg));
    EXPECT_FALSE(w.sound->bgMusic->IsPlaying());
    // Opening the page again logs nothing new.
    w.world.ui->OpenUi(Page::INDEX);
    // Called directly as well, so the missing video and clip are met again whatever OpenUi does
    // for a page that is already current.
    w.index->InitBgVideoAudio();
    // Counts matching lines instead of asking whether one exists, since a repeated message would
    // otherwise go unnoticed.
    auto count = [&](const char* what) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_EQ(count("no background video"), 1);
    EXPECT_EQ(count("no background music"), 1);
}

// The broken file exists, so the lookup accepts it and there is no fallback to the default row.
// The failure appears only when the player opens the file, and the image must then stay hidden.
TEST(OrviUiIndex, AVideoThatFailsToOpenLeavesTheStillBackground) {
    plat::LogCapture log;
    IndexWorld w;
    testsupport::TempDir dir;
    const std::string bad = dir / "broken.mp4";
    ASSERT_TRUE(std::ofstream(bad) << "not a video");
    // Replaces the path that the constructor registered for "bg_a"; it has to happen before Build,
    // which opens the video.
    w.resources->load->SaveVideo("bg_a", bad);
    ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
    w.Frames(5);
    EXPECT_TRUE(log.Contains("Video Error"));
    EXPECT_FALSE(w.Shown(w.player().videoImg));
    EXPECT_TRUE(w.Shown(w.index->bgImg));
}

TEST(OrviUiIndex, ChangeBgVideoSwitchesFallsBackOrKeepsTheCurrentVideo) {
    {
        SCOPED_TRACE("a row with its file leaves the role's id alone");
        IndexWorld w;
        ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
        // 42 differs from the ids in the table, so a write by IndexChangeBgVideo would show. A row
        // that is found changes the video but not the role; the role is written only on a
        // fallback.
        w.world.data().role->indexBgID = 42;
        w.world.ui->IndexChangeBgVideo(kVideoB);
        EXPECT_EQ(w.index->BgVideoUrl(), VideoB());
        EXPECT_EQ(w.world.data().role->indexBgID, 42);
        w.Frames(3);
        EXPECT_TRUE(w.VideoPlaying());
    }
    {
        SCOPED_TRACE("no row: the default, written back");
        IndexWorld w;
        ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
        w.world.ui->IndexChangeBgVideo(kNoRow);
        EXPECT_EQ(w.index->BgVideoUrl(), VideoB());
        EXPECT_EQ(w.world.data().role->indexBgID, kVideoB);
    }
    {
        SCOPED_TRACE("neither the row nor a default row: the current video plays on");
        IndexWorld w;
        ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
        w.Frames(3);
        // Now the default points to 99 as well, so both lookups fail. Neither the URL nor the
        // role's id may change then, and playback must go on.
        w.world.config().basicInfo.Data->front().bgvideo = kNoRow;
        w.world.ui->IndexChangeBgVideo(kNoRow);
        EXPECT_EQ(w.index->BgVideoUrl(), VideoA());
        w.Frames(2);
        EXPECT_TRUE(w.VideoPlaying());
        EXPECT_EQ(w.world.data().role->indexBgID, kVideoA);
    }
    {
        SCOPED_TRACE("on another page the video waits for the home page");
        IndexWorld w;
        ASSERT_TRUE(w.Build(kVideoA)) << w.world.lastError;
        // The next page opens before the home page closes, the same order the bottom buttons use.
        // IndexChangeBgVideo then finds another page current: it takes over the new URL but leaves
        // starting the video to the next OpenUi of INDEX.
        w.world.ui->OpenUi(Page::GALLERY);
        w.world.ui->CloseUi(Page::INDEX);
        w.world.ui->IndexChangeBgVideo(kVideoB);
        w.Frames(3);
        EXPECT_EQ(w.index->BgVideoUrl(), VideoB());
        EXPECT_FALSE(w.VideoPlaying());
        w.world.ui->OpenUi(Page::INDEX);
        w.Frames(3);
        EXPECT_TRUE(w.VideoPlaying());
    }
}

// 1280x720 is 16:9 and 1024x768 is 4:3, and both keep the 1280x720 image. 1280x800 (1.6) and
// 2560x1080 (about 2.37) match neither ratio, so the image takes the canvas width and a height of
// 9/16 of it; a canvas 1600 wide would give 900.
TEST(OrviUiIndex, TheVideoKeepsItsSizeOn16By9And4By3AndIsWidenedOtherwise) {
    struct Case {
        int width, height;
        bool keeps;
    } cases[] = {{1280, 720, true}, {1024, 768, true}, {1280, 800, false}, {2560, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        IndexWorld w(2, c.width, c.height);
        ASSERT_TRUE(w.Build()) << w.world.lastError;
        auto* rect = plat::RectTransform::Of(w.player().videoImg->object());
        if (c.keeps) {
            EXPECT_FLOAT_EQ(rect->width(), 1280);
            EXPECT_FLOAT_EQ(rect->height(), 720);
        } else {
            // Read from the canvas and not from the case, because canvas units can differ from
            // screen pixels.
            float canvasW = plat::RectTransform::Of(&w.world.app.canvas())->width();
            EXPECT_FLOAT_EQ(rect->width(), canvasW);
            EXPECT_FLOAT_EQ(rect->height(), canvasW * 9 / 16);
        }
    }
}

// Compares the whole close sequence, so a pop-up that is added, dropped or moved fails the test.
// OrviUiBindInfo has no entry in the list: closing the home page must leave the account binding
// open.
TEST(OrviUiIndex, OpenAndCloseRunThePopUpsAndTheVideoButLeaveTheAccountBinding) {
    IndexWorld w;
    ASSERT_TRUE(w.Build()) << w.world.lastError;
    w.Frames(3);
    w.world.ui->CloseUi(Page::INDEX);
    // The effects are cleared before the first pop-up is touched, which is why the front entry is
    // checked apart from the rest.
    EXPECT_EQ(w.world.calls.front(), "OrviUiEffect.Clear");
    std::vector<std::string> closes(w.world.calls.begin() + 1, w.world.calls.end());
    EXPECT_EQ(closes, (std::vector<std::string>{"OrviUiSign.Clear", "OrviUiSign.Close", "OrviUiActivity.Clear",
                                                "OrviUiActivity.Close", "OrviUiExchange.Close", "OrviUiRank.Close",
                                                "OrviUiGameSet.Close", "OrviUiGift.Close", "OrviUiInvitation.Close",
                                                "OrviUiMoonCard.Close", "OrviUiRoleInfo.Close"}));
    EXPECT_FALSE(w.VideoPlaying());
    // The home page stays shown under the next page.
    EXPECT_TRUE(w.index->object()->IsActiveInTree());
    // Stopped by hand so that the music check further down proves that opening the page starts it
    // again.
    w.sound->StopBgMusic();
    w.world.calls.clear();
    w.world.ui->OpenUi(Page::INDEX);
    EXPECT_TRUE(Has(w.world.calls, "OrviUiMoonCard.Close"));
    w.Frames(2);
    EXPECT_TRUE(w.VideoPlaying());
    EXPECT_TRUE(w.sound->bgMusic->IsPlaying());
    // CloseAll closes the home screen's pop-ups too.
    w.world.calls.clear();
    w.world.ui->CloseAll();
    EXPECT_TRUE(Has(w.world.calls, "OrviUiRoleInfo.Close"));
    EXPECT_FALSE(Has(w.world.calls, "OrviUiIndex.Close"));
}

// The shown buttons of a menu in their x (bottom) or y (left) order.
std::vector<std::string> ShownIn(plat::Object* menu, const std::vector<std::string>& names) {
    // The result follows the order of names, not the order on screen. Callers either sort both
    // sides or pass the names in the order they expect. Only direct children of the menu are
    // searched.
    std::vector<std::string> out;
    for (const std::string& n : names)
        for (const auto& child : menu->children())
            if (child->name() == n && child->IsActiveInTree()) out.push_back(n);
    return out;
}

// Game 2 and game 1 each have their own button lists, and game 3 has none, so both its row and its
// column must come out empty. Which buttons show and where they stand are checked separately.
TEST(OrviUiIndexMenus, ButtonsAreChosenAndLaidOutByTheSelectedGame) {
    const std::vector<std::string> bottomNames = {"companyBtn", "barrierBtn", "luckDrawBtn", "messageBtn",
                                                  "galleryBtn", "bagBtn",     "shopBtn",     "mailBtn",
                                                  "dailyBtn",   "wardrobeBtn"};
    struct Case {
        int gameID;
        std::vector<std::string> bottom;
        std::vector<std::string> left;
    } cases[] = {
        {2,
         {"companyBtn", "barrierBtn", "luckDrawBtn", "messageBtn", "galleryBtn", "bagBtn", "shopBtn", "mailBtn"},
         {"signBtn", "activityBtn", "rankBtn"}},
        {1,
         {"dailyBtn", "messageBtn", "galleryBtn", "bagBtn", "shopBtn", "wardrobeBtn", "mailBtn"},
         {"signBtn", "activityBtn"}},
        {3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.gameID));
        IndexWorld w(c.gameID);
        ASSERT_TRUE(w.Build()) << w.world.lastError;
        OrviUiIndexBottomMenu& bottom = *w.index->bottomMenu;
        OrviUiIndexLeftMenu& left = *w.index->leftMenu;
        std::vector<std::string> shown = ShownIn(bottom.object(), bottomNames);
        // Both sides are sorted because bottomNames is not in the layout order of every game; for
        // game 1 the row starts with dailyBtn, which stands near the end there. The position loop
        // below checks the real order.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.bottom;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        // In list order from the start position, each step half a width + 50.
        float x = OrviUiIndexBottomMenu::BTN_START_POS.x;
        for (const std::string& n : c.bottom) {
            auto* rect = plat::RectTransform::Of(bottom.object()->Find(n));
            EXPECT_FLOAT_EQ(rect->localPosition().x, x) << n;
            EXPECT_FLOAT_EQ(rect->localPosition().y, OrviUiIndexBottomMenu::BTN_START_POS.y) << n;
            // The step uses the width of the button just placed, so a button's position depends on
            // all the buttons before it.
            x += rect->width() / 2 + OrviUiIndexBottomMenu::BTN_SPACE_X;
        }
        EXPECT_EQ(ShownIn(left.object(), {"signBtn", "activityBtn", "rankBtn"}), c.left);
        // The column runs downwards, so y shrinks with each button by half its height plus the
        // spacing, while x stays at the start value.
        float y = OrviUiIndexLeftMenu::BTN_START_POS.y;
        for (const std::string& n : c.left) {
            auto* rect = plat::RectTransform::Of(left.object()->Find(n));
            EXPECT_FLOAT_EQ(rect->localPosition().x, OrviUiIndexLeftMenu::BTN_START_POS.x) << n;
            EXPECT_FLOAT_EQ(rect->localPosition().y, y) << n;
            y -= rect->height() / 2 + OrviUiIndexLeftMenu::BTN_SPACE_Y;
        }
        // The story and binding buttons keep the template's place and show.
        EXPECT_TRUE(w.Shown(bottom.loveBtn));
        EXPECT_TRUE(w.Shown(left.bindBtn));
        EXPECT_FALSE(w.Shown(bottom.messageBtnTip));
        EXPECT_EQ(bottom.galleryBtnText->text(), "畫廊");
        EXPECT_EQ(bottom.luckDrawBtnText->text(), "招聘");
        // The invitation button stays hidden because nothing has set the unlock flag; the badge
        // test below shows that 1 reveals it.
        EXPECT_FALSE(w.Shown(w.index->topMenu->invitationBtn));
        EXPECT_EQ(w.index->bottomRightMenu->dayText->text(), "");
    }
}

// With widths 160 and 40 the positions are -362, then -362 + 80 + 50 = -232, then -232 + 20 + 50 =
// -162. Equal widths could not tell whether a step uses the width of the button before or after
// the gap.
TEST(OrviUiIndexMenus, ButtonsOfDifferentWidthsStepByTheirOwnHalfWidth) {
    IndexWorld w;
    ASSERT_TRUE(w.Build()) << w.world.lastError;
    OrviUiIndexBottomMenu& bottom = *w.index->bottomMenu;
    plat::RectTransform::Of(bottom.companyBtn->object())->SetWidth(160);
    plat::RectTransform::Of(bottom.barrierBtn->object())->SetWidth(40);
    // The widths were changed after Build had laid out the row, so the layout has to be run again
    // by hand.
    bottom.InitBtn({bottom.companyBtn.get(), bottom.barrierBtn.get(), bottom.luckDrawBtn.get()});
    auto x = [](const plat::Ref<plat::Button>& b) { return plat::RectTransform::Of(b->object())->localPosition().x; };
    EXPECT_FLOAT_EQ(x(bottom.companyBtn), -362);
    EXPECT_FLOAT_EQ(x(bottom.barrierBtn), -362 + 80 + 50);
    EXPECT_FLOAT_EQ(x(bottom.luckDrawBtn), -362 + 80 + 50 + 20 + 50);
}

// Changing a record alone is not relied on to move a badge: each change is followed by a root
// update, which must be able to switch the badge off as well as on.
TEST(OrviUiIndexMenus, BadgesFollowTheRecordsOnEveryRefresh) {
    IndexWorld w;
    ASSERT_TRUE(w.Build()) << w.world.lastError;
    OrviUiIndexBottomMenu& bottom = *w.index->bottomMenu;
    OrviDataMessage& message = *w.world.data().message;
    struct Case {
        // State 0 in either kind of record lights the badge: {1, 0} lights it through the second
        // kind alone, while {1, 1} and no records at all leave it dark.
        int phone, weiXin;  // -1: no record
        bool badge;
    } cases[] = {{0, -1, true}, {-1, 0, true}, {0, 0, true}, {1, 1, false}, {1, 0, true}, {-1, -1, false}};
    for (const Case& c : cases) {
        // Removes the records of the previous case, which could otherwise keep the badge lit.
        message.Clear();
        if (c.phone >= 0) message.AddPhone(7, 1, 1, c.phone);
        if (c.weiXin >= 0) {
            message.AddWeiXin(7, 1, 1, 0);
            // AddPhone takes the tested state directly, whereas here the record is added first and
            // the state is set by a second call.
            message.SaveWeiXinState(7, 1, 1, c.weiXin);
        }
        w.world.ui->IndexBottomMenuUpdateUi();
        EXPECT_EQ(w.Shown(bottom.messageBtnTip), c.badge) << c.phone << c.weiXin;
    }

    OrviDataMailItem mail;
    mail.state = OrviDataMailDef::STATE_NEW;
    w.world.data().mail->itemList = {mail};
    w.world.ui->IndexBottomMenuUpdateUi();
    EXPECT_TRUE(w.Shown(bottom.mailBtnTip));
    w.world.data().mail->itemList.front().state = OrviDataMailDef::STATE_READ;
    w.world.ui->IndexBottomMenuUpdateUi();
    EXPECT_FALSE(w.Shown(bottom.mailBtnTip));

    OrviUiIndexLeftMenu& left = *w.index->leftMenu;
    w.world.data().sign->SaveSign(3, OrviDataSignDef::TYPE_NOT_SIGN);
    w.world.ui->IndexLeftMenuUpdateUi();
    EXPECT_TRUE(w.Shown(left.signBtnTipImg));
    EXPECT_FALSE(w.Shown(left.activityBtnTipImg));
    EXPECT_FALSE(w.Shown(left.rankBtnTipImg));
    // Saving again under the same first argument with another type must put the badge out, so only
    // TYPE_NOT_SIGN lights it in this check.
    w.world.data().sign->SaveSign(3, OrviDataSignDef::TYPE_NOT_SIGN + 1);
    w.world.ui->IndexLeftMenuUpdateUi();
    EXPECT_FALSE(w.Shown(left.signBtnTipImg));

    OrviUiIndexTopMenu& top = *w.index->topMenu;
    w.world.data().invitation->unlock = 1;
    w.world.ui->IndexTopMenuUpdateUi();
    EXPECT_TRUE(w.Shown(top.invitationBtn));
    w.world.data().invitation->unlock = 0;
    // Goes through a different root call than the unlock above, to show that a role update
    // refreshes the top menu too.
    w.world.ui->UpdateRoleInfo();
    EXPECT_FALSE(w.Shown(top.invitationBtn));
}

// A click opens the target page, which becomes current, and only then closes the home page.
// Opening the messages or the chapters also stops the home music; the other pages let it play on.
TEST(OrviUiIndexMenus, BottomButtonsOpenTheirPageThenCloseTheHomePage) {
    struct Case {
        const char* btn;
        Page page;
        const char* opened;
        bool stopsMusic;
    } cases[] = {
        {"loveBtn", Page::STROY_LINE, "OrviUiStroyLine.Open", false},
        {"galleryBtn", Page::GALLERY, "OrviUiGallery.Open", false},
        {"messageBtn", Page::MESSAGE, "OrviUiMessage.Open", true},
        {"barrierBtn", Page::CHAPTER, "OrviUiChapter.Open", true},
        {"companyBtn", Page::COMPANY, "OrviUiCompany.Open", false},
        {"mailBtn", Page::MAIL, "OrviUiMail.Open", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.btn);
        IndexWorld w;
        ASSERT_TRUE(w.Build()) << w.world.lastError;
        w.Frames(2);
        ASSERT_EQ(w.world.app.Click(std::string("bottomMenu/") + c.btn), plat::Input::Result::Clicked);
        EXPECT_EQ(w.world.ui->uiPage, c.page);
        auto opened = std::find(w.world.calls.begin(), w.world.calls.end(), c.opened);
        // OrviUiSign.Close is among the first entries that closing the home page logs, so its
        // place in the log marks when that happened.
        auto closed = std::find(w.world.calls.begin(), w.world.calls.end(), "OrviUiSign.Close");
        ASSERT_NE(opened, w.world.calls.end());
        EXPECT_LT(opened, closed) << "the page opens before the home page closes";
        w.Frames(1);
        EXPECT_FALSE(w.VideoPlaying());
        EXPECT_EQ(w.sound->bgMusic->IsPlaying(), !c.stopsMusic);
    }
}

// These buttons open over the home page, so INDEX stays current. Comparing the whole log with a
// single entry also rules out that the click closed or opened anything else.
TEST(OrviUiIndexMenus, LeftAndTopButtonsOpenHomePopUpsAndPowerTogglesItsTip) {
    IndexWorld w;
    ASSERT_TRUE(w.Build()) << w.world.lastError;
    // The invitation button is hidden until unlocked, and a hidden button could not take the click
    // below.
    w.world.data().invitation->unlock = 1;
    w.world.ui->IndexTopMenuUpdateUi();
    for (auto [btn, call] : std::map<std::string, std::string>{{"signBtn", "OrviUiSign.Open"},
                                                               {"activityBtn", "OrviUiActivity.Open"},
                                                               {"rankBtn", "OrviUiRank.Open"},
                                                               {"bindBtn", "OrviUiBindInfo.Open"},
                                                               {"setBtn", "OrviUiGameSet.Open"},
                                                               {"giftBtn", "OrviUiGift.Open"},
                                                               {"moonCardBtn", "OrviUiMoonCard.Open"},
                                                               {"invitationBtn", "OrviUiInvitation.Open"}}) {
        w.world.calls.clear();
        ASSERT_EQ(w.world.app.Click(btn), plat::Input::Result::Clicked) << btn;
        EXPECT_EQ(w.world.calls, std::vector<std::string>{call});
        EXPECT_EQ(w.world.ui->uiPage, Page::INDEX);
    }
    OrviUiIndexTopMenu& top = *w.index->topMenu;
    EXPECT_FALSE(w.Shown(top.powerTip.get()));
    w.world.app.Click("powerBtn");
    EXPECT_TRUE(w.Shown(top.powerTip.get()));
    w.world.app.Click("powerBtn");
    EXPECT_FALSE(w.Shown(top.powerTip.get()));
    // Opens the tip once more, so that Clear has something to hide.
    w.world.app.Click("powerBtn");
    top.Clear();
    EXPECT_FALSE(w.Shown(top.powerTip.get()));
}

}  // namespace
