// The in-story chat engine and the chat and call records: replies go into
// the reply methods, the requests the engine sends are read back from the
// bytes a game server of the test bench receives, and time is the frame
// clock of a headless app.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/data/OrviData.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "tests/orvi/ui/OrviChatRequests.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

using namespace QuonGameProtocolClient;
using D = ConfigDefOrvi;

constexpr int HEROINE = 7;
constexpr int GIRL = 12;
constexpr int EVENT = 40;
constexpr int STORY = 901;

D::OrviStory Step(int id, int next, int wait = 0, std::vector<int> choices = {}) {
    D::OrviStory s;
    s.id = id;
    s.nextid = next;
    s.wechatwait = wait;
    for (int c : choices) {
        D::OrviStoryChoose choose;
        choose.id = c;
        choose.text = "choice " + std::to_string(c);
        s.textselect.push_back(choose);
    }
    return s;
}

// Step 1, a timed step 2, step 3 with choices 31 (a row of its own) and 32
// (none), step 31, and the last step 4.
std::vector<D::OrviStory> Story() {
    return {Step(1, 2), Step(2, 3, 5), Step(3, 4, 0, {31, 32}), Step(31, 4), Step(4, -1)};
}

// A running game of game 2 with the story loaded, connected to a game server
// that only records what it receives.
class ChatEngine : public ::testing::Test {
protected:
    void SetUp() override {
        D::OrviBase base;
        base.heroineID = HEROINE;
        base.storyID = 2;  // the selected game
        world.config().basicInfo.Data = std::vector<D::OrviBase>{base};
        world.config().storyInfo[{2, std::to_string(STORY)}].Data = Story();
        world.orvi->stroyMsg = std::make_unique<OrviStroyMessage>();
        world.orvi->stroyMsg->Init();
        ASSERT_NE(world.BuildUi(), nullptr) << world.lastError;

        ASSERT_TRUE(game.Open());
        command = CommandOrvi::Of(*Kelvaro::commandMgr);
        ASSERT_NE(command, nullptr);
    }

    OrviStroyMessageWeiXin& engine() { return *world.orvi->stroyMsg->weiXin; }
    OrviDataMessage& records() { return *world.data().message; }

    // Runs the engine's frame dt seconds later.
    void Tick(double dt) {
        world.app.Frame(dt);
        world.orvi->stroyMsg->Run(plat::FrameLoop::Current().Now());
    }

    // The requests received since the last call, as "CS_Name stepid" (the
    // step only for the kinds that carry one); a closing marker request
    // makes sure nothing else is still on its way.
    std::vector<std::string> Sent() { return sent.Since(game.server, *command); }

    // A reply of the girl's chat, with the fields set sets.
    template <class R, class Set>
    static R Of(int girl, Set set) {
        R m;
        m.personid = girl;
        m.affairid = EVENT;
        m.storyid = STORY;
        set(m);
        return m;
    }

    // The server's answers, as the reply queue hands them on.
    void Started(int girl) {
        command->RtWeiXinStart(Of<SC_PlayerWechatStart>(girl, [](auto&) {}));
    }
    void Recorded(int girl, int step) {
        command->RtAddWeiXinRecord(Of<SC_PlayerWechatAdd>(girl, [&](auto& m) { m.stepid = step; }));
    }
    void TimeStarted(int girl, int remain) {
        command->RtWeiXinTimeStart(Of<SC_PlayerWechatStartTime>(girl, [&](auto& m) { m.remaintime = remain; }));
    }
    void TimeEnded(int girl, int remain) {
        command->RtWeiXinTimeEnd(Of<SC_PlayerWechatFinishTime>(girl, [&](auto& m) { m.remaintime = remain; }));
    }
    void Finished(int girl) {
        command->RtWeiXinFinish(
            Of<SC_PlayerWechatFinish>(girl, [](auto& m) { m.finish = OrviDataMessageDef::WEIXIN_STATE_FINISH; }));
    }

    std::string Chat(int girl) {
        return std::to_string(girl) + "/" + std::to_string(EVENT) + "/" + std::to_string(STORY);
    }

    orviuitest::OrviUiWorld world;
    orviuitest::GameConnection game;
    orviuitest::ChatRequests sent;
    CommandOrvi* command = nullptr;
};

