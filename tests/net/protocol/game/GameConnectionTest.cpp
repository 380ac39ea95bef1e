// Both game catalogues behind a real connection on 127.0.0.1: frames cut
// by the socket's listener, parsed on its thread through the network
// manager's dispatch.

#include <gtest/gtest.h>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/ReplyReceiver.h"
#include "platform/core/Log.h"
#include "tests/net/NetTestKit.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

using testsupport::WireWriter;

namespace {

// Lets the recording handler stand where the network manager expects a ReplyReceiver. A frame
// handed to ParseMessage goes on to the handler's parseMessage, whose calls the tests read back
// from log. The this-> is needed because parseMessage comes from a base that depends on the
// template parameter.
template <class Handler>
class Receiver : public ReplyReceiver, public Handler {
public:
    void ParseMessage(void* session, DedudPexoDLL::OutStream& stream) override { this->parseMessage(session, stream); }
    void CheckParamQueue(CommandMgr*) override {}
    // Does nothing, so a Clear from the manager leaves the recorded calls in place.
    void Clear() override {}
};

// One server, one network manager and the receiver between them. Connect must succeed before
// Operations or receiver is used.
template <class Handler>
struct GameConnection {
    testsupport::TcpTestServer server;
    // Declared before net because net keeps a pointer to it; members are destroyed in reverse
    // order, so net goes first.
    CommandMgr commands;
    NetMgr net;
    // Borrowed from net.callBack.orvi, which owns it; null until Connect has run Init.
    Receiver<Handler>* receiver = nullptr;

    // Returns void because the ASSERT macros need it. A failure inside only leaves this method,
    // hence the ASSERT_NO_FATAL_FAILURE around the calls.
    void Connect() {
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        // Must be set before Init, and must make exactly this type, since the static_cast below
        // does not check it.
        net.callBack.makeOrvi = [] { return std::make_unique<Receiver<Handler>>(); };
        net.Init();
        receiver = static_cast<Receiver<Handler>*>(net.callBack.orvi.get());
        net.commandMgr = &commands;
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        ASSERT_TRUE(server.WaitForConnections(1));
        // Set before Connect returns, so the tests send their frames with the game phase already
        // in place.
        net.SetNetPhase(NetDef::GAME);
    }
    // Also runs when an assertion ends a test early. The client side closes before the server
    // stops and before the members are destroyed.
    ~GameConnection() {
        net.Close();
        server.Stop();
    }
    std::vector<std::string> Operations() {
        std::vector<std::string> names;
        for (const auto& c : receiver->log.Calls()) names.push_back(c.operation);
        return names;
    }
};

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> frames) {
    std::vector<uint8_t> all;
    for (const auto& f : frames) all.insert(all.end(), f.begin(), f.end());
    return all;
}

}  // namespace

TEST(GameConnection, IgnoredAndBrokenOrviFramesLeaveTheStreamInStep) {
    GameConnection<gamekit::RecordingOrviHandler> c;
    ASSERT_NO_FATAL_FAILURE(c.Connect());
    plat::LogCapture capture;
    // The payloads are 8, 1, 11, 0, 12 and 1 bytes. The fifth reads its result and the list [7],
    // then needs four bytes for mainid and finds two.
    auto bytes = Join({
        WireWriter().Int(1).Int(2).Frame(264),                    // no class
        WireWriter().SByte(0).Frame(267),                         // a request's number
        WireWriter().SByte(0).Short(1).Int(8).Int(3).Frame(296),  // SC_PlayerItemList
        WireWriter().Frame(3076),                                 // SC_Login without its byte
        WireWriter().Int(0).Short(1).Int(7).Short(0).Frame(339),  // SC_PlayerMainSchemeList cut short
        WireWriter().SByte(-4).Frame(3076),                       // SC_Login
    });
    ASSERT_TRUE(c.server.SendSplit(bytes, {3, 17, 40}));
    // The good SC_Login is the last frame, so a second call means the frames before it have been
    // handled and their log lines can be checked.
    ASSERT_TRUE(nettest::WaitFor([&] { return c.receiver->log.Calls().size() == 2; }));
    EXPECT_EQ(c.Operations(), (std::vector<std::string>{"onSC_PlayerItemList", "onSC_Login"}));
    auto calls = c.receiver->log.Calls();
    auto items = std::static_pointer_cast<QuonGameProtocolClient::SC_PlayerItemList>(calls[0].message);
    ASSERT_EQ(items->itemList.size(), 1u);
    EXPECT_EQ(items->itemList[0].itemid, 8);
    EXPECT_EQ(std::static_pointer_cast<QuonGameProtocolClient::SC_Login>(calls[1].message)->result, -4);
    // The 8 bytes are the two ints of frame 264, the 1 below is the sbyte of frame 267: an ignored
    // frame reports its unread payload.
    EXPECT_TRUE(capture.Contains("parse data error,remains: 8"));
    EXPECT_TRUE(capture.Contains("parse data error,remains: 1"));
    EXPECT_EQ(NetService::SocketError.Get(), "");
}

TEST(GameConnection, SuvexRepliesArriveWhenItsCatalogueReadsTheGameServer) {
    GameConnection<gamekit::RecordingSuvexHandler> c;
    ASSERT_NO_FATAL_FAILURE(c.Connect());
    using namespace GameProtocolClient;
    WireWriter week;
    // After the sbyte and int, flag 1 opens schedulelist: indexweek 3, then one entry of four ints
    // and the sbyte continuetime 2. The final 0 is the flag of the absent scheduleproceed.
    week.SByte(0).Int(0).SByte(1).Int(3).Short(1).Int(1).Int(9).Int(301).Int(0).SByte(2).SByte(0);
    auto bytes = Join({
        WireWriter().String("s1").Frame(ReplyNumber::SC_SESSION_OPEN),
        WireWriter().Int(0).Frame(CS_PlayerScheduleList::PROTOCOL),  // a request's number
        week.Frame(ReplyNumber::SC_PlayerScheduleList),
        WireWriter().SByte(0).Frame(ReplyNumber::SC_Login),
    });
    ASSERT_TRUE(c.server.Send(bytes));
    // Four frames but three calls, as the request's number reaches no operation.
    ASSERT_TRUE(nettest::WaitFor([&] { return c.receiver->log.Calls().size() == 3; }));
    EXPECT_EQ(c.Operations(), (std::vector<std::string>{"onSC_SESSION_OPEN", "onSC_PlayerScheduleList", "onSC_Login"}));
    auto calls = c.receiver->log.Calls();
    EXPECT_EQ(std::static_pointer_cast<SC_SESSION_OPEN>(calls[0].message)->sessionId, "s1");
    auto list = std::static_pointer_cast<SC_PlayerScheduleList>(calls[1].message);
    ASSERT_TRUE(list->schedulelist);
    EXPECT_EQ(list->schedulelist->indexweek, 3);
    EXPECT_EQ(list->schedulelist->ScheduleList[0].continuetime, 2);
    EXPECT_FALSE(list->scheduleproceed);
}
