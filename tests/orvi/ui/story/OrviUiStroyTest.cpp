/*
 * Plays short made-up stories on the page and checks what a step shows, how text is typed, how
 * choices are laid out and where they lead. A test edits steps made by Line, passes them to Start,
 * and then reads the page at once or after Run has moved the clock. Each test gets a fresh stage,
 * but the cases of a table share one, so Start also has to wipe what the case before left behind.
 * The last test covers two ways a start can fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/orvi/ui/story/OrviUiStroyStage.h"

namespace {

using storytest::Choice;
using storytest::Line;
using storytest::Step;
using storytest::StoryStage;

class OrviUiStroyPlayer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.stroy) << stage.error; }
    StoryStage stage;
};

// Looks at the whole tree, so an object under a hidden parent counts as hidden, and so does a null
// component.
bool Shown(plat::Component* c) { return c && c->object()->IsActiveInTree(); }

TEST_F(OrviUiStroyPlayer, EachStepIsShownByItsRows) {
    struct Case {
        const char* what;
        std::function<void(Step&)> edit;
        std::function<void(StoryStage&)> check;
    };
    const Case cases[] = {
        {"a colour tag colours the text and is not typed",
         [](Step& s) {
             s.text = "<color=#ff0000>紅字</color>";
             s.textmask = false;
         },
         [](StoryStage& st) {
             // The whole text is there without a frame having run: this text is set at once, not
             // typed.
             EXPECT_EQ(st.Shown(), "紅字");
             EXPECT_EQ(st.plot->contentText->color(), plat::Color(1, 0, 0, 1));
             EXPECT_FALSE(Shown(st.plot->contentBg.get()));
             EXPECT_FALSE(st.plot->isPrintContent);
         }},
        {"no text offset hides the text", [](Step& s) { s.textoffset = ""; },
         [](StoryStage& st) { EXPECT_FALSE(Shown(st.plot->contentText.get())); }},
        {"the text goes to its offset; alignment 2 is right",
         [](Step& s) {
             s.textoffset = "12,-300";
             s.textalignment = 2;
         },
         [](StoryStage& st) {
             EXPECT_EQ(plat::RectTransform::Of(st.plot->contentText->object())->localPosition(),
                       (plat::Vec3{12, -300, 0}));
             EXPECT_EQ(st.plot->contentText->alignment(), plat::TextAlign::MiddleRight);
         }},
        {"the heroine's side takes the female box", [](Step& s) { s.textpos = 1; },
         [](StoryStage& st) {
             EXPECT_TRUE(Shown(st.plot->contentBg.get()));
             EXPECT_EQ(st.plot->contentBg->sprite(), st.plot->contentBgFemaleSprite);
         }},
        {"the name needs its position, loses its tag and takes its colour",
         [](Step& s) {
             // The tag says green and the colour column says blue; the expected (0, 0, 1) shows
             // that the column wins and the tag is only cut out.
             s.name = "<color=#00ff00>小夏</color>";
             s.namepos = "-300,-120";
             s.namecolor = "0000FF";
         },
         [](StoryStage& st) {
             EXPECT_TRUE(Shown(st.plot->nameText.get()));
             EXPECT_EQ(st.plot->nameText->text(), "小夏");
             EXPECT_EQ(st.plot->nameText->color(), plat::Color(0, 0, 1, 1));
             EXPECT_EQ(plat::RectTransform::Of(st.plot->nameBg->object())->localPosition(),
                       (plat::Vec3{-300, -120, 0}));
         }},
        {"a name without a position is hidden", [](Step& s) { s.name = "小夏"; },
         [](StoryStage& st) { EXPECT_FALSE(Shown(st.plot->nameText.get())); }},
        {"faces: in order, a missing one skipped, a masked one grey",
         [](Step& s) {
             // Three entries give two pictures: face_missing has no bundle, so the masked face is
             // entry 1 of the list. Its position "5" is not a pair of numbers and falls back to
             // (0, 0).
             s.face = {{"face_xia", "-200,10", false}, {"face_missing", "", false}, {"face_xia", "5", true}};
         },
         [](StoryStage& st) {
             ASSERT_EQ(st.plot->faceImgList.size(), 2u);
             auto* a = st.plot->faceImgList[0].get();
             auto* b = st.plot->faceImgList[1].get();
             EXPECT_EQ(plat::RectTransform::Of(a->object())->localPosition(), (plat::Vec3{-200, 10, 0}));
             EXPECT_EQ(plat::RectTransform::Of(b->object())->localPosition(), (plat::Vec3{0, 0, 0}));
             EXPECT_EQ(plat::RectTransform::Of(b->object())->size(), (plat::Vec2{96, 128}));
             EXPECT_EQ(b->color(), plat::Color(0.5f, 0.5f, 0.5f, 1));
             EXPECT_EQ(a->color(), plat::Color::White());
         }},
        {"the background at its native size", [](Step& s) { s.bg = "bg_room"; },
         [](StoryStage& st) {
             EXPECT_TRUE(Shown(st.plot->bgImg.get()));
             EXPECT_EQ(plat::RectTransform::Of(st.plot->bgImg->object())->size(), (plat::Vec2{320, 180}));
         }},
        {"music and voice from their bundles",
         [](Step& s) {
             s.bgm = "bgm_soft";
             s.voice = "voice_xia_1";
             s.voicedelay = 0.5f;
         },
         [](StoryStage& st) {
             EXPECT_TRUE(st.plot->bgAudio.IsSameAudio("bgm_soft"));
             EXPECT_TRUE(st.plot->voiceAudio.IsSameAudio("voice_xia_1"));
             // The delay is held in samples, 44100 to the second: 0.5 s gives 22050.
             EXPECT_EQ(st.plot->voiceAudio.delay, 22050u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh step keeps one edit from leaking into the next. The page itself is reused: the
        // name shown at (-300, -120) has to be gone again when the next case gives no position.
        Step s = Line(1, -1, "早安");
        c.edit(s);
        stage.Start({s});
        ASSERT_EQ(stage.StepID(), 1);
        c.check(stage);
    }
}

TEST_F(OrviUiStroyPlayer, AnAlignmentOutsideTheThreeKeepsThePreviousOne) {
    Step a = Line(1, 2), b = Line(2, -1);
    a.textalignment = 1;
    b.textalignment = 7;
    stage.Start({a, b});
    EXPECT_EQ(stage.plot->contentText->alignment(), plat::TextAlign::MiddleLeft);
    // One character is typed after 0.1 s, so by 0.2 s the typing is over and the tap advances;
    // earlier it would only complete the line.
    stage.Run(0.2);
    stage.plot->BgClick();
    ASSERT_EQ(stage.StepID(), 2);
    EXPECT_EQ(stage.plot->contentText->alignment(), plat::TextAlign::MiddleLeft);
}

TEST_F(OrviUiStroyPlayer, TheTextIsTypedOneCharacterAnIntervalAndTapsCompleteThenAdvance) {
    // Moves the clock off its starting point, so the first interval has to count from Start.
    stage.Run(0.05);
    stage.Start({Line(1, 2, "早安你好"), Line(2, -1, "好")});
    EXPECT_EQ(stage.Shown(), "");
    EXPECT_TRUE(stage.plot->isPrintContent);
    stage.Run(0.05);
    EXPECT_EQ(stage.Shown(), "") << "nothing before one interval";
    // 4 more frames make 7, about 0.117 s: past the first interval of 0.1 s and short of the
    // second.
    stage.Run(0.067);
    EXPECT_EQ(stage.Shown(), "早");
    stage.Run(0.1);
    EXPECT_EQ(stage.Shown(), "早安");
    // A tap while typing shows the whole line and keeps the step.
    stage.world.app.Click("bgBtn");
    EXPECT_EQ(stage.Shown(), "早安你好");
    EXPECT_FALSE(stage.plot->isPrintContent);
    EXPECT_EQ(stage.StepID(), 1);
    stage.Run(0.5);
    EXPECT_EQ(stage.Shown(), "早安你好");
    // The next tap advances; a one-character line ends its typing at once.
    stage.world.app.Click("bgBtn");
    EXPECT_EQ(stage.StepID(), 2);
    EXPECT_EQ(stage.Shown(), "");
    stage.Run(0.12);
    EXPECT_EQ(stage.Shown(), "好");
    EXPECT_FALSE(stage.plot->isPrintContent);
    EXPECT_EQ(stage.stroy->dialogueIDList, (std::vector<int>{1, 2}));
}

TEST_F(OrviUiStroyPlayer, StartingTakesTheRolesValuesAndCollectsEachMediaNameOnce) {
    stage.world.data().role->heart = 6;
    Step a = Line(1, 2), b = Line(2, -1);
    // No video named "cut" was added to the cache; its name is collected all the same.
    a.video = b.video = "cut";
    a.bg = "bg_room";
    a.face = {{"face_xia", "", false}};
    b.face = {{"face_xia", "", false}};
    a.bgm = b.bgm = "bgm_soft";
    b.voice = "voice_xia_1";
    stage.Start({a, b});
    EXPECT_EQ(stage.copy().heart, 6);
    EXPECT_EQ(stage.stroy->check->videoList, (std::vector<std::string>{"cut"}));
    // Music and voice share one list, in the order met: the second bgm_soft is dropped and
    // voice_xia_1 follows.
    EXPECT_EQ(stage.stroy->check->audioList, (std::vector<std::string>{"bgm_soft", "voice_xia_1"}));
    EXPECT_EQ(stage.stroy->check->pictureList, (std::vector<std::string>{"bg_room", "face_xia"}));
}

TEST_F(OrviUiStroyPlayer, AStoryWithoutStepsShowsNothing) {
    // The page was never opened on this fresh stage, so it must stay closed and hold no steps.
    stage.Start({});
    EXPECT_FALSE(stage.stroy->IsOpen());
    EXPECT_FALSE(stage.stroy->stroyData);
}

// The choice list: a column in a portrait scene, a turned row in a
// landscape one (buttons 76 high).
TEST_F(OrviUiStroyPlayer, ChoicesAreLaidOutByTheEventsSceneType) {
    struct Case {
        int scene;
        int choices;
        std::vector<plat::Vec3> at;
        float turn;
    };
    // The first button lies half the total height from the centre and the others follow 76 apart.
    // Three buttons: 3 * 76 / 2 = 114, then 38 and -38. Two in landscape run along x instead: -76,
    // then 0.
    const Case cases[] = {
        {1, 3, {{0, 114, 0}, {0, 38, 0}, {0, -38, 0}}, 0},
        {2, 2, {{-76, 0, 0}, {0, 0, 0}}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The scene has to be in the table when Start lays out the buttons.
        stage.SetSceneType(c.scene);
        Step s = Line(1, -1);
        for (int k = 0; k < c.choices; ++k) s.textselect.push_back(Choice(10 + k, "選" + std::to_string(k)));
        stage.Start({s});
        auto buttons = stage.Buttons();
        ASSERT_EQ(buttons.size(), c.at.size());
        EXPECT_TRUE(stage.ChoicesShown());
        // Background taps are off while choices are offered, so a tap cannot skip the choice.
        EXPECT_FALSE(stage.plot->isCanClickBg);
        for (size_t k = 0; k < buttons.size(); ++k) {
            auto* rect = plat::RectTransform::Of(buttons[k]->object());
            EXPECT_EQ(rect->localPosition(), c.at[k]) << k;
            EXPECT_EQ(rect->localEulerAngles().z, c.turn);
            EXPECT_EQ(buttons[k]->contentText->text(), "選" + std::to_string(k));
        }
    }
}

TEST_F(OrviUiStroyPlayer, APressedChoiceDarkensAndComesBack) {
    Step s = Line(1, -1);
    s.textselect = {Choice(10, "a")};
    stage.Start({s});
    auto* b = stage.Buttons().at(0);
    // Taken before the press, as the sprite the button has to come back to.
    const auto up = b->btnImg->sprite();
    b->OnPointerDown();
    EXPECT_EQ(b->btnImg->sprite(), b->downSprite);
    EXPECT_EQ(b->contentText->color(), plat::Color::FromBytes(255, 229, 229));
    b->OnPointerUp();
    EXPECT_EQ(b->btnImg->sprite(), up);
    EXPECT_EQ(b->contentText->color(), b->contentTextNormalColor);
}

// A choice runs its script on the plot copy, posts the changes, and goes to
// the step carrying its id or else to the choosing step's next id; a faulty
// script changes nothing and the story goes on.
TEST_F(OrviUiStroyPlayer, AChoiceRunsItsScriptAndBranches) {
    struct Case {
        const char* what;
        std::string result;
        int choiceID;
        int heart, gCharm;
        // Number of changes posted, one for each value the script altered.
        size_t changes;
        int stepAfter;
        std::vector<int> visited;
    };
    // From heart 5 and gCharm 4 the first script gives 8 and 3, two changes, and id 20 names a
    // step. Id 21 names none, so the story goes to next id 3, yet 21 still enters the visited
    // list.
    const Case cases[] = {
        {"to the step of its id", "{heart=heart+3;gCharm=gCharm-1}", 20, 8, 3, 2, 20, {1, 20}},
        {"no step of its id: the next id", "{heart=heart+1}", 21, 6, 4, 1, 3, {1, 21, 3}},
        {"an empty script", "", 20, 5, 4, 0, 20, {1, 20}},
        {"a faulty script after a good statement", "{heart=heart+9;gCharm=(}", 20, 5, 4, 0, 20, {1, 20}},
        {"not a script at all", "heart+", 21, 5, 4, 0, 3, {1, 21, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.world.data().role->heart = 5;
        stage.world.data().role->gCharm = 4;
        // The queue outlives a case; without this the count below would include earlier changes.
        stage.ui->tip->roleInfoChangeTip->Clear();
        Step s = Line(1, 3);
        // The first choice has no script and an id without a step, so acting on the wrong button
        // would show in the visited list.
        s.textselect = {Choice(99, "a"), Choice(c.choiceID, "b", c.result)};
        stage.Start({s, Line(20, -1), Line(3, -1)});
        stage.Buttons().at(1)->BtnClick();
        // For the script ending in gCharm=( the good first statement alone would give 14; 5 shows
        // that none of it was kept.
        EXPECT_EQ(stage.copy().heart, c.heart);
        EXPECT_EQ(stage.copy().gCharm, c.gCharm);
        EXPECT_EQ(stage.QueuedChanges(), c.changes);
        EXPECT_EQ(stage.StepID(), c.stepAfter);
        EXPECT_EQ(stage.stroy->dialogueIDList, c.visited);
        EXPECT_FALSE(stage.ChoicesShown());
    }
    EXPECT_EQ(stage.world.data().role->heart, 5) << "the role is not touched while the story runs";
}

}  // namespace

namespace {

// A start the server refused, or media that could not be fetched: a tip,
// and the player stays where it was.
TEST_F(OrviUiStroyPlayer, AFailedStartShowsItsTipAndPlaysNothing) {
    stage.ui->StroyStartStroyFail(-2);
    EXPECT_EQ(stage.world.app.TextOf("tipText"), "事件進行失敗：事件已进行");
    EXPECT_FALSE(stage.stroy->IsOpen());

    stage.world.data().role->favor = 4;
    // Written straight into the table, since Start would go on to play the story.
    stage.world.config().storyInfo[{2, "900"}].Data = std::vector<Step>{Line(1, -1)};
    // Set to a known page, so a failed start that switches pages is noticed.
    stage.ui->uiPage = OrviUi::UI_PAGE::STROY_LINE;
    // The steps and the scratch copy as the start leaves them before the
    // download, then the download's failure.
    stage.stroy->stroyData = stage.world.config().GetStroyInfo("900");
    stage.copy().Copy();
    stage.stroy->CheckResFail();
    EXPECT_EQ(stage.world.app.TextOf("tipText"), "剧情资源下载失败");
    // The copy had taken the role's 4, so 0 means the failure emptied it.
    EXPECT_EQ(stage.copy().favor, 0);
    EXPECT_FALSE(stage.stroy->IsOpen());
    EXPECT_EQ(stage.ui->uiPage, OrviUi::UI_PAGE::STROY_LINE);
}

}  // namespace
