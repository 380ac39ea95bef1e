// How a story ends: the finish request over a real connection, once, with
// the visited step and choice ids in order, whatever the steps or the taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/core/CommandOrvi.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "tests/orvi/ui/story/OrviUiStroyStage.h"

namespace {

using storytest::Choice;
using storytest::GameConnection;
using storytest::Line;
using storytest::Step;
using storytest::StoryStage;

class OrviUiStroyEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.stroy) << stage.error;
        ASSERT_TRUE(game.Open());
    }
    // Taps through every still step until the story is over (or a step
    // wants something else than a tap).
    void TapThrough(int maxTaps = 20) {
        // The cap of 20 rounds ends the loop even if the story never closes, so callers check
        // IsOpen() afterwards. Two clicks move a still step on: in the video case below, two
        // clicks on step 1 lead to step 2.
        for (int i = 0; i < maxTaps && stage.stroy->IsOpen(); ++i) {
            stage.world.app.Click("bgBtn");
            stage.world.app.Click("bgBtn");
            stage.Run(1.0 / 60);
        }
    }
    // Declared before the connection, so the connection is destroyed first, while the stage still
    // exists.
    StoryStage stage;
    GameConnection game;
};

TEST_F(OrviUiStroyEnd, TheLastStepSendsTheVisitedIdsAndGoesBackToTheStoryLine) {
    Step s = Line(1, 3);
    // Choice 11 has the same id as a step. Picking it leads to that step, whose next is 3, and the
    // id is listed once: 1, 11, 3. Choice 10 is not taken and must not appear.
    s.textselect = {Choice(10, "a"), Choice(11, "b", "{talent=talent+2}")};
    stage.Start({s, Line(11, 3), Line(3, -1)});
    ASSERT_TRUE(stage.stroy->IsOpen());
    stage.Buttons().at(1)->BtnClick();
    TapThrough();
    EXPECT_FALSE(stage.stroy->IsOpen());
    EXPECT_EQ(stage.ui->uiPage, OrviUi::UI_PAGE::STROY_LINE);
    auto sent = game.Finishes(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].schemeid, 900);
    EXPECT_EQ(sent[0].selectlist, (std::vector<int32_t>{1, 11, 3}));
    EXPECT_EQ(stage.copy().talent, 0) << "the scratch copy is dropped at the end";
}

// Steps that would keep the player for ever end the story with the finish
// request instead.
TEST_F(OrviUiStroyEnd, BrokenStepsEndTheStoryRatherThanHang) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int32_t> visited;
    };
    // Each media name on this step points at nothing, so the step has its text alone to go on
    // with.
    Step video = Line(2, 3, "影片不見了");
    video.video = "no_such_video";
    video.bg = "no_such_bg";
    video.voice = "no_such_voice";
    video.face = {{"no_such_face", "", false}};
    // Copied after the missing names are set, so it has the same missing media, plus an end frame
    // and two choices.
    Step videoChoice = video;
    videoChoice.nextid = 3;
    videoChoice.endframe = 40;
    videoChoice.textselect = {Choice(30, "a"), Choice(31, "b")};
    // The visited list holds each step once, even in a loop: with 1 naming 2 and 2 naming 1, the
    // story ends when it would return to 1, giving 1, 2. With 2 naming 55, it ends there with 1, 2
    // as well.
    const Case cases[] = {
        {"a next id naming no step", {Line(1, 2), Line(2, 55)}, {1, 2}},
        {"two steps naming each other", {Line(1, 2), Line(2, 1)}, {1, 2}},
        {"a step naming itself", {Line(1, 1)}, {1}},
        {"missing media: the text shows and a tap goes on", {Line(1, 2), video, Line(3, -1)}, {1, 2, 3}},
    };
    // The server keeps the requests of earlier cases, so each case expects exactly one more than
    // before: 1 after the first case, 2 after the second, and so on. A story that sent twice would
    // break the count.
    size_t sentBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.Start(c.steps);
        TapThrough();
        EXPECT_FALSE(stage.stroy->IsOpen());
        auto sent = game.Finishes(sentBefore + 1);
        ASSERT_EQ(sent.size(), sentBefore + 1);
        EXPECT_EQ(sent.back().selectlist, c.visited);
        sentBefore = sent.size();
        // The server's answer ends the finish's wait (this server only records).
        NetService::Awaited.Answer(QuonGameProtocolClient::CS_PlayerFinishScheme::PROTOCOL);
    }
    // A video step with choices whose file is missing offers them at once.
    stage.Start({Line(1, 2), videoChoice, Line(3, -1)});
    stage.world.app.Click("bgBtn");
    stage.world.app.Click("bgBtn");
    ASSERT_EQ(stage.StepID(), 2);
    // The text is still empty on arrival; after a second of frames the text and the choices are
    // both there, and the video player is inactive.
    EXPECT_EQ(stage.Shown(), "");
    stage.Run(1);
    EXPECT_EQ(stage.Shown(), "影片不見了");
    EXPECT_TRUE(stage.ChoicesShown());
    EXPECT_FALSE(stage.plot->videoPlayer->object()->activeSelf());
    // No step has the id 30, so the choice is listed by itself and the story goes on to step 3.
    stage.Buttons().at(0)->BtnClick();
    TapThrough();
    auto sent = game.Finishes(sentBefore + 1);
    ASSERT_EQ(sent.size(), sentBefore + 1);
    EXPECT_EQ(sent.back().selectlist, (std::vector<int32_t>{1, 2, 30, 3}));
}