TEST_F(ChatEngine, PlaysAChatThroughPausesATimedStepAChoiceAndTheFinish) {
    const std::string id = Chat(GIRL);
    Started(GIRL);
    // Another character's chat starts silently: a new contact, no page.
    EXPECT_EQ(world.screens.calls, OrviScreenCalls{orviscreen::MessageGirlListAddWeiXinGirl(12)});
    EXPECT_EQ(world.calls, std::vector<std::string>{});
    ASSERT_EQ(engine().weiXinList.size(), 1u);
    ASSERT_NE(records().GetWeiXin(GIRL, EVENT, STORY), nullptr);
    EXPECT_TRUE(records().IsRuningWeiXin());

    Tick(0.5);
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the 1 s pause";
    Tick(0.6);
    // Step 1 shown; step 2 is timed, so its wait is asked for at once.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CS_PlayerWechatAdd " + id + " step 1",
                                                "CS_PlayerWechatStartTime " + id + " step 2"}));
    world.ClearCalls();
    Recorded(GIRL, 1);
    EXPECT_EQ(world.screens.calls, (OrviScreenCalls{orviscreen::MessageChatPageDrawSplitLine(),
                                                    orviscreen::MessageChatPageAddChat(12, 40, 901, 1)}));
    EXPECT_EQ(world.calls, std::vector<std::string>{});

    TimeStarted(GIRL, 3);
    Tick(2.9);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    Tick(0.2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatFinishTime " + id + " step 2"});
    // 2 s or more still to go: wait and ask again.
    TimeEnded(GIRL, 2);
    Tick(1.0);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    Tick(1.1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatFinishTime " + id + " step 2"});
    // Under 2 s: the step shows at once, then step 3 after the pause.
    TimeEnded(GIRL, 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatAdd " + id + " step 2"});
    world.ClearCalls();
    Recorded(GIRL, 2);
    EXPECT_EQ(world.screens.calls, OrviScreenCalls{orviscreen::MessageChatPageAddChat(12, 40, 901, 2)});
    EXPECT_EQ(world.calls, std::vector<std::string>{});
    Tick(1.1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatAdd " + id + " step 3"});
    // Step 3 has choices: nothing moves until the pick.
    Tick(5);
    EXPECT_EQ(Sent(), std::vector<std::string>{});

    // Choice 32 has no row: the choosing row's next step follows.
    engine().Select(GIRL, EVENT, STORY, 32, 4);
    Tick(1.1);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"CS_PlayerWechatAdd " + id + " step 4", "CS_PlayerWechatFinish " + id}));
    EXPECT_EQ(engine().weiXinList.size(), 1u) << "kept until the server confirms";

    world.ClearCalls();
    Finished(GIRL);
    EXPECT_TRUE(engine().weiXinList.empty());
    EXPECT_FALSE(records().IsRuningWeiXin());
    EXPECT_EQ(world.screens.calls,
              (OrviScreenCalls{orviscreen::MessageGirlListUpdateUi(), orviscreen::IndexBottomMenuUpdateUi()}));
    EXPECT_EQ(world.calls, std::vector<std::string>{});
}

TEST_F(ChatEngine, APickWithARowOfItsOwnShowsThatRowAfterThePause) {
    Started(GIRL);
    Tick(1.1);
    TimeStarted(GIRL, 0);
    Tick(0.1);
    TimeEnded(GIRL, 0);
    Tick(1.1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "CS_PlayerWechatAdd " + Chat(GIRL) + " step 1",
                          "CS_PlayerWechatStartTime " + Chat(GIRL) + " step 2",
                          "CS_PlayerWechatFinishTime " + Chat(GIRL) + " step 2",
                          "CS_PlayerWechatAdd " + Chat(GIRL) + " step 2",
                          "CS_PlayerWechatAdd " + Chat(GIRL) + " step 3",
                      }));
    engine().Select(GIRL, EVENT, STORY, 31, 4);
    Tick(0.5);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    Tick(0.6);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerWechatAdd " + Chat(GIRL) + " step 31"});
    Tick(1.1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CS_PlayerWechatAdd " + Chat(GIRL) + " step 4",
                                                "CS_PlayerWechatFinish " + Chat(GIRL)}));
}

