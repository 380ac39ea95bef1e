/*
 * Follows a server reply from its frame to the command method that handles it. NetCallbackOrvi
 * parses a frame and queues an entry under a method name, and CheckParamQueue later passes the
 * entries to the Orvi command, which finds its method by that name. The link between the two is
 * plain text, so the tests check the names from both sides: what MethodOf returns for a protocol
 * id, and whether the command has a method so called. The reply catalogue drives two of the tests,
 * so a newly added reply is covered as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "platform/core/Log.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/net/protocol/game/ReceiverKit.h"

namespace {

// The replies the client ignores.
const std::set<std::string> DROPPED = {
    "SESSION_HB",
    "SC_SESSION_HB",
    "SC_NOTIFY",
    "SC_CheckProtocol",
    "SC_WebSocketError",
    "SC_PlayerAffairList",
    "SC_PlayerAffairAdd",
    "SC_PlayerEventList",
    "SC_PaymentOrderId",
    "SC_BillBoard",
    "SC_ReStart",
    "SC_LinkMobilePhone",
    "SC_PlayerGuideStep",
    "SC_PlayerFastProcessScheme",
    "SC_UnlockPlayerFastScheme",
    "SC_UnlockPlayerFastWX",
    "SC_PlayerPowerReward",
    "SC_PlayerNotifyPowerReward",
    "SC_PlayerRankList",
    "SC_PlayerFavoriteList",
};

// Every reply of the catalogue, as a frame of its default values.
std::vector<gamekit::CatalogueReply> Replies() {
    std::vector<gamekit::CatalogueReply> replies;
// #R keeps the class name as text, in the same spelling as the entries of DROPPED. The catalogue
// passes a second argument, which is not needed here.
#define ORVI_TEST_REPLY(R, operation) \
    replies.push_back({#R, QuonGameProtocolClient::R::PROTOCOL, gamekit::EncodeFrame(QuonGameProtocolClient::R{})});
    QUON_GAME_REPLIES(ORVI_TEST_REPLY)
#undef ORVI_TEST_REPLY
    return replies;
}

void Parse(NetCallbackOrvi& handler, const std::vector<uint8_t>& frame) { gamekit::ParseFrame(handler, frame); }

TEST(NetCallbackOrvi, EveryUsedReplyQueuesOnceUnderItsOwnMethod) {
    NetCallbackOrvi handler;
    handler.Init();
    // rfind with position 0 can match only at the start, so this is a prefix test: "RtLogin" gives
    // 0, while "Login" gives npos and fails.
    for (const std::string& method :
         gamekit::ExpectUsedRepliesQueueOnce(handler, Replies(), DROPPED, &NetCallbackOrvi::MethodOf))
        EXPECT_EQ(method.rfind("Rt", 0), 0u) << method;
}

// The method names cannot be derived from the reply names: SC_LoginOut maps to RtQuitGame,
// SC_AddClothes to RtAddWardrobe, and RtcharacterLevelUp has a small c. As they are looked up as
// text, tidying a spelling on one side alone would break the link.
TEST(NetCallbackOrvi, MethodNamesKeepTheirOwnSpelling) {
    using namespace QuonGameProtocolClient;
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {SC_SESSION_OPEN::PROTOCOL, "RtSessionOpen"},
        {SC_SESSION_CLOSE::PROTOCOL, "RtSessionClose"},
        {SC_Login::PROTOCOL, "RtLogin"},
        {SC_LoginOut::PROTOCOL, "RtQuitGame"},
        {SC_GameProcess::PROTOCOL, "RtStart"},
        {SC_GameResource::PROTOCOL, "RtResource"},
        {SC_PlayerInfo::PROTOCOL, "RtGetMyInfo"},
        {SC_PlayerCharacterLevelUp::PROTOCOL, "RtcharacterLevelUp"},
        {SC_AddClothes::PROTOCOL, "RtAddWardrobe"},
        {SC_PlayerApplyKey::PROTOCOL, "RtExchange"},
        {SC_MomoryUnLocked::PROTOCOL, "RtGalleryBuyMomery"},
        {SC_PlayerChangeSkin::PROTOCOL, "RtChangeCharacterSkin"},
        {SC_InvitationClothUnlock::PROTOCOL, "RtInvitationUnlockChother"},
    };
    for (const auto& [protocol, method] : cases) {
        const char* found = NetCallbackOrvi::MethodOf(protocol);
        // Comparing a null char pointer with a std::string is undefined, so a missing name has to
        // stop the test before the next line.
        ASSERT_NE(found, nullptr) << method;
        EXPECT_EQ(found, method);
    }
    EXPECT_EQ(NetCallbackOrvi::MethodOf(CS_Login::PROTOCOL), nullptr);  // a request
}

// Every queued reply reaches a reply method of its own; the drain takes every
// entry present, in order, and runs them (no game open: they change nothing).
TEST(NetCallbackOrvi, EveryQueuedReplyHasItsMethodAndTheDrainRunsThem) {
    CommandMgr commands;
    CommandOrvi::Install(commands);
    commands.Init();
// A reply for which MethodOf gives null is passed over; for the others the command must know the
// name.
#define ORVI_HAS_METHOD(Reply, Handler)                                                            \
    if (const char* method = NetCallbackOrvi::MethodOf(QuonGameProtocolClient::Reply::PROTOCOL)) { \
        EXPECT_TRUE(commands.orvi->HasMethod(method)) << #Reply << " " << method;                  \
    }
    QUON_GAME_REPLIES(ORVI_HAS_METHOD)
#undef ORVI_HAS_METHOD

    NetCallbackOrvi handler;
    handler.Init();
    Parse(handler, gamekit::EncodeFrame(QuonGameProtocolClient::SC_PlayerWechatAdd{}));
    Parse(handler, gamekit::EncodeFrame(QuonGameProtocolClient::SC_PlayerPhoneStart{}));
    ASSERT_EQ(handler._paramQueue.Count(), 2u);
    // Created after the parsing, so it holds only what is logged from the drain on.
    plat::LogCapture log;
    handler.CheckParamQueue(&commands);
    EXPECT_EQ(handler._paramQueue.Count(), 0u);
    // An empty queue alone would not show that the methods were found, so the log is searched for
    // a failed lookup too.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("no method"), std::string::npos) << line;
}

}  // namespace