TEST_F(OrviUiStroyEnd, ATapStormSendsTheFinishOnceAndSkipsNothing) {
    Step choose = Line(2, 3);
    choose.textselect = {Choice(20, "a"), Choice(21, "b")};
    stage.Start({Line(1, 2, "第一句話"), choose, Line(3, -1, "最後")});
    // FinishBtnClick leaves with what has been visited so far. For the list to be 1, 2, 20, 3, the
    // five taps and the choice of the first round must already have reached step 3 before the
    // button is pressed. The later rounds hit a closed story and must send nothing more.
    for (int i = 0; i < 40; ++i) {
        for (int k = 0; k < 5; ++k) stage.world.app.Click("bgBtn");
        // Both choices pressed in one frame: only the first counts.
        for (auto* b : stage.Buttons())
            if (b) b->BtnClick();
        stage.stroy->FinishBtnClick();
        stage.Run(1.0 / 60);
    }
    EXPECT_FALSE(stage.stroy->IsOpen());
    auto sent = game.Finishes(1);
    // Runs a little longer and reads the requests again, so that a late second finish would be
    // counted too.
    stage.Run(0.2);
    sent = game.Finishes(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].selectlist, (std::vector<int32_t>{1, 2, 20, 3}));
}

TEST_F(OrviUiStroyEnd, TheFinishButtonLeavesAtOnceWithWhatWasVisited) {
    stage.Start({Line(1, 2), Line(2, -1)});
    // Pressed twice on purpose: the second press meets a closed story and must add no request.
    // Step 2 was not reached, so the list is just 1.
    stage.stroy->FinishBtnClick();
    stage.stroy->FinishBtnClick();
    EXPECT_FALSE(stage.stroy->IsOpen());
    EXPECT_EQ(stage.ui->uiPage, OrviUi::UI_PAGE::STROY_LINE);
    auto sent = game.Finishes(1);
    stage.Run(0.1);
    sent = game.Finishes(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].selectlist, (std::vector<int32_t>{1}));
}

// The heroine's chat pushed while a story plays opens once the story and its
// settlement are over, in place of the story line.
class OrviUiStroyPushedChat : public OrviUiStroyEnd {
protected:
    static constexpr int HEROINE = 7;

