// Requests that spend, claim, level or start something go once until their
// reply, over a real connection: a second tap sends nothing while the first
// waits; the reply, a lost connection or 10 s of frame time end the wait. A
// reply that starts a run, a level or a story acts only as the answer to a
// request in flight; an unreadable answer to one ends the session.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/RequestGate.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "tests/orvi/core/OrviScreensDouble.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/GameConnectionFixture.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

using namespace QuonGameProtocolClient;

struct OrviGame {
    using Command = CommandOrvi;
    static void Install(NetMgr& net, CommandMgr& commands) {
        NetCallbackOrvi::Install(net.callBack);
        CommandOrvi::Install(commands);
    }
    static const testbench::Catalogue& Catalogue() { return testbench::Catalogue::Orvi(); }
    static void SendMarker(CommandOrvi& command) { command.GetMyInfo(); }
    static constexpr int16_t Marker = CS_PlayerInfo::PROTOCOL;
};

using CommandOrviInFlight = testsupport::GameConnectionFixture<OrviGame>;
using Send = CommandOrviInFlight::Send;

struct Guarded {
    const char* sender;
    Send send;
    int16_t request;
};

const std::vector<Guarded> GUARDED = {
    {"UseEquip", [](CommandOrvi& c) { c.UseEquip(7, 1); }, CS_PlayerUseItem::PROTOCOL},
    {"UseWeiXinEquip", [](CommandOrvi& c) { c.UseWeiXinEquip(31, 1, "wx"); }, CS_WXVideoChat::PROTOCOL},
    {"ShopBuy", [](CommandOrvi& c) { c.ShopBuy(501, 1); }, CS_MarketItem::PROTOCOL},
    {"Sign", [](CommandOrvi& c) { c.Sign(); }, CS_PlayerSign::PROTOCOL},
    {"ActivityPrize", [](CommandOrvi& c) { c.ActivityPrize(88); }, CS_BillActivityReward::PROTOCOL},
    {"Exchange", [](CommandOrvi& c) { c.Exchange("KEY"); }, CS_PlayerApplyKey::PROTOCOL},
    {"MoonCardReward", [](CommandOrvi& c) { c.MoonCardReward(); }, CS_PlayerVipReward::PROTOCOL},
    {"StartDaily", [](CommandOrvi& c) { c.StartDaily(3); }, CS_ProcessDaily::PROTOCOL},
    {"FinishDaily", [](CommandOrvi& c) { c.FinishDaily(3); }, CS_FinishDaily::PROTOCOL},
    {"StroyLineRun", [](CommandOrvi& c) { c.StroyLineRun(1001); }, CS_PlayerProcessScheme::PROTOCOL},
    {"StroyLineFinish", [](CommandOrvi& c) { c.StroyLineFinish(1001, {1}, 0, 0); }, CS_PlayerFinishScheme::PROTOCOL},
    {"GetMail", [](CommandOrvi& c) { c.GetMail({4}); }, CS_GetMailAttachment::PROTOCOL},
    {"characterLevelUp", [](CommandOrvi& c) { c.characterLevelUp(12); }, CS_PlayerCharacterLevelUp::PROTOCOL},
    {"CharacterUseExpEquip", [](CommandOrvi& c) { c.CharacterUseExpEquip(12, 2005, 1); },
     CS_PlayerUseExpItem::PROTOCOL},
    {"Compose", [](CommandOrvi& c) { c.Compose(4401); }, CS_SynthesisItem::PROTOCOL},
    {"UnlockWardrobe", [](CommandOrvi& c) { c.UnlockWardrobe(305); }, CS_UnlockClothes::PROTOCOL},
    {"ChapterFinish",
     [](CommandOrvi& c) {
         c.ChapterFinish(101, {21, 25, 12});
     },
     CS_PlayerFinishInstance::PROTOCOL},
    {"GalleryUnLockHy", [](CommandOrvi& c) { c.GalleryUnLockHy(); }, CS_PlayerMainVideoUnlocked::PROTOCOL},
    {"GalleryBuyMomeryVideo", [](CommandOrvi& c) { c.GalleryBuyMomeryVideo(909); }, CS_MomoryUnLocked::PROTOCOL},
    {"LuckdrawGirl", [](CommandOrvi& c) { c.LuckdrawGirl(1); }, CS_RollLotteryCharacter::PROTOCOL},
    {"LuckdrawEquip", [](CommandOrvi& c) { c.LuckdrawEquip(10); }, CS_RollLotteryEquip::PROTOCOL},
    {"RankListFavor", [](CommandOrvi& c) { c.RankListFavor(103, 1); }, CS_CharacterFavor::PROTOCOL},
    {"Invitation", [](CommandOrvi& c) { c.Invitation(104, 306, "line", 45); }, CS_Invitation::PROTOCOL},
    {"InvitationUnlockChother", [](CommandOrvi& c) { c.InvitationUnlockChother(104, 307); },
     CS_InvitationClothUnlock::PROTOCOL},
    {"InvitationLabel", [](CommandOrvi& c) { c.InvitationLabel(105, 8); }, CS_InvitationLable::PROTOCOL},
};

