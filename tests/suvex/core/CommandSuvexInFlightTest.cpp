// The Suvex requests that spend, claim, run or start a story go once until
// their reply, over a real connection (the wait itself is tested with the
// Orvi command); a calendar run, a story start or a fast run acts only as
// the answer to a request in flight; a reply the client waits for that
// cannot be read ends the session.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/core/Log.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/NetCallbackSuvex.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/GameConnectionFixture.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

using namespace GameProtocolClient;

struct SuvexGame {
    using Command = CommandSuvex;
    static void Install(NetMgr& net, CommandMgr& commands) {
        NetCallbackSuvex::Install(net.callBack);
        net.callBack.SelectGame(true);
        CommandSuvex::Install(commands);
    }
    static const testbench::Catalogue& Catalogue() { return testbench::Catalogue::Suvex(); }
    static void SendMarker(CommandSuvex& command) { command.GetMyInfo(); }
    static constexpr int16_t Marker = CS_PlayerInfo::PROTOCOL;
};

using CommandSuvexInFlight = testsupport::GameConnectionFixture<SuvexGame>;
using Send = CommandSuvexInFlight::Send;

struct Guarded {
    const char* sender;
    Send send;
    int16_t request;
};

const std::vector<Guarded> GUARDED = {
    {"EventRun", [](CommandSuvex& c) { c.EventRun(1102, 3, 9); }, CS_PlayerScheduleProceed::PROTOCOL},
    {"EventFinish", [](CommandSuvex& c) { c.EventFinish(1102, 3, 9, {1}); }, CS_PlayerScheduleFinish::PROTOCOL},
    {"DailyRun", [](CommandSuvex& c) { c.DailyRun(2); }, CS_PlayerProcessScheme::PROTOCOL},
    {"StroyRun", [](CommandSuvex& c) { c.StroyRun(1001); }, CS_PlayerProcessScheme::PROTOCOL},
    {"DailyFastRun", [](CommandSuvex& c) { c.DailyFastRun(2); }, CS_PlayerFastProcessScheme::PROTOCOL},
    {"UnlockDailyFast", [](CommandSuvex& c) { c.UnlockDailyFast(); }, CS_UnlockPlayerFastScheme::PROTOCOL},
    {"DailyStroyLineFinish", [](CommandSuvex& c) { c.DailyStroyLineFinish(1001, std::nullopt, 0, 0); },
     CS_PlayerFinishScheme::PROTOCOL},
    {"UseEquip", [](CommandSuvex& c) { c.UseEquip(7, 1); }, CS_PlayerUseItem::PROTOCOL},
    {"UseWeiXinEquip", [](CommandSuvex& c) { c.UseWeiXinEquip(31, 1, "wx"); }, CS_WXVideoChat::PROTOCOL},
    {"Sign", [](CommandSuvex& c) { c.Sign(); }, CS_PlayerSign::PROTOCOL},
    {"BuyMomeryVideo", [](CommandSuvex& c) { c.BuyMomeryVideo(909); }, CS_MomoryUnLocked::PROTOCOL},
    {"BuyMomeryPicture", [](CommandSuvex& c) { c.BuyMomeryPicture(910); }, CS_MomoryUnLocked::PROTOCOL},
    {"MemorandumGetPrize", [](CommandSuvex& c) { c.MemorandumGetPrize(2); }, CS_PlayerWorkPlanReward::PROTOCOL},
    {"ShopBuy", [](CommandSuvex& c) { c.ShopBuy(501, 1); }, CS_MarketItem::PROTOCOL},
    {"ActivityPrize", [](CommandSuvex& c) { c.ActivityPrize(88); }, CS_BillActivityReward::PROTOCOL},
    {"PlayerKey", [](CommandSuvex& c) { c.PlayerKey("KEY"); }, CS_PlayerApplyKey::PROTOCOL},
    {"UnlockWardrobe", [](CommandSuvex& c) { c.UnlockWardrobe(305); }, CS_UnlockClothes::PROTOCOL},
    {"UnLockHyVideo", [](CommandSuvex& c) { c.UnLockHyVideo(); }, CS_PlayerMainVideoUnlocked::PROTOCOL},
    {"PowerReceive", [](CommandSuvex& c) { c.PowerReceive(); }, CS_PlayerPowerReward::PROTOCOL},
};

// A double tap sends once; the server's reply (a refusal here) lets the
// next tap through.
TEST_F(CommandSuvexInFlight, EachGuardedRequestGoesOnceUntilItsReply) {
    for (const Guarded& g : GUARDED) {
        SCOPED_TRACE(g.sender);
        ExpectOnceUntilAnswered(g.send, g.request);
        if (HasFatalFailure()) return;
    }
}

// Arranging the calendar changes nothing that costs: sent every time.
TEST_F(CommandSuvexInFlight, ArrangingIsNotHeldBack) {
    EXPECT_EQ(SentBy([](CommandSuvex& c) {
                  c.EventArrange(1102, 3, 9);
                  c.EventArrange(1102, 3, 9);
              }),
              (std::vector<int16_t>{CS_PlayerSetSchedule::PROTOCOL, CS_PlayerSetSchedule::PROTOCOL}));
}

