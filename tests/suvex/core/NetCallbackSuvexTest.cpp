/*
 * Feeds encoded game replies to NetCallbackSuvex and checks both halves of its work. Parsing a
 * frame only puts an entry in _paramQueue, and CheckParamQueue later runs the waiting entries as
 * methods of the Suvex command. MethodOf links the two halves by giving the method name for a
 * protocol number. The tests call Init before the first frame and build their frames from default
 * replies, so what counts is which replies queue, under which name and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/CommandBase.h"
#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "platform/core/Log.h"
#include "suvex/core/NetCallbackSuvex.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/net/protocol/game/ReceiverKit.h"

namespace {

using namespace GameProtocolClient;

// The replies the client ignores.
const std::set<std::string> DROPPED = {
    "SESSION_HB",         "SC_SESSION_HB",     "SC_NOTIFY",           "SC_CheckProtocol",  "SC_WebSocketError",
    "SC_PlayerAffairAdd", "SC_PlayerTaskList", "SC_PlayerTaskReward", "SC_PaymentOrderId",
};

// The list macro expands the helper once per reply, so a reply added to SUVEX_GAME_REPLIES joins
// the test by itself. #R gives the type name as text, in the spelling DROPPED uses; operation is
// not needed here.
std::vector<gamekit::CatalogueReply> Replies() {
    std::vector<gamekit::CatalogueReply> replies;
#define SUVEX_TEST_REPLY(R, operation) replies.push_back({#R, R::PROTOCOL, gamekit::EncodeFrame(R{})});
    SUVEX_GAME_REPLIES(SUVEX_TEST_REPLY)
#undef SUVEX_TEST_REPLY
    return replies;
}

void Parse(NetCallbackSuvex& handler, const std::vector<uint8_t>& frame) { gamekit::ParseFrame(handler, frame); }

TEST(NetCallbackSuvex, EveryUsedReplyQueuesOnceUnderItsOwnMethod) {
    NetCallbackSuvex handler;
    handler.Init();
    const auto replies = Replies();
    // 64 replies less the 9 names in DROPPED leave the 55 expected below. A reply added to the
    // list or to DROPPED changes these numbers.
    ASSERT_EQ(replies.size(), 64u);
    EXPECT_EQ(gamekit::ExpectUsedRepliesQueueOnce(handler, replies, DROPPED, &NetCallbackSuvex::MethodOf).size(), 55u);
    handler.Clear();
    EXPECT_EQ(handler._paramQueue.Count(), 0u);
}

TEST(NetCallbackSuvex, MethodNamesKeepTheirOwnSpelling) {
    // These names don't follow from the reply types, and some have unusual spelling. They are
    // compared letter by letter, so tidying one on a single side breaks the match.
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {SC_BillActivityList::PROTOCOL, "GetRtActivityList"},
        {SC_PlayerInfo::PROTOCOL, "RtGetMyInfo"},
        {SC_LoginOut::PROTOCOL, "RtQuitGame"},
        {SC_PlayerSetSchedule::PROTOCOL, "RtEventArrange"},
        {SC_MomoryUnLocked::PROTOCOL, "RtBuyMomery"},
        {SC_PlayerChangeSceneId::PROTOCOL, "RtChangeIndexBg"},
        {SC_WXVideoChat::PROTOCOL, "RtUseWeiXinEquip"},
        {SC_PlayerProcessScheme::PROTOCOL, "RtDailyStroyLineRun"},
        {SC_PlayerMainVideoUnlocked::PROTOCOL, "RtUnLockHyVideo"},
        {SC_PlayerNotifyPowerReward::PROTOCOL, "RtPowerReceiveInfo"},
    };
    for (const auto& [protocol, method] : cases) {
        const char* found = NetCallbackSuvex::MethodOf(protocol);
        // Comparing a null char pointer with a std::string is undefined, so a missing name has to
        // end the test here.
        ASSERT_NE(found, nullptr) << method;
        EXPECT_EQ(found, method);
    }
}

// A command object that records the reply methods it is asked to run.
class RecordingSuvexCommand : public CommandBase {
public:
    explicit RecordingSuvexCommand(std::vector<std::string>* calls) {
        // Capturing name by value copies only the pointer, which stays valid because string
        // literals live as long as the program. The calls vector is not owned and must outlive the
        // command.
        for (const char* name : {"RtGetMyInfo", "GetRtActivityList", "RtLogin"})
            AddMethod(name, [calls, name] { calls->push_back(name); });
    }
};

TEST(NetCallbackSuvex, TheDrainRunsTheEntriesPresentInArrivalOrderUnderCommandTwo) {
    std::vector<std::string> calls;
    CommandMgr commands;
    commands.makeSuvex = [&calls] { return std::make_unique<RecordingSuvexCommand>(&calls); };
    commands.Init();
    NetCallbackSuvex handler;
    handler.Init();
    handler.CheckParamQueue(&commands);  // empty: nothing
    Parse(handler, gamekit::EncodeFrame(SC_BillActivityList{}));
    Parse(handler, gamekit::EncodeFrame(SC_PlayerInfo{}));
    Parse(handler, gamekit::EncodeFrame(SC_SESSION_HB{}));
    Parse(handler, gamekit::EncodeFrame(SC_Login{}));
    // Four frames went in, but the heartbeat is one of the ignored replies.
    ASSERT_EQ(handler._paramQueue.Count(), 3u);
    plat::LogCapture log;
    handler.CheckParamQueue(&commands);
    EXPECT_EQ(calls, (std::vector<std::string>{"GetRtActivityList", "RtGetMyInfo", "RtLogin"}));
    EXPECT_EQ(handler._paramQueue.Count(), 0u);
    // Without a command manager the entries are dropped.
    Parse(handler, gamekit::EncodeFrame(SC_Login{}));
    handler.CheckParamQueue(nullptr);
    EXPECT_EQ(handler._paramQueue.Count(), 0u);
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
