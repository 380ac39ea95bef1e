// The session replies of the Suvex command in the real shell: session open
// and close, the game login, the resource list, quitting and the replies
// that use the shell's tip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/DataNet.h"
#include "net/NetCheck.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "shell/DataLoading.h"
#include "shell/SceneStartAndLoading.h"
#include "suvex/config/LanguageSuvex.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/core/SuvexRootFixture.h"

namespace {

using namespace GameProtocolClient;
using suvexreply::Make;
using suvexreply::Refusal;
using Calls = SuvexScreenCalls;

class SuvexSession : public suvextest::SuvexRootFixture {
protected:
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    NetMgr& net() { return *Kelvaro::netMgr; }
};

TEST_F(SuvexSession, SessionOpenStartsTheTimersOrStopsWithoutAnId) {
    Reply("RtSessionOpen", Make<SC_SESSION_OPEN>([](auto& m) { m.sessionId = "S-19"; }));
    EXPECT_EQ(Kelvaro::dataMgr->stroy->GetStroySessionID(), "S-19");
    EXPECT_TRUE(net().heart.isHeart);
    ASSERT_TRUE(net().check);
    EXPECT_TRUE(net().check->isStart);

    Reply("RtSessionOpen", Make<SC_SESSION_OPEN>());
    EXPECT_EQ(Kelvaro::dataMgr->stroy->GetStroySessionID(), "");
    EXPECT_FALSE(net().heart.isHeart);
}

TEST_F(SuvexSession, SessionCloseTearsDownAndOpensLogin) {
    for (int game : {1, 2}) {
        SCOPED_TRACE(game);
        Open();
        Kelvaro::dataMgr->login->SaveLoginSessionID("L-1");
        net().heart.Start();
        Kelvaro::dataMgr->stroy->SaveStroyID(game);
        ClearCalls();
        Reply("RtSessionClose", Make<SC_SESSION_CLOSE>([](auto& m) { m.type = 2; }));
        // The tutorial ends only while the Suvex game is selected.
        EXPECT_EQ(screens.Count(SuvexScreenOp::GuideEndGuide), game == 1 ? 1 : 0);
        EXPECT_FALSE(net().heart.isHeart);
        EXPECT_FALSE(net().check && net().check->isStart);
        EXPECT_EQ(Kelvaro::dataMgr->login->GetLoginSessionID(), "");
        EXPECT_EQ(Kelvaro::dataMgr->net->sessionCloseType, 2);
        EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
        EXPECT_EQ(Suvex::Current(), nullptr);
    }
}

TEST_F(SuvexSession, QuitGoesBackThroughSessionClose) {
    OpenAndWait();
    const size_t before = opened;
    ClearCalls();
    Reply("RtQuitGame", Make<SC_LoginOut>());
    EXPECT_EQ(screens.calls, Calls{suvexscreen::GameSetQuitGameComplete()});
    EXPECT_EQ(calls, std::vector<std::string>{});
    EXPECT_TRUE(Kelvaro::dataMgr->login->IsBackToSceneLogin());
    EXPECT_EQ(SentUntilMarker(before), std::vector<int>{228});
}

TEST_F(SuvexSession, StartUpRepliesWithoutTheStartScene) {
    plat::LogCapture log;
    Reply("RtLogin", Refusal<SC_Login>(-1));
    Reply("RtStart", Refusal<SC_GameProcess>(-3));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SC_Login : -1", "SC_GameProcess : -3"}));
    // A success without the start scene does nothing.
    Reply("RtLogin", Make<SC_Login>());
    Reply("RtStart", Make<SC_GameProcess>());
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);

    // The list may come in parts; every part is gathered.
    auto& list = Kelvaro::dataMgr->loading->GetLoadingInfoList();
    const size_t had = list.size();
    Reply("RtResource", Make<SC_GameResource>([](auto& m) { m.resourcelist = {{"a.mp4", 7, 2}, {"b.mp4", 7, 3}}; }));
    Reply("RtResource", Make<SC_GameResource>([](auto& m) { m.end = true; }));
    ASSERT_EQ(list.size(), had + 2);
    EXPECT_EQ(list[had + 1].version, 3);
}

// The start scene of game 1 takes the road on: the game login after the
// session, the start button hidden after it, the download at the list's end.
TEST_F(SuvexSession, TheStartSceneTakesTheRoadOn) {
    Kelvaro::dataMgr->stroy->SaveStroyID(1);
    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 1);
    SceneStartAndLoading* start = shell.scenes().startAndLoading.get();
    ASSERT_TRUE(start && start->startBtn && start->loadingBar && start->loadingTipText);
    const size_t before = loginServer.Frames().size();

    // Without a session id the start scene is not told.
    Reply("RtSessionOpen", Make<SC_SESSION_OPEN>());
    Reply("RtSessionOpen", Make<SC_SESSION_OPEN>([](auto& m) { m.sessionId = "S-2"; }));
    EXPECT_EQ(SentUntilMarker(before), std::vector<int>{3075});

    start->startBtn->object()->SetActive(true);
    Reply("RtLogin", Make<SC_Login>());
    EXPECT_FALSE(start->startBtn->object()->activeSelf());

    auto shown = [&] {
        return start->loadingBar->object()->activeSelf() || start->loadingTipText->object()->activeSelf();
    };
    Reply("RtResource", Make<SC_GameResource>());
    EXPECT_FALSE(shown());
    Reply("RtResource", Make<SC_GameResource>([](auto& m) { m.end = true; }));
    EXPECT_TRUE(shown());
}

TEST_F(SuvexSession, PaymentNoticesByRowType) {
    PutTable("basicInfo", {{{"storyID", 1}, {"giftBagShopID", 40}}});
    PutTable("shangchengInfo",
             {{{"id", 10}, {"type", 1}, {"title", "钻石"}}, {{"id", 40}, {"type", 4}, {"title", "礼包"}}});
    // A real-money row shows the shop text 1 whatever game is open.
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 10; }));
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), LanguageSuvex().Shop(1));
    shell.scenes().tip->Clear();

    // A gift bag goes to the home screen while the game is open; the home's
    // gift bag names it in the tip.
    Open();
    ClearCalls();
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 40; }));
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 77; }));
    EXPECT_EQ(screens.calls, Calls{suvexscreen::IndexGiftBagBuyGiftBagComplete(40, "礼包")});
    EXPECT_EQ(calls, std::vector<std::string>{});
    const LanguageSuvex::List names{"礼包"};
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), LanguageSuvex().Shop(2, &names));
}

TEST_F(SuvexSession, WeiXinItemTips) {
    // The refusal tip needs no game.
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    plat::LogCapture log;
    Reply("RtUseWeiXinEquip", Refusal<SC_WXVideoChat>(-2));
    EXPECT_EQ(TipText(), "道具使用失败");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SC_WXVideoChat : -2"});
    shell.scenes().tip->Clear();
    Reply("RtUseWeiXinEquip", Make<SC_WXVideoChat>());
    EXPECT_FALSE(TipShown());

    Open();
    ClearCalls();
    Reply("RtUseWeiXinEquip", Make<SC_WXVideoChat>([](auto& m) {
              m.itemid = 601;
              m.count = 1;
          }));
    EXPECT_EQ(screens.calls, Calls{suvexscreen::PrizeTipUseEquip(601, 1)});
    EXPECT_EQ(calls, std::vector<std::string>{"SuvexUiPrizeTip.UseEquip 601 1"});
    EXPECT_EQ(TipText(), "Mirrin接受了你的邀请");
}

}  // namespace