// A double tap sends once; the server's reply (a refusal here) lets the
// next tap through.
TEST_F(CommandOrviInFlight, EachGuardedRequestGoesOnceUntilItsReply) {
    for (const Guarded& g : GUARDED) {
        SCOPED_TRACE(g.sender);
        ExpectOnceUntilAnswered(g.send, g.request);
        if (HasFatalFailure()) return;
    }
}

// A request that changes nothing on the server's side is sent every time;
// a guarded request holds back neither another kind nor another request of
// its kind (two routines finishing in one frame).
TEST_F(CommandOrviInFlight, OtherRequestsAreNotHeldBack) {
    EXPECT_EQ(SentBy([](CommandOrvi& c) {
                  c.ReadMail(3);
                  c.ReadMail(3);
                  c.ChangeIndexBg(61);
                  c.ChangeIndexBg(61);
                  c.ShopBuy(501, 1);
                  c.UseEquip(7, 1);
                  c.FinishDaily(3);
                  c.FinishDaily(4);
                  c.FinishDaily(3);
              }),
              (std::vector<int16_t>{CS_ReadMail::PROTOCOL, CS_ReadMail::PROTOCOL, CS_PlayerChangeSceneId::PROTOCOL,
                                    CS_PlayerChangeSceneId::PROTOCOL, CS_MarketItem::PROTOCOL,
                                    CS_PlayerUseItem::PROTOCOL, CS_FinishDaily::PROTOCOL, CS_FinishDaily::PROTOCOL}));
    // One answer takes the older finish: the other still waits.
    ASSERT_TRUE(server.Send(RefusalOf(CS_FinishDaily::PROTOCOL)));
    bool again = false;
    for (int i = 0; i < 500 && !again; ++i) {
        net.Run(now);
        again = !SentBy([](CommandOrvi& c) { c.FinishDaily(3); }).empty();
    }
    EXPECT_TRUE(again) << "the answered finish goes again";
    EXPECT_TRUE(SentBy([](CommandOrvi& c) { c.FinishDaily(4); }).empty());
}

// With no reply, the tap works again once 10 s of frame time have passed
// since the request went, not before.
TEST_F(CommandOrviInFlight, TheWaitEndsAfterTenSecondsWithoutReply) {
    auto buy = [](CommandOrvi& c) { c.ChapterFinish(101, {21, 25, 12}); };
    EXPECT_EQ(SentBy(buy), std::vector<int16_t>{CS_PlayerFinishInstance::PROTOCOL});
    net.Run(now + 9.5f);
    EXPECT_TRUE(SentBy(buy).empty()) << "still waiting at 9.5 s";
    net.Run(now + RequestGate::kTimeout);
    EXPECT_EQ(SentBy(buy), std::vector<int16_t>{CS_PlayerFinishInstance::PROTOCOL});
    EXPECT_TRUE(SentBy(buy).empty()) << "the new request waits in turn";
}