    void SetUp() override {
        // The base set-up comes first because it checks that the stage was built and opens the
        // connection; the rest adds to that stage.
        OrviUiStroyEnd::SetUp();
        std::string error;
        auto tpl = plat::Template::Load(orviuitest::UiTemplatePath("orvi_ui_stroy_settlement"), &error);
        ASSERT_TRUE(tpl) << error;
        plat::Object* obj = tpl->Instantiate(stage.ui->object(), {0, 0, 0}, &stage.world.app.assets(), &error);
        ASSERT_TRUE(obj) << error;
        settlement = obj->GetComponent<OrviUiStroySettlement>();
        stage.ui->stroySettlement = plat::RefOf(settlement);
        settlement->Init();
        (*stage.world.config().basicInfo.Data)[0].heroineID = HEROINE;
        // The pushed chat names its story by the number 901, while the table key holds it as text
        // next to the game id 2. The two have to agree, as do the heroine id of the basic info and
        // the personid of the push.
        stage.world.config().storyInfo[{2, "901"}].Data = std::vector<Step>{Line(1, -1)};
        stage.world.orvi->stroyMsg = std::make_unique<OrviStroyMessage>();
        stage.world.orvi->stroyMsg->Init();
        command = CommandOrvi::Of(*Kelvaro::commandMgr);
    }
    void Tick(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 1.0 / 60 gives one frame rather than zero if
        // the product falls just below 1. Half a second gives 30 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            stage.Run(1.0 / 60);
            // stroyMsg is stepped here by hand after each frame, with the frame clock's time;
            // TapThrough does not step it, so a waiting chat can move on only in Tick.
            stage.world.orvi->stroyMsg->Run(plat::FrameLoop::Current().Now());
        }
    }
    // Hands the message straight to the command handler, so the chat arrives at a known point
    // between two frames and not when the connection delivers it.
    void PushChat() {
        QuonGameProtocolClient::SC_PlayerWechatStart m;
        m.personid = HEROINE;
        m.affairid = 40;
        m.storyid = 901;
        command->RtWeiXinStart(m);
    }
    void FinishReply(int result) {
        QuonGameProtocolClient::SC_PlayerFinishScheme m;
        m.result = result;
        m.affairid = 77;
        m.storyid = 900;
        command->RtStroyLineFinish(m);
    }
    // Searches the log of screen calls, so the log has to be cleared before each push or an
    // earlier opening would count.
    bool ChatOpened() const {
        for (const std::string& c : stage.world.calls)
            if (c == "OrviUiMessage.OpenWeiXin") return true;
        return false;
    }

    OrviUiStroySettlement* settlement = nullptr;
    CommandOrvi* command = nullptr;
};

TEST_F(OrviUiStroyPushedChat, WaitsForTheStoryAndItsSettlement) {
    struct Case {
        const char* what;
        int result;       // of the finish reply
        double afterEnd;  // seconds from the end of the story to the chat page
    };
    const Case cases[] = {
        {"the settlement shows and is closed", 0, 0},
        {"a refused finish shows no settlement", 1, OrviStroyMessageWeiXin::SETTLEMENT_WAIT_TIME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage.Start({Line(1, 2), Line(2, -1)});
        ASSERT_TRUE(stage.stroy->IsOpen());
        stage.world.calls.clear();
        PushChat();
        Tick(0.5);
        EXPECT_FALSE(ChatOpened()) << "the chat page waits under no story";
        EXPECT_EQ(stage.ui->uiPage, OrviUi::UI_PAGE::STROY);
        TapThrough();
        ASSERT_FALSE(stage.stroy->IsOpen());
        Tick(0.5);
        EXPECT_FALSE(ChatOpened()) << "the settlement is on its way";
        FinishReply(c.result);
        Tick(0.5);
        EXPECT_FALSE(ChatOpened());
        if (c.result == 0) {
            ASSERT_TRUE(settlement->IsOpen());
            settlement->OkBtnClick();
        } else {
            EXPECT_FALSE(settlement->IsOpen());
            // A second has been ticked since the story ended. The two checks therefore fall at 1 s
            // plus half the wait, when the chat must still be closed, and at 1 s plus one and a
            // half waits, when it must be open. The first check needs a wait longer than 2
            // seconds.
            Tick(c.afterEnd / 2);
            EXPECT_FALSE(ChatOpened());
            Tick(c.afterEnd);
        }
        // One more frame gives stroyMsg a run after the settlement was closed.
        Tick(1.0 / 60);
        EXPECT_TRUE(ChatOpened());
        EXPECT_EQ(stage.ui->uiPage, OrviUi::UI_PAGE::MESSAGE_WEIXIN);
        EXPECT_EQ(stage.world.calls.back(), "OrviUiStroyLine.Close") << "the chat takes the story line's place";

        // The next chat with nothing on screen opens at once.
        stage.world.orvi->stroyMsg->Clear();
        stage.world.calls.clear();
        PushChat();
        // No Tick lies between the push and this check, so the chat has to open inside the handler
        // itself.
        EXPECT_TRUE(ChatOpened());
    }
}

}  // namespace