TEST_F(ChatEngine, TheHeroinesChatOpensTheChatPageAndAMissingStoryStartsNothing) {
    world.ui->OpenUi(OrviUi::UI_PAGE::STROY_LINE);
    world.ClearCalls();
    Started(HEROINE);
    EXPECT_EQ(world.screens.calls, OrviScreenCalls{orviscreen::MessageGirlListAddWeiXinGirl(7)});
    EXPECT_EQ(world.calls, (std::vector<std::string>{"OrviUiEffect.Clear", "OrviUiMessage.OpenWeiXin",
                                                     "OrviUiEffect.Clear", "OrviUiStroyLine.Close"}));
    EXPECT_EQ(world.ui->uiPage, OrviUi::UI_PAGE::MESSAGE_WEIXIN);
    EXPECT_EQ(engine().weiXinList.size(), 1u);

    world.ClearCalls();
    SC_PlayerWechatStart other;
    other.personid = HEROINE;
    other.affairid = EVENT;
    other.storyid = 555;  // not in the bundle
    command->RtWeiXinStart(other);
    EXPECT_EQ(world.screens.calls, OrviScreenCalls{});
    EXPECT_EQ(world.calls, std::vector<std::string>{});
    EXPECT_EQ(engine().weiXinList.size(), 1u);
    EXPECT_NE(records().GetWeiXin(HEROINE, EVENT, 555), nullptr) << "the record is kept";
}

// Resumption after start-up, by the last recorded step of each running chat.
TEST_F(ChatEngine, RunningChatsResumeFromTheirLastRecordedStep) {
    using pexo = QuonGamePexoDLL::StoryInfo;
    auto chat = [](int event, std::vector<int32_t> steps, int finish = 0, int story = STORY) {
        pexo info;
        info.affairid = event;
        info.storyid = story;
        info.finish = finish;
        info.selectlist = std::move(steps);
        return info;
    };
    SC_PlayerWechatList list;
    QuonGamePexoDLL::StoryList girl;
    girl.personid = GIRL;
    girl.affairList = {
        chat(1, {1, 2, 3}),         // waits on its choices
        chat(2, {1}),               // resumes at the timed step 2: asks the server
        chat(3, {3, 31}),           // resumes at 4 after the pause
        chat(4, {}),                // the first step after the pause
        chat(5, {99}),              // no such row: resumes at 99, never acts
        chat(6, {1, 2, 3, 31, 4}),  // shown to the end, finish not recorded
        chat(7, {1}, 1),            // finished
        chat(8, {1}, 0, 555),       // story missing
    };
    list.wechatlist = {girl};
    world.ClearCalls();
    command->RtGetWeiXinRecordList(list);
    ASSERT_EQ(records().GetWeiXinList(GIRL)->size(), 8u);
    EXPECT_EQ(engine().weiXinList.size(), 6u);
    auto id = [](int event) {
        return std::to_string(GIRL) + "/" + std::to_string(event) + "/" + std::to_string(STORY);
    };
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CS_PlayerWechatFinishTime " + id(2) + " step 2",
                                                "CS_PlayerWechatFinish " + id(6)}));
    Tick(1.1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "CS_PlayerWechatAdd " + id(3) + " step 4", "CS_PlayerWechatFinish " + id(3),
                          "CS_PlayerWechatAdd " + id(4) + " step 1", "CS_PlayerWechatStartTime " + id(4) + " step 2"}));

    // The chat page rebuilding the girl's history gets the pending choice back.
    world.ClearCalls();
    engine().CheckContinueSelect(GIRL);
    EXPECT_EQ(world.screens.calls, OrviScreenCalls{orviscreen::MessageChatPageAddChat(12, 1, 901, 3)});
    EXPECT_EQ(world.calls, std::vector<std::string>{});
}

