// The Orvi senders over a real connection: each request is read back from
// the bytes the game server receives with the catalogue's own request
// classes and shown field by field, defaults included.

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
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace {

using testsupport::ReceivedFrame;
using testsupport::WireWriter;

// Turns a frame back into text by its protocol id. The text starts with the request's class name
// and goes on with its fields as name=value, so one string comparison checks both which request
// went out and what it carried. An id outside the catalogue gives "no request" and the number,
// which equals no expected text here, so the failure names the id.
std::string Decode(const ReceivedFrame& frame) {
// Expands to one if with a return inside for a request, so the first class whose PROTOCOL equals
// the frame's id does the reading. #Request hands over the class name as a string, which is why
// the expected texts begin with names such as CS_Login.
#define ORVI_SEND_DECODE(Request)                                    \
    if (frame.protocol == QuonGameProtocolClient::Request::PROTOCOL) \
        return testsupport::DescribeRequest<QuonGameProtocolClient::Request>(#Request, frame.bytes);
    // The catalogue macro supplies the request names, so a request added there is decoded here
    // without another edit.
    QUON_GAME_REQUESTS(ORVI_SEND_DECODE)
#undef ORVI_SEND_DECODE
    return "no request " + std::to_string(frame.protocol);
}

// The client connected to a game server of the test bench in the GAME
// phase; the game server only records what it receives.
class CommandOrviSend : public ::testing::Test {
protected:
    // The order matters: the server has to run before its port is read, and the port has to be in
    // place before ConnectLogin. A failed ASSERT leaves SetUp at once; gtest then skips the test
    // body but still calls TearDown.
    void SetUp() override {
        // SocketError is static and outlives a fixture, so the reset keeps what an earlier test
        // left in it away from this one.
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        NetCallbackOrvi::Install(net.callBack);
        net.Init();
        net.commandMgr = &commands;
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        // Waits until the server side has seen the connection, so no request is sent or counted
        // before there is one.
        ASSERT_TRUE(server.WaitForConnections(1));
        // No login exchange takes place, so the phase is set directly. Connecting must not add a
        // frame either: the tests expect the server to hold exactly their own requests.
        net.SetNetPhase(NetDef::GAME);
    }
    // The client closes its end first, so it is not left connected to a server that has stopped.
    void TearDown() override {
        net.Close();
        server.Stop();
    }

    // Runs send and returns what the next frame received decodes to.
    std::string NextRequest(const std::function<void(CommandOrvi&)>& send) {
        // Each sender on its own: no earlier request waits for its reply.
        NetService::Awaited.Clear();
        // The server keeps the frames of the whole test, so the count before the call is also the
        // index of the first frame after it. For the second row of SENDERS before is 1: the wait
        // is for 2 frames and Frames()[1] is decoded. A count taken after send could already
        // include the new frame.
        size_t before = server.Frames().size();
        send(command);
        // When no frame arrives, returning here avoids reading past the end of Frames(). The text
        // equals no expected request, so a silent sender fails its comparison.
        if (!server.WaitForFrames(before + 1)) return "nothing sent";
        // Only the first new frame is read. A second one from the same sender goes unnoticed here,
        // which is why the tests also compare the total count.
        return Decode(server.Frames()[before]);
    }

    testsupport::TcpTestServer server;
    // net holds the address of this object. Members are destroyed in reverse order of declaration,
    // so standing ahead of net keeps it alive for as long as net exists.
    CommandMgr commands;
    NetMgr net;
    CommandOrvi command;
};

// One row of the table. The sender text is only a label for the failure message, so it may say
// more than a method name, as "StroyLineFinish with tutorial" does.
struct SenderCase {
    const char* sender;
    std::function<void(CommandOrvi&)> send;
    // The exact text Decode must return. Fields the sender leaves alone appear with their
    // defaults, such as textureid=0 for GalleryBuyMomeryVideo, so a sender that starts filling one
    // of them fails its row. Strings are quoted, which makes an empty one visible as "".
    const char* request;
};

// Every argument is distinct, so a value in the wrong field shows.
const std::vector<SenderCase> SENDERS = {
    // Start-up lists.
    {"GetEquipList", [](CommandOrvi& c) { c.GetEquipList(); }, "CS_PlayerItemList"},
    {"GetShopList", [](CommandOrvi& c) { c.GetShopList(); }, "CS_MarketChargeList"},
    {"GetSignInfo", [](CommandOrvi& c) { c.GetSignInfo(); }, "CS_PlayerSignInfo"},
    {"GetActivityList", [](CommandOrvi& c) { c.GetActivityList(); }, "CS_BillActivityList"},
    {"GetWeiXinRecordList", [](CommandOrvi& c) { c.GetWeiXinRecordList(); }, "CS_PlayerWechatList"},
    {"GetPhoneRecordList", [](CommandOrvi& c) { c.GetPhoneRecordList(); },
     "CS_PlayerPhoneList personid=0 storyid=0 affairid=0"},
    {"GetStroyLine", [](CommandOrvi& c) { c.GetStroyLine(); }, "CS_PlayerMainSchemeList"},
    {"GetMailList", [](CommandOrvi& c) { c.GetMailList(); }, "CS_MailList"},
    {"GetWardrobeList", [](CommandOrvi& c) { c.GetWardrobeList(); }, "CS_PlayerClothesList"},
    {"GetCharacterList", [](CommandOrvi& c) { c.GetCharacterList(); }, "CS_PlayerCharacterList"},
    {"GetChapterList", [](CommandOrvi& c) { c.GetChapterList(); }, "CS_PlayerInstanceList"},
    {"GetGalleryList", [](CommandOrvi& c) { c.GetGalleryList(); }, "CS_PlayerMemory type=0"},
    {"GetLastRankList", [](CommandOrvi& c) { c.GetLastRankList(); }, "CS_LastCharacterFavorRankList"},
    {"GetInvitationInfo", [](CommandOrvi& c) { c.GetInvitationInfo(); }, "CS_PlayerInvitationInfo"},
    {"GetMoonCardInfo", [](CommandOrvi& c) { c.GetMoonCardInfo(); }, "CS_PlayerVipInfo"},
    // Items, shop and rewards.
    {"UseEquip", [](CommandOrvi& c) { c.UseEquip(7, 2); },
     "CS_PlayerUseItem itemid=7 itemcount=2 unlockid=0 all=false"},
    {"UseWeiXinEquip", [](CommandOrvi& c) { c.UseWeiXinEquip(31, 4, "wx_lin"); },
     "CS_WXVideoChat wechatid=\"wx_lin\" itemid=31 count=4"},
    {"ShopBuy", [](CommandOrvi& c) { c.ShopBuy(1203, 5); }, "CS_MarketItem id=1203 count=5"},
    {"Sign", [](CommandOrvi& c) { c.Sign(); }, "CS_PlayerSign"},
    {"ActivityPrize", [](CommandOrvi& c) { c.ActivityPrize(88); }, "CS_BillActivityReward taskid=88"},
    {"Exchange", [](CommandOrvi& c) { c.Exchange("GIFT-42"); }, "CS_PlayerApplyKey applykey=\"GIFT-42\""},
    {"MoonCardReward", [](CommandOrvi& c) { c.MoonCardReward(); }, "CS_PlayerVipReward"},
    {"StartDaily", [](CommandOrvi& c) { c.StartDaily(3); }, "CS_ProcessDaily type=3"},
    {"FinishDaily", [](CommandOrvi& c) { c.FinishDaily(6); }, "CS_FinishDaily type=6"},
    {"Rename", [](CommandOrvi& c) { c.Rename("小林"); }, "CS_ModifyName nickname=\"小林\""},
    {"BindLinkWechat", [](CommandOrvi& c) { c.BindLinkWechat("lin_acc", "pw-secret"); },
     "CS_LinkWeChat type=0 wechatuid=\"pw-secret\" iconurl=\"\" nickname=\"lin_acc\""},
    {"SaveGuide", [](CommandOrvi& c) { c.SaveGuide(14); }, "CS_PlayerGuideStep step=14"},
    // Story line, chats, calls and mail.
    {"StroyLineRun", [](CommandOrvi& c) { c.StroyLineRun(501); }, "CS_PlayerProcessScheme type=0 schemeid=501"},
    {"StroyLineFinish",
     [](CommandOrvi& c) {
         // The choices 3, 9, 1 are in no sorted order, so reordering them on the way would show.
         // The two zeros cannot be told from defaults; the next row passes 21 and 22 to show which
         // goes to guideid and which to guidestepid.
         c.StroyLineFinish(9002, {3, 9, 1}, 0, 0);
     },
     "CS_PlayerFinishScheme type=0 schemeid=9002 selectlist=[3,9,1] guideid=0 guidestepid=0"},
    {"StroyLineFinish with tutorial", [](CommandOrvi& c) { c.StroyLineFinish(9003, {}, 21, 22); },
     "CS_PlayerFinishScheme type=0 schemeid=9003 selectlist=[] guideid=21 guidestepid=22"},
    {"AddWeiXinRecord", [](CommandOrvi& c) { c.AddWeiXinRecord(1, 2, 3, 4); },
     "CS_PlayerWechatAdd personid=1 affairid=2 storyid=3 stepid=4"},
    {"WeiXinTimeStart", [](CommandOrvi& c) { c.WeiXinTimeStart(1, 2, 3, 4); },
     "CS_PlayerWechatStartTime personid=1 storyid=3 affairid=2 stepid=4"},
    {"WeiXinTimeEnd", [](CommandOrvi& c) { c.WeiXinTimeEnd(5, 6, 7, 8); },
     "CS_PlayerWechatFinishTime personid=5 storyid=7 affairid=6 stepid=8"},
    {"WeiXinFinish", [](CommandOrvi& c) { c.WeiXinFinish(1, 2, 3); },
     "CS_PlayerWechatFinish personid=1 storyid=3 affairid=2"},
    {"PhoneFinish", [](CommandOrvi& c) { c.PhoneFinish(1, 2, 3); },
     "CS_PlayerPhoneFinish personid=1 affairid=2 storyid=3 finish=0"},
    {"ReadMail", [](CommandOrvi& c) { c.ReadMail(77); }, "CS_ReadMail mailId=77"},
    {"GetMail",
     [](CommandOrvi& c) {
         // Both ids travel in one request, not in one request per mail.
         c.GetMail({4, 9});
     },
     "CS_GetMailAttachment mailId=[4,9]"},
    {"DelMail",
     [](CommandOrvi& c) {
         // The ids are unsorted on purpose of the check: they must arrive in the caller's order.
         c.DelMail({9, 4, 12});
     },
     "CS_DeleteMail mailId=[9,4,12]"},
    // Company, collection and social.
    {"characterLevelUp", [](CommandOrvi& c) { c.characterLevelUp(101); }, "CS_PlayerCharacterLevelUp persionid=101"},
    {"CharacterUseExpEquip", [](CommandOrvi& c) { c.CharacterUseExpEquip(101, 2005, 3); },
     "CS_PlayerUseExpItem itemid=2005 itemcount=3 persionid=101"},
    {"ChangeCharacterSkin", [](CommandOrvi& c) { c.ChangeCharacterSkin(102, "skin_red"); },
     "CS_PlayerChangeSkin persionid=102 skin=\"skin_red\" idle=\"\""},
    {"ChangeCharacterVideoSkin", [](CommandOrvi& c) { c.ChangeCharacterVideoSkin(102, "idle_red"); },
     "CS_PlayerChangeSkin persionid=102 skin=\"\" idle=\"idle_red\""},
    {"Compose", [](CommandOrvi& c) { c.Compose(4401); }, "CS_SynthesisItem itemId=4401"},
    {"ChangeIndexBg", [](CommandOrvi& c) { c.ChangeIndexBg(61); }, "CS_PlayerChangeSceneId sceneid=61"},
    {"UnlockWardrobe", [](CommandOrvi& c) { c.UnlockWardrobe(305); }, "CS_UnlockClothes clothid=305"},
    {"ChapterFinish",
     [](CommandOrvi& c) {
         // Node 12 is the first argument but the last field, instanceid; the character ids go
         // ahead of it.
         c.ChapterFinish(12, {101, 102, 103});
     },
     "CS_PlayerFinishInstance characterids=[101,102,103] instanceid=12"},
    {"GalleryUnLockHy", [](CommandOrvi& c) { c.GalleryUnLockHy(); }, "CS_PlayerMainVideoUnlocked"},
    {"GalleryBuyMomeryVideo", [](CommandOrvi& c) { c.GalleryBuyMomeryVideo(909); },
     "CS_MomoryUnLocked momoryid=909 textureid=0"},
    {"LuckdrawGirl", [](CommandOrvi& c) { c.LuckdrawGirl(10); }, "CS_RollLotteryCharacter count=10"},
    {"LuckdrawEquip", [](CommandOrvi& c) { c.LuckdrawEquip(1); }, "CS_RollLotteryEquip count=1"},
    {"GetCurrentRankList", [](CommandOrvi& c) { c.GetCurrentRankList(); }, "CS_CharacterFavorRankList"},
    {"RankListFavor", [](CommandOrvi& c) { c.RankListFavor(103, 25); },
     "CS_CharacterFavor characterid=103 favornum=25"},
    {"Invitation", [](CommandOrvi& c) { c.Invitation(104, 306, "see you at eight", 45); },
     "CS_Invitation character=104 timecount=45 clothid=306 linename=\"see you at eight\""},
    {"InvitationUnlockChother", [](CommandOrvi& c) { c.InvitationUnlockChother(104, 307); },
     "CS_InvitationClothUnlock character=104 clothid=307"},
    {"InvitationLabel", [](CommandOrvi& c) { c.InvitationLabel(105, 8); },
     "CS_InvitationLable characterid=105 lableid=8"},
    // The session senders, unchanged.
    {"SessionOpen", [](CommandOrvi& c) { c.SessionOpen(); }, "CS_SESSION_OPEN openType=0 sessionId=\"\""},
    {"Login", [](CommandOrvi& c) { c.Login("SIGN-1"); }, "CS_Login sign=\"SIGN-1\" accountid=\"\" useInfoId=\"\""},
    {"LoadingFinish", [](CommandOrvi& c) { c.LoadingFinish(); }, "CS_LoadingFinish"},
    {"GetMyInfo", [](CommandOrvi& c) { c.GetMyInfo(); }, "CS_PlayerInfo type=0"},
    {"QuitGame", [](CommandOrvi& c) { c.QuitGame(); }, "CS_LoginOut playerid=0"},
    {"SessionClose", [](CommandOrvi& c) { c.SessionClose(); }, "CS_SESSION_CLOSE"},
};

// The rows run in table order over one connection, with SessionClose as the last, so a new row
// belongs ahead of the session senders that end the game.
TEST_F(CommandOrviSend, EverySenderWritesItsRequestFieldByField) {
    // EXPECT rather than ASSERT: a wrong row is reported under its label and the remaining rows
    // still run.
    for (const SenderCase& c : SENDERS) EXPECT_EQ(NextRequest(c.send), c.request) << c.sender;
    // One frame per row. An extra frame that has arrived by now makes the count too high, even if
    // the rows themselves matched.
    EXPECT_EQ(server.Frames().size(), SENDERS.size());
}

// An empty list sends nothing: the next frame the server sees is the one
// sent after it.
TEST_F(CommandOrviSend, MailWithAnEmptyListSendsNothing) {
    // The three calls count as one send. Had either empty list produced a frame, that frame would
    // be the first new one and would decode to CS_GetMailAttachment or CS_DeleteMail instead of
    // CS_PlayerSign.
    EXPECT_EQ(NextRequest([](CommandOrvi& c) {
                  c.GetMail({});
                  c.DelMail({});
                  c.Sign();
              }),
              "CS_PlayerSign");
    // The Sign request is the only frame in the whole test.
    EXPECT_EQ(server.Frames().size(), 1u);
}

// The mappings a field-by-name reading could hide, against bytes written
// apart from the client's writer.
TEST_F(CommandOrviSend, IrregularMappingsOnTheWire) {
    // Like SenderCase, but with the expected frame as raw bytes instead of decoded text.
    struct Case {
        const char* sender;
        std::function<void(CommandOrvi&)> send;
        std::vector<uint8_t> bytes;
    };
    // SENDERS reads frames back with the catalogue's own classes, so a field order wrong in both
    // their writing and their reading would cancel out there. The expected bytes here do not pass
    // through those classes.
    const std::vector<Case> cases = {
        // The password travels in wechatuid, ahead of the account name.
        {"BindLinkWechat", [](CommandOrvi& c) { c.BindLinkWechat("acc", "pw"); },
         WireWriter().Int(0).String("pw").String("").String("acc").Frame(323)},
        // The story played goes in schemeid; no choices is an empty array.
        {"StroyLineFinish", [](CommandOrvi& c) { c.StroyLineFinish(5, {}, 0, 0); },
         testsupport::Bytes("00 16 01 57 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 00 00 00")},
        // The cast comes before the node.
        {"ChapterFinish",
         [](CommandOrvi& c) {
             // The same call as in SENDERS, now checked for the position of the list ahead of
             // instanceid.
             c.ChapterFinish(12, {101, 102, 103});
         },
         testsupport::Bytes("00 16 01 81 00 03 00 00 00 65 00 00 00 66 00 00 00 67 00 00 00 0C")},
        {"ChangeCharacterVideoSkin", [](CommandOrvi& c) { c.ChangeCharacterVideoSkin(2, "v"); },
         WireWriter().Int(2).String("").String("v").Frame(380)},
        // The event id goes in affairid, which follows storyid here.
        {"WeiXinTimeStart", [](CommandOrvi& c) { c.WeiXinTimeStart(1, 2, 3, 4); },
         WireWriter().Int(1).Int(3).Int(2).Int(4).Frame(276)},
    };
    for (const Case& c : cases) {
        // The frame's index is found as in NextRequest, but the frame is not decoded.
        size_t before = server.Frames().size();
        c.send(command);
        // ASSERT ends the test when the frame is missing, because Frames()[before] would then be
        // out of range.
        ASSERT_TRUE(server.WaitForFrames(before + 1)) << c.sender;
        // Comparing hex text instead of vectors makes a failure print both frames in readable
        // form.
        EXPECT_EQ(testsupport::Hex(server.Frames()[before].bytes), testsupport::Hex(c.bytes)) << c.sender;
    }
}

}  // namespace
