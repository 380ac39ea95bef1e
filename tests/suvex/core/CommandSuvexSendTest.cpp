// The Suvex senders over a real connection: each request is read back from
// the bytes the game server receives with the catalogue's own request
// classes and shown with its protocol number, field by field, defaults
// included.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/NetCallbackSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace {

using testsupport::ReceivedFrame;

// The request list expands to a chain of ifs that compare the frame's number with each class's
// PROTOCOL, and the first match returns. The text starts with the class name and number, so a
// frame numbered 274 gives "CS_PlayerScheduleList(274) week=6". A number with no class in the list
// falls through to "no request N", which fails the caller's comparison and still shows what
// arrived.
std::string Decode(const ReceivedFrame& frame) {
#define SUVEX_SEND_DECODE(Request)                                        \
    if (frame.protocol == GameProtocolClient::Request::PROTOCOL)          \
        return testsupport::DescribeRequest<GameProtocolClient::Request>( \
            std::string(#Request) + '(' + std::to_string(frame.protocol) + ')', frame.bytes);
    SUVEX_GAME_REQUESTS(SUVEX_SEND_DECODE)
#undef SUVEX_SEND_DECODE
    return "no request " + std::to_string(frame.protocol);
}

// The client connected to a game server of the test bench in the GAME
// phase; the game server only records what it receives. A Suvex root with a
// model is open for the senders that read the role.
class CommandSuvexSend : public ::testing::Test {
protected:
    // A failed ASSERT here leaves SetUp at once and googletest then skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        // The socket error is static state shared by every test in the process, so it is cleared
        // before this test connects.
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        NetCallbackSuvex::Install(net.callBack);
        net.Init();
        net.commandMgr = &commands;
        // The port comes from the server started above and has to be in place before ConnectLogin
        // runs.
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        // The phase changes to GAME only once the server has seen the connection, so no sender
        // runs ahead of it.
        ASSERT_TRUE(server.WaitForConnections(1));
        net.SetNetPhase(NetDef::GAME);
        // The model is filled before the root is published through Kelvaro::sceneMgr, so code that
        // finds the root there also finds its role.
        suvex.data = std::make_unique<SuvexData>();
        suvex.data->Init();
        sceneMgr.suvex = plat::Ref<SceneBehaviour>(&suvex, suvex.lifeToken());
        Kelvaro::sceneMgr = plat::Ref<SceneMgr>(&sceneMgr, sceneMgr.lifeToken());
    }
    void TearDown() override {
        // This static outlives the fixture while the scene manager it refers to is a fixture
        // member, so the reference is dropped before the members are destroyed.
        Kelvaro::sceneMgr.reset();
        net.Close();
        server.Stop();
    }

    // Runs one sender and returns the first frame that arrives after it, or null when none comes.
    // The result points into the frames member, so it is valid only until the next call replaces
    // that vector.
    const ReceivedFrame* Next(const std::function<void(CommandSuvex&)>& send) {
        // Each sender on its own: no earlier request waits for its reply.
        NetService::Awaited.Clear();
        // The count has to be taken before sending. With 3 frames already recorded, the wait is
        // for a 4th and the result is frames[3].
        size_t before = server.Frames().size();
        send(command);
        if (!server.WaitForFrames(before + 1)) return nullptr;
        frames = server.Frames();
        return &frames[before];
    }
    // A missing frame becomes the text "nothing sent", so a silent sender fails as an ordinary
    // string mismatch and the remaining rows still run.
    std::string NextRequest(const std::function<void(CommandSuvex&)>& send) {
        const ReceivedFrame* frame = Next(send);
        return frame ? Decode(*frame) : "nothing sent";
    }

    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
    SceneMgr sceneMgr;
    Suvex suvex;
    CommandSuvex command;
    // Keeps the frames alive behind the pointer that Next returns.
    std::vector<ReceivedFrame> frames;
};

// One row of the table: the call to make and the exact text Decode must give for it. The sender
// string only labels a failure, which is why two rows can use the same method with different
// notes.
struct SenderCase {
    const char* sender;
    std::function<void(CommandSuvex&)> send;
    const char* request;
};

// Every argument is distinct, so a value in the wrong field shows.
const std::vector<SenderCase> SENDERS = {
    // Session, login and start-up.
    {"SessionOpen", [](CommandSuvex& c) { c.SessionOpen(); }, "CS_SESSION_OPEN(225) openType=0 sessionId=\"\""},
    {"SessionClose", [](CommandSuvex& c) { c.SessionClose(); }, "CS_SESSION_CLOSE(228)"},
    {"Login", [](CommandSuvex& c) { c.Login("SIGN-1"); },
     "CS_Login(3075) sign=\"SIGN-1\" accountid=\"\" useInfoId=\"\""},
    {"QuitGame", [](CommandSuvex& c) { c.QuitGame(); }, "CS_LoginOut(258) playerid=0"},
    {"LoadingFinish", [](CommandSuvex& c) { c.LoadingFinish(); }, "CS_LoadingFinish(260)"},
    {"GetMyInfo", [](CommandSuvex& c) { c.GetMyInfo(); }, "CS_PlayerInfo(283) type=0"},
    {"Heart", [](CommandSuvex& c) { c.Heart(); }, "CS_SESSION_HB(230) time=0"},
    // Schedule, daily routine and story line.
    {"GetCalendar", [](CommandSuvex& c) { c.GetCalendar(6); }, "CS_PlayerScheduleList(274) week=6"},
    {"GetEventList", [](CommandSuvex& c) { c.GetEventList(); }, "CS_PlayerAffairList(276) type=0"},
    {"EventArrange", [](CommandSuvex& c) { c.EventArrange(11, 2, 8); },
     "CS_PlayerSetSchedule(264) day=2 time=8 scheduleID=11"},
    {"EventCancel", [](CommandSuvex& c) { c.EventCancel(12, 3, 10); },
     "CS_PlayerScheduleRemove(266) day=3 time=10 scheduleID=12"},
    {"EventRun", [](CommandSuvex& c) { c.EventRun(13, 4, 12); },
     "CS_PlayerScheduleProceed(268) day=4 time=12 scheduleID=13"},
    {"EventFinish",
     [](CommandSuvex& c) {
         // The call takes id, day, time while the request holds day, time, id, so 14, 5, 13 must
         // read back as day=5 time=13 scheduleID=14. The list 7, 3, 9 is unsorted on purpose of
         // the check: a reordered list would not match.
         c.EventFinish(14, 5, 13, {7, 3, 9});
     },
     "CS_PlayerScheduleFinish(270) day=5 time=13 scheduleID=14 selectlist=[7,3,9]"},
    {"EventFinish with no lines", [](CommandSuvex& c) { c.EventFinish(15, 6, 15, {}); },
     "CS_PlayerScheduleFinish(270) day=6 time=15 scheduleID=15 selectlist=[]"},
    {"DailyRun", [](CommandSuvex& c) { c.DailyRun(3); }, "CS_PlayerProcessScheme(350) type=3 schemeid=0"},
    {"StroyRun", [](CommandSuvex& c) { c.StroyRun(501); }, "CS_PlayerProcessScheme(350) type=0 schemeid=501"},
    {"DailyFastRun", [](CommandSuvex& c) { c.DailyFastRun(4); }, "CS_PlayerFastProcessScheme(354) type=4 schemeid=0"},
    {"UnlockDailyFast", [](CommandSuvex& c) { c.UnlockDailyFast(); }, "CS_UnlockPlayerFastScheme(356)"},
    {"DailyStroyLineFinish with a list",
     [](CommandSuvex& c) {
         // Both guide values are 0 here and the next row uses 21 and 22 without a list, so the two
         // rows together cover the list and the guide fields separately.
         c.DailyStroyLineFinish(9002, std::vector<int>{3, 9, 1}, 0, 0);
     },
     "CS_PlayerFinishScheme(352) type=0 schemeid=9002 selectlist=[3,9,1] guideid=0 guidestepid=0"},
    {"DailyStroyLineFinish without a list", [](CommandSuvex& c) { c.DailyStroyLineFinish(9003, std::nullopt, 21, 22); },
     "CS_PlayerFinishScheme(352) type=0 schemeid=9003 selectlist=[] guideid=21 guidestepid=22"},
    {"GetStroyLine", [](CommandSuvex& c) { c.GetStroyLine(); }, "CS_PlayerMainSchemeList(347)"},
    // Items, shop, collections and account.
    {"GetWeiXinRecordList", [](CommandSuvex& c) { c.GetWeiXinRecordList(); }, "CS_PlayerWechatList(293)"},
    {"GetPhoneRecordList", [](CommandSuvex& c) { c.GetPhoneRecordList(); }, "CS_PlayerPhoneList(296)"},
    {"GetEquipList", [](CommandSuvex& c) { c.GetEquipList(); }, "CS_PlayerItemList(305)"},
    {"UseEquip", [](CommandSuvex& c) { c.UseEquip(7, 2); },
     "CS_PlayerUseItem(307) itemid=7 itemcount=2 unlockid=0 all=false"},
    {"UseWeiXinEquip", [](CommandSuvex& c) { c.UseWeiXinEquip(31, 4, "wx_lin"); },
     "CS_WXVideoChat(336) wechatid=\"wx_lin\" itemid=31 count=4"},
    {"GetSignInfo", [](CommandSuvex& c) { c.GetSignInfo(); }, "CS_PlayerSignInfo(299)"},
    {"Sign", [](CommandSuvex& c) { c.Sign(); }, "CS_PlayerSign(301)"},
    {"GetMemoryList", [](CommandSuvex& c) { c.GetMemoryList(); }, "CS_PlayerMemory(290) type=0"},
    {"BuyMomeryVideo", [](CommandSuvex& c) { c.BuyMomeryVideo(909); },
     "CS_MomoryUnLocked(312) momoryid=909 textureid=0"},
    {"BuyMomeryPicture", [](CommandSuvex& c) { c.BuyMomeryPicture(808); },
     "CS_MomoryUnLocked(312) momoryid=0 textureid=808"},
    {"ChangeIndexBg", [](CommandSuvex& c) { c.ChangeIndexBg(61); }, "CS_PlayerChangeSceneId(310) sceneid=61"},
    {"GetMemorandumList", [](CommandSuvex& c) { c.GetMemorandumList(); }, "CS_PlayerWorkPlanList(285) type=0"},
    {"MemorandumGetPrize", [](CommandSuvex& c) { c.MemorandumGetPrize(5); }, "CS_PlayerWorkPlanReward(288) idx=5"},
    {"GetEventDataList", [](CommandSuvex& c) { c.GetEventDataList(); }, "CS_PlayerEventList(319)"},
    {"GetShopList", [](CommandSuvex& c) { c.GetShopList(); }, "CS_MarketChargeList(316)"},
    {"ShopBuy", [](CommandSuvex& c) { c.ShopBuy(1203, 5); }, "CS_MarketItem(314) id=1203 count=5"},
    {"GetActivityList", [](CommandSuvex& c) { c.GetActivityList(); }, "CS_BillActivityList(326)"},
    {"ActivityPrize", [](CommandSuvex& c) { c.ActivityPrize(88); }, "CS_BillActivityReward(328) taskid=88"},
    {"GetLiveInfo", [](CommandSuvex& c) { c.GetLiveInfo(); }, "CS_BillBoard(323)"},
    {"LiveBtnClick", [](CommandSuvex& c) { c.LiveBtnClick(); }, "CS_BillBoardClick(325)"},
    {"PlayerKey", [](CommandSuvex& c) { c.PlayerKey("GIFT-42"); }, "CS_PlayerApplyKey(303) applykey=\"GIFT-42\""},
    {"LinkPhone", [](CommandSuvex& c) { c.LinkPhone("1234", "13800000000", "pw"); },
     "CS_LinkMobilePhone(334) phoneid=\"13800000000\" password=\"pw\" authcode=\"1234\""},
    {"LinkWeiXin", [](CommandSuvex& c) { c.LinkWeiXin("lin", "union-7"); },
     "CS_LinkWeChat(332) type=0 wechatuid=\"union-7\" iconurl=\"1\" nickname=\"lin\""},
    {"GetWardrobeList", [](CommandSuvex& c) { c.GetWardrobeList(); }, "CS_PlayerClothesList(340)"},
    {"UnlockWardrobe", [](CommandSuvex& c) { c.UnlockWardrobe(305); }, "CS_UnlockClothes(338) clothid=305"},
    {"UnLockHyVideo", [](CommandSuvex& c) { c.UnLockHyVideo(); }, "CS_PlayerMainVideoUnlocked(343)"},
    {"SaveGuide", [](CommandSuvex& c) { c.SaveGuide(14); }, "CS_PlayerGuideStep(345) step=14"},
    {"PowerReceive", [](CommandSuvex& c) { c.PowerReceive(); }, "CS_PlayerPowerReward(358)"},
};

// All rows share one connection, and EXPECT lets the loop go on after a mismatch, so one run
// reports every row that differs.
TEST_F(CommandSuvexSend, EverySenderWritesItsRequestFieldByField) {
    for (const SenderCase& c : SENDERS) EXPECT_EQ(NextRequest(c.send), c.request) << c.sender;
    // Next waits for just one new frame, so the total is what reveals a sender that wrote a second
    // one.
    EXPECT_EQ(server.Frames().size(), SENDERS.size());
}

TEST_F(CommandSuvexSend, TheHeartbeatIsTwelveBytes) {
    const ReceivedFrame* frame = Next([](CommandSuvex& c) { c.Heart(); });
    ASSERT_TRUE(frame);
    // The bytes are big-endian: 00 0C is the length 12, counting itself, 00 E6 is protocol 230,
    // and eight zero bytes hold time=0. That makes 2 + 2 + 8 = 12.
    EXPECT_EQ(testsupport::Hex(frame->bytes),
              testsupport::Hex(testsupport::Bytes("00 0C 00 E6 00 00 00 00 00 00 00 00")));
}

// The list is an empty array on the wire when absent, ahead of the guide.
TEST_F(CommandSuvexSend, AFinishWithoutAListSendsACountOfZero) {
    const ReceivedFrame* frame = Next([](CommandSuvex& c) { c.DailyStroyLineFinish(5, std::nullopt, 1, 2); });
    ASSERT_TRUE(frame);
    // 00 16 is the length 22 and 01 60 is protocol 352. Then come four bytes of type 0, four of
    // schemeid 5, a two-byte list count of 0, and four bytes each for guideid 1 and guidestepid 2.
    // Leaving the count out would shift both guide values by two bytes.
    EXPECT_EQ(
        testsupport::Hex(frame->bytes),
        testsupport::Hex(testsupport::Bytes("00 16 01 60 00 00 00 00 00 00 00 05 00 00 00 00 00 01 00 00 00 02")));
}

TEST_F(CommandSuvexSend, ReStartSendsTheRolesPlayerID) {
    // A value other than 0 is needed, since 0 is what the request carries when no role is found.
    suvex.data->role->playerID = 4242;
    EXPECT_EQ(NextRequest([](CommandSuvex& c) { c.ReStart(); }), "CS_ReStart(330) playerid=4242");
    // Without a root there is no role to read.
    Kelvaro::sceneMgr->suvex.reset();
    // Only the scene manager's reference is gone; the fixture's own root still holds 4242. Reading
    // 0 therefore shows that the role is looked up through the scene manager on each call, and
    // that the request still goes out without it.
    EXPECT_EQ(NextRequest([](CommandSuvex& c) { c.ReStart(); }), "CS_ReStart(330) playerid=0");
}

}  // namespace
