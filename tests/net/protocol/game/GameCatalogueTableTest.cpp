// Whole-catalogue checks, driven by the reply and request lists of both game
// catalogues: a message added to a list is covered here with no new test.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/ReplyReceiver.h"
#include "platform/core/Log.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/support/tcp/WireWriter.h"

using namespace gamekit;

namespace {

// The Orvi handler plugged into the dispatcher, so frames go through the
// listener's own parse-and-catch path.
class OrviReceiver : public ReplyReceiver, public RecordingOrviHandler {
public:
    void ParseMessage(void* session, DedudPexoDLL::OutStream& stream) override { parseMessage(session, stream); }
    void CheckParamQueue(CommandMgr*) override {}
    void Clear() override {}
};

struct Catalogue {
    std::string name;
    std::vector<ReplyCase> replies;
    std::vector<RequestCase> requests;
    std::function<ParseOutcome(const std::vector<uint8_t>&)> parse;
};

std::vector<Catalogue> Catalogues() {
    return {{"Orvi", OrviReplies(), OrviRequests(), Parse<RecordingOrviHandler>},
            {"Suvex", SuvexReplies(), SuvexRequests(), Parse<RecordingSuvexHandler>}};
}

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& frame, size_t length) {
    return {frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace

TEST(GameCatalogueTable, EveryReplyReadsItsWholeFrameAndCallsItsNamedOperation) {
    for (const auto& catalogue : Catalogues()) {
        for (const auto& reply : catalogue.replies) {
            SCOPED_TRACE(catalogue.name + " " + reply.name);
            EXPECT_EQ(reply.operation, reply.name == "SESSION_HB" ? "onSessionHB" : "on" + reply.name);
            auto out = catalogue.parse(reply.frame());
            ASSERT_FALSE(out.failed) << out.failure;
            ASSERT_EQ(out.calls.size(), 1u);
            EXPECT_EQ(out.calls[0].operation, reply.operation);
            EXPECT_EQ(out.calls[0].message->ClassName(), reply.name);
            EXPECT_EQ(out.remain, 0);
        }
    }
}

// Each cut copies only the shorter bytes, so a read past them is a
// sanitizer report, not a silent read of the rest of the frame.
TEST(GameCatalogueTable, EveryReplyCutShortFailsWithoutCallingAnOperation) {
    for (const auto& catalogue : Catalogues()) {
        for (const auto& reply : catalogue.replies) {
            auto frame = reply.frame();
            for (size_t length = 0; length < frame.size(); ++length) {
                SCOPED_TRACE(catalogue.name + " " + reply.name + " cut at " + std::to_string(length));
                auto out = catalogue.parse(Prefix(frame, length));
                EXPECT_TRUE(out.failed);
                EXPECT_TRUE(out.calls.empty());
            }
        }
    }
}

TEST(GameCatalogueTable, ACutOrviReplyIsLoggedAndDroppedByTheListenerPath) {
    NetMgr net;
    net.callBack.makeOrvi = [] { return std::make_unique<OrviReceiver>(); };
    net.Init();
    net.SetNetPhase(NetDef::GAME);
    auto* receiver = static_cast<OrviReceiver*>(net.callBack.orvi.get());
    NetService::LoginService service(&net);

    for (const auto& reply : OrviReplies()) {
        auto frame = reply.frame();
        plat::LogCapture capture;
        service.AnalySisData(Prefix(frame, frame.size() - 1));
        EXPECT_TRUE(capture.Contains("parse login data errer: ")) << reply.name;
        service.AnalySisData(frame);
        EXPECT_FALSE(capture.Contains("remains")) << reply.name;
    }
    auto calls = receiver->log.Calls();
    ASSERT_EQ(calls.size(), OrviReplies().size());
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].operation, OrviReplies()[i].operation);
}

TEST(GameCatalogueTable, RequestNumbersAndUnknownNumbersReadNothingMore) {
    const std::vector<uint8_t> payload{0x00, 0x00, 0x00, 0x01, 0x02};
    for (const auto& catalogue : Catalogues()) {
        std::set<int16_t> replyNumbers;
        for (const auto& r : catalogue.replies) replyNumbers.insert(r.protocol);
        std::vector<int16_t> numbers{0, -1, 227, 230, 264, 411, 3073, 3077, 32767, -32768};
        for (const auto& r : catalogue.requests) numbers.push_back(r.protocol);
        for (int16_t number : numbers) {
            if (replyNumbers.count(number)) continue;  // SESSION_HB goes both ways
            SCOPED_TRACE(catalogue.name + " number " + std::to_string(number));
            auto frame = testsupport::WireWriter().Raw(payload).Frame(number);
            auto out = catalogue.parse(frame);
            EXPECT_FALSE(out.failed);
            EXPECT_TRUE(out.calls.empty());
            EXPECT_EQ(out.remain, static_cast<int>(payload.size()));
        }
    }
}

TEST(GameCatalogueTable, NumbersFollowTheCatalogueRules) {
    for (const auto& catalogue : Catalogues()) {
        SCOPED_TRACE(catalogue.name);
        std::map<std::string, int16_t> requests;
        for (const auto& r : catalogue.requests) requests[r.name] = r.protocol;
        std::set<int16_t> used;
        for (const auto& r : catalogue.requests) EXPECT_TRUE(used.insert(r.protocol).second) << r.name;
        for (const auto& r : catalogue.replies) {
            if (r.name == "SESSION_HB") continue;
            EXPECT_TRUE(used.insert(r.protocol).second) << r.name << " reuses " << r.protocol;
            // A reply answering a request of the same name takes the next number.
            auto request = requests.find("CS_" + r.name.substr(3));
            if (request != requests.end()) {
                EXPECT_EQ(r.protocol, request->second + 1) << r.name;
            }
        }
    }
}