TEST_F(ChatEngine, RefusedRepliesOnlyLogAndLeaveTheChatWhereItWas) {
    Started(GIRL);
    Tick(1.1);
    EXPECT_EQ(Sent().size(), 2u);
    plat::LogCapture log;
    command->RtWeiXinTimeStart(Of<SC_PlayerWechatStartTime>(GIRL, [](auto& m) { m.result = -1; }));
    command->RtWeiXinFinish(Of<SC_PlayerWechatFinish>(GIRL, [](auto& m) { m.result = -2; }));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SC_PlayerWechatStartTime : -1", "SC_PlayerWechatFinish : -2"}));
    Tick(10);
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "no timer without the server's answer";
    EXPECT_EQ(engine().weiXinList.size(), 1u);
    EXPECT_TRUE(records().IsRuningWeiXin());
}

TEST(OrviDataMessage, KeepsContactsChatsAndCallsByIdentity) {
    OrviDataMessage m;
    // A new girl with step 0: the contact holds one still empty chat.
    EXPECT_TRUE(m.AddWeiXin(3, 10, 100, 0));
    ASSERT_NE(m.GetWeiXin(3, 10, 100), nullptr);
    EXPECT_TRUE(m.GetWeiXin(3, 10, 100)->stepList.empty());
    EXPECT_FALSE(m.IsFirstWeiXinChat(3, 10, 100));
    // Step 0 on an existing chat changes nothing; a step is appended.
    EXPECT_FALSE(m.AddWeiXin(3, 10, 100, 0));
    EXPECT_FALSE(m.AddWeiXin(3, 10, 100, 5));
    EXPECT_TRUE(m.IsFirstWeiXinChat(3, 10, 100));
    EXPECT_FALSE(m.AddWeiXin(3, 11, 100, 6)) << "a second chat of a known contact";
    EXPECT_EQ(m.GetWeiXinList(3)->size(), 2u);
    EXPECT_EQ(m.GetWeiXinList(4), nullptr);

    // Calls are never merged.
    EXPECT_TRUE(m.AddPhone(3, 10, 100, 0));
    EXPECT_FALSE(m.AddPhone(3, 10, 100, 0));
    EXPECT_EQ(m.GetPhoneist(3)->size(), 2u);
    m.SavePhoneState(3, 10, 100, 1);
    EXPECT_EQ((*m.GetPhoneist(3))[0].state, 1) << "the first match";
    EXPECT_EQ((*m.GetPhoneist(3))[1].state, 0);
    EXPECT_TRUE(m.IsRuningPhone());

    // A missing start-up list changes nothing; a present one replaces all.
    m.SaveWeiXin(nullptr);
    EXPECT_EQ(m.GetWeiXinInfo().size(), 1u);
    std::vector<QuonGamePexoDLL::StoryList> none;
    m.SaveWeiXin(&none);
    EXPECT_TRUE(m.GetWeiXinInfo().empty());
    EXPECT_FALSE(m.IsRuningWeiXin());
    m.Clear();
    EXPECT_TRUE(m.GetPhoneInfo().empty());
}

TEST(OrviDataMessage, CallRepliesRecordAndShowTheCall) {
    orviuitest::OrviUiWorld world;
    ASSERT_NE(world.BuildUi(), nullptr) << world.lastError;
    CommandOrvi& command = *CommandOrvi::Of(*Kelvaro::commandMgr);
    SC_PlayerPhoneStart start;
    start.personid = 5;
    start.affairid = 6;
    start.storyid = 7;
    command.RtPhoneStart(start);
    command.RtPhoneStart(start);
    SC_PlayerPhoneFinish done;
    done.personid = 5;
    done.affairid = 6;
    done.storyid = 7;
    done.finish = 1;
    command.RtPhoneFinish(done);
    EXPECT_EQ(world.screens.calls, (OrviScreenCalls{
                                       orviscreen::MessageGirlListAddPhoneGirl(5),
                                       orviscreen::MessagePhonePageAddPhone(5, 6, 7, 0),
                                       orviscreen::MessagePhonePageAddPhone(5, 6, 7, 0),
                                       orviscreen::MessagePhonePageSetState(5, 6, 7, 1),
                                       orviscreen::MessageGirlListUpdateUi(),
                                       orviscreen::IndexBottomMenuUpdateUi(),
                                   }));
    EXPECT_EQ(world.calls, std::vector<std::string>{});
    ASSERT_EQ(world.data().message->GetPhoneist(5)->size(), 2u);
    EXPECT_TRUE(world.data().message->IsRuningPhone()) << "the second call is still new";
}

}  // namespace