// A lost connection ends every wait: on the next connection the tap sends.
TEST_F(CommandOrviInFlight, ALostConnectionEndsTheWait) {
    auto run = [](CommandOrvi& c) { c.StroyLineRun(1001); };
    EXPECT_EQ(SentBy(run), std::vector<int16_t>{CS_PlayerProcessScheme::PROTOCOL});
    server.CloseClient();
    // The server side is closed at once; the client sees it when its listener
    // thread does, so wait on the clock rather than on a count of runs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (net.isConnect && std::chrono::steady_clock::now() < deadline) {
        net.Run(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(net.isConnect) << "the client never saw the close";
    Connect(2);
    EXPECT_EQ(SentBy(run), std::vector<int16_t>{CS_PlayerProcessScheme::PROTOCOL});
}

// The same client with an open game root whose screen calls are recorded.
class CommandOrviStray : public CommandOrviInFlight {
protected:
    void SetUp() override {
        CommandOrviInFlight::SetUp();
        orvi.data = std::make_unique<OrviData>();
        orvi.data->Init();
        orvi.replyScreens = &screens;
        sceneMgr.orvi = plat::Ref<SceneBehaviour>(&orvi, orvi.lifeToken());
        Kelvaro::sceneMgr = plat::Ref<SceneMgr>(&sceneMgr, sceneMgr.lifeToken());
    }
    void TearDown() override {
        Kelvaro::sceneMgr.reset();
        CommandOrviInFlight::TearDown();
    }

    // The server sends the frames, then a refused mail read (never held
    // back); the client's frames run until that last one was handled, so
    // every frame before it was too.
    void Deliver(const std::vector<std::vector<uint8_t>>& frames) {
        plat::LogCapture marker;
        for (const auto& frame : frames) ASSERT_TRUE(server.Send(frame));
        ASSERT_TRUE(server.Send(RefusalOf(CS_ReadMail::PROTOCOL)));
        for (int i = 0; i < 2000 && !marker.Contains("SC_ReadMail : -1"); ++i) {
            net.Run(now);
            server.WaitForFrames(server.Frames().size() + 1, 0.002);
        }
        ASSERT_TRUE(marker.Contains("SC_ReadMail : -1")) << "the frames were not handled";
    }

    SceneMgr sceneMgr;
    Orvi orvi;
    OrviScreensDouble screens;
    OrviScreenCalls& calls = screens.calls;
};

// An earlier answer to the cast's OK replayed: the cast selection hears it
// once, for the request it answers; the replays are logged and dropped. An
// answer that comes after the 10 s wait still counts.
TEST_F(CommandOrviStray, AReplayedLevelResultIsDropped) {
    plat::LogCapture log;
    const std::vector<uint8_t> refusal = RefusalOf(CS_PlayerFinishInstance::PROTOCOL);
    Deliver({refusal});
    EXPECT_TRUE(calls.empty()) << "a result nobody asked for";

    EXPECT_EQ(SentBy([](CommandOrvi& c) {
                  c.ChapterFinish(101, {21, 25, 12});
              }),
              std::vector<int16_t>{CS_PlayerFinishInstance::PROTOCOL});
    now += 11;
    net.Run(now);
    Deliver(std::vector<std::vector<uint8_t>>(8, refusal));
    EXPECT_EQ(calls, OrviScreenCalls{orviscreen::ChapterSelectChapterFinishFail(-1)});
    size_t dropped = 0;
    for (const std::string& line : log.Lines())
        if (line == "CommandOrvi: RtChapterFinish answers no request in flight, dropped") ++dropped;
    EXPECT_EQ(dropped, 8u);
}

// Each reply that starts something (a routine, a level, a story), refused
// here so that its screen's receiver shows whether it ran: a stray one runs
// nothing, the answer to a request runs once however often it comes.
TEST_F(CommandOrviStray, RepliesThatStartSomethingActOnlyAsAnAnswer) {
    const std::vector<Guarded> starts = {
        {"StartDaily", [](CommandOrvi& c) { c.StartDaily(3); }, CS_ProcessDaily::PROTOCOL},
        {"ChapterFinish",
         [](CommandOrvi& c) {
             c.ChapterFinish(101, {21, 25, 12});
         },
         CS_PlayerFinishInstance::PROTOCOL},
        {"StroyLineRun", [](CommandOrvi& c) { c.StroyLineRun(1001); }, CS_PlayerProcessScheme::PROTOCOL},
    };
    for (const Guarded& g : starts) {
        SCOPED_TRACE(g.sender);
        calls.clear();
        Deliver({RefusalOf(g.request), RefusalOf(g.request)});
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(SentBy(g.send), std::vector<int16_t>{g.request});
        Deliver({RefusalOf(g.request), RefusalOf(g.request)});
        EXPECT_EQ(calls.size(), 1u);
    }
    // A reply that claims or spends is still taken unasked.
    calls.clear();
    Deliver({RefusalOf(CS_PlayerUseItem::PROTOCOL)});
    EXPECT_EQ(calls.size(), 1u);
}

// The answer to a request in flight that cannot be read ends the session
// with the network tip, as a broken connection does; the same reply when
// nothing waits for it is logged and the session goes on.
TEST_F(CommandOrviInFlight, AnUnreadableAnswerToARequestInFlightEndsTheSession) {
    std::vector<std::string> tips;
    net.hooks.openTip = [&](const std::string& text, std::function<void()>) { tips.push_back(text); };
    const int16_t reply = static_cast<int16_t>(CS_PlayerProcessScheme::PROTOCOL + 1);
    for (bool inFlight : {false, true}) {
        SCOPED_TRACE(inFlight ? "the story start waits" : "nothing waits");
        NetService::Awaited.Clear();
        if (inFlight) command->StroyLineRun(1001);
        plat::LogCapture log;
        // The reply's number with nothing after it, then a refused mail read.
        ASSERT_TRUE(server.Send({0, 4, static_cast<uint8_t>(reply >> 8), static_cast<uint8_t>(reply & 0xff)}));
        ASSERT_TRUE(server.Send(RefusalOf(CS_ReadMail::PROTOCOL)));
        for (int i = 0; i < 2000 && tips.empty() && !log.Contains("SC_ReadMail : -1"); ++i) {
            net.Run(now);
            server.WaitForFrames(server.Frames().size() + 1, 0.002);
        }
        for (int i = 0; i < 3 && tips.empty(); ++i) net.Run(now);
        if (!inFlight) {
            EXPECT_TRUE(tips.empty());
            ASSERT_NE(NetService::LoginService::Existing(), nullptr);
            continue;
        }
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].rfind("網絡異常：Read failure", 0), 0u) << tips[0];
        EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
    }
}

}  // namespace