// Counts the lines of the log that are exactly `line`.
size_t Count(const plat::LogCapture& log, const std::string& line) {
    size_t n = 0;
    for (const std::string& l : log.Lines())
        if (l == line) ++n;
    return n;
}

// Each reply that starts a run or a story, refused here so that its log
// line shows whether it ran: a stray one is logged and dropped, the answer
// to a request runs once however often it comes.
TEST_F(CommandSuvexInFlight, RepliesThatStartSomethingActOnlyAsAnAnswer) {
    struct Start {
        Guarded guarded;
        const char* method;
        const char* ran;
    };
    const std::vector<Start> starts = {
        {{"EventRun", [](CommandSuvex& c) { c.EventRun(1102, 3, 9); }, CS_PlayerScheduleProceed::PROTOCOL},
         "RtEventRun",
         "SC_PlayerScheduleProceed : -1"},
        {{"DailyFastRun", [](CommandSuvex& c) { c.DailyFastRun(2); }, CS_PlayerFastProcessScheme::PROTOCOL},
         "RtDailyFastRun",
         "SC_PlayerFastProcessScheme : -1"},
        {{"StroyRun", [](CommandSuvex& c) { c.StroyRun(2001); }, CS_PlayerProcessScheme::PROTOCOL},
         "RtDailyStroyLineRun",
         "SC_PlayerProcessScheme : -1"},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.guarded.sender);
        const int16_t request = s.guarded.request;
        auto deliverTwice = [&](plat::LogCapture& log) {
            // A refused arrangement (never held back) comes last: once it
            // was handled, so were both replies before it.
            for (int k = 0; k < 2; ++k) ASSERT_TRUE(server.Send(RefusalOf(request)));
            ASSERT_TRUE(server.Send(RefusalOf(CS_PlayerSetSchedule::PROTOCOL)));
            for (int i = 0; i < 2000 && !log.Contains("SC_PlayerSetSchedule : -1"); ++i) {
                net.Run(now);
                server.WaitForFrames(server.Frames().size() + 1, 0.002);
            }
            ASSERT_TRUE(log.Contains("SC_PlayerSetSchedule : -1"));
        };
        {
            plat::LogCapture log;
            deliverTwice(log);
            EXPECT_EQ(Count(log, s.ran), 0u);
            EXPECT_EQ(Count(log, std::string("CommandSuvex: ") + s.method + " answers no request in flight, dropped"),
                      2u);
        }
        EXPECT_EQ(SentBy(s.guarded.send), std::vector<int16_t>{request});
        plat::LogCapture log;
        deliverTwice(log);
        EXPECT_EQ(Count(log, s.ran), 1u);
    }
}

// A reply the client waits for (the player info and the lists of the
// start-up, the answer to a request in flight) that cannot be read ends the
// session with the network tip, as a broken connection does; any other
// unreadable reply is logged and the session goes on.
TEST_F(CommandSuvexInFlight, AnUnreadableAwaitedReplyEndsTheSession) {
    std::vector<std::string> tips;
    net.hooks.openTip = [&](const std::string& text, std::function<void()>) { tips.push_back(text); };
    struct Case {
        const char* what;
        Send send;
        int16_t unreadableAnswerTo;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"the player info", [](CommandSuvex& c) { c.GetMyInfo(); }, CS_PlayerInfo::PROTOCOL, true},
        {"a start-up list", [](CommandSuvex& c) { c.GetEventList(); }, CS_PlayerAffairList::PROTOCOL, true},
        {"a purchase", [](CommandSuvex& c) { c.ShopBuy(501, 1); }, CS_MarketItem::PROTOCOL, true},
        {"a story start", [](CommandSuvex& c) { c.StroyRun(2001); }, CS_PlayerProcessScheme::PROTOCOL, true},
        {"nothing asked", [](CommandSuvex&) {}, CS_MarketItem::PROTOCOL, false},
        {"another kind", [](CommandSuvex& c) { c.ShopBuy(501, 1); }, CS_PlayerSign::PROTOCOL, false},
    };
    int connections = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tips.clear();
        if (!net.isConnect || !NetService::LoginService::Existing()) {
            NetService::SocketError.Reset();
            Connect(++connections);
        }
        NetService::Awaited.Clear();
        c.send(*command);
        // The reply's number with nothing after it, then a refused
        // arrangement (never awaited) to tell when both were read.
        const int16_t reply = static_cast<int16_t>(c.unreadableAnswerTo + 1);
        plat::LogCapture log;
        ASSERT_TRUE(server.Send({0, 4, static_cast<uint8_t>(reply >> 8), static_cast<uint8_t>(reply & 0xff)}));
        ASSERT_TRUE(server.Send(RefusalOf(CS_PlayerSetSchedule::PROTOCOL)));
        for (int i = 0; i < 2000 && tips.empty() && !log.Contains("SC_PlayerSetSchedule : -1"); ++i) {
            net.Run(now);
            server.WaitForFrames(server.Frames().size() + 1, 0.002);
        }
        for (int i = 0; i < 3 && tips.empty(); ++i) net.Run(now);
        if (c.ends) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0].rfind("網絡異常：Read failure", 0), 0u) << tips[0];
            EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
        } else {
            EXPECT_TRUE(tips.empty());
            EXPECT_NE(NetService::LoginService::Existing(), nullptr);
        }
    }
}

}  // namespace