TEST(GameCatalogueTable, OrviIndexHasExactlyTheListedHoles) {
    auto orvi = Catalogues()[0];
    EXPECT_EQ(orvi.requests.size(), 60u);
    EXPECT_EQ(orvi.replies.size(), 90u);
    std::set<int> used;
    for (const auto& r : orvi.requests) used.insert(r.protocol);
    for (const auto& r : orvi.replies) used.insert(r.protocol);
    std::set<int> holes;
    for (int n = 225; n <= 410; ++n) {
        if (!used.count(n)) holes.insert(n);
    }
    std::set<int> expected{227, 230, 264, 280, 309, 311, 313, 315, 321, 325, 345, 347, 349, 351, 363, 365};
    for (int n = 232; n <= 234; ++n) expected.insert(n);
    for (int n = 236; n <= 256; ++n) expected.insert(n);
    EXPECT_EQ(holes, expected);
    for (int n : {3074, 3075, 3076}) EXPECT_TRUE(used.count(n)) << n;
    EXPECT_EQ(used.size(), 149u);
}

TEST(GameCatalogueTable, SuvexHasEveryRequestAndAReplyPerHandlerOperation) {
    auto suvex = Catalogues()[1];
    EXPECT_EQ(suvex.requests.size(), 47u);  // SESSION_HB included, as it also reads
    EXPECT_EQ(suvex.replies.size(), 64u);
}

// Result widths as the message tables give them; every reply not listed
// carries an int result.
TEST(GameCatalogueTable, EveryReplyHasTheResultWidthOfItsTable) {
    const std::map<std::string, std::set<std::string>> orvi{
        {"sbyte",
         {"SC_LoginOut",
          "SC_GameProcess",
          "SC_Login",
          "SC_PlayerInfo",
          "SC_PlayerApplyKey",
          "SC_PlayerItemList",
          "SC_PlayerAffairList",
          "SC_PlayerAffairAdd",
          "SC_PlayerMemory",
          "SC_AddMemory",
          "SC_UnlockClothes",
          "SC_PlayerClothesList",
          "SC_AddClothes",
          "SC_PlayerMainVideoUnlocked",
          "SC_SynthesisItem",
          "SC_PlayerSignInfo",
          "SC_PlayerSign",
          "SC_ReadMail",
          "SC_GetMailAttachment",
          "SC_DeleteMail"}},
        {"string", {"SC_WebSocketError"}},
        {"none",
         {"SESSION_HB", "SC_SESSION_HB", "SC_SESSION_OPEN", "SC_NOTIFY", "SC_SESSION_CLOSE", "SC_CheckProtocol",
          "SC_GameResource", "SC_PlayerItemChange", "SC_NotifyPaymentDone", "SC_PlayerEventList", "SC_NewMailNotify",
          "SC_PlayerRankList", "SC_PlayerFavoriteList"}},
    };
    const std::map<std::string, std::set<std::string>> suvex{
        {"sbyte",
         {"SC_Login",
          "SC_LoginOut",
          "SC_GameProcess",
          "SC_PlayerSetSchedule",
          "SC_PlayerScheduleRemove",
          "SC_PlayerScheduleProceed",
          "SC_PlayerScheduleFinish",
          "SC_PlayerScheduleNext",
          "SC_PlayerScheduleList",
          "SC_PlayerAffairList",
          "SC_PlayerInfo",
          "SC_PlayerWorkPlanList",
          "SC_PlayerWorkPlanUpdate",
          "SC_PlayerWorkPlanReward",
          "SC_PlayerMemory",
          "SC_AddMemory",
          "SC_PlayerWechatList",
          "SC_PlayerWechatAdd",
          "SC_PlayerPhoneList",
          "SC_PlayerPhoneAdd",
          "SC_PlayerSignInfo",
          "SC_PlayerSign",
          "SC_PlayerApplyKey",
          "SC_PlayerItemList",
          "SC_UnlockClothes",
          "SC_PlayerClothesList",
          "SC_AddClothes",
          "SC_PlayerMainVideoUnlocked"}},
        {"none",
         {"SESSION_HB", "SC_SESSION_HB", "SC_SESSION_OPEN", "SC_NOTIFY", "SC_SESSION_CLOSE", "SC_CheckProtocol",
          "SC_GameResource", "SC_WebSocketError", "SC_PlayerAffairAdd", "SC_PlayerTaskList", "SC_PlayerTaskReward",
          "SC_PlayerItemChange", "SC_MarketChargeList", "SC_NotifyPaymentDone", "SC_PlayerEventList",
          "SC_PaymentOrderId"}},
    };
    auto expected = [](const std::map<std::string, std::set<std::string>>& table, const std::string& name) {
        for (const auto& [type, names] : table) {
            if (names.count(name)) return type;
        }
        return std::string("int");
    };
    for (const auto& r : OrviReplies()) EXPECT_EQ(r.result, expected(orvi, r.name)) << "Orvi " << r.name;
    for (const auto& r : SuvexReplies()) EXPECT_EQ(r.result, expected(suvex, r.name)) << "Suvex " << r.name;
}
