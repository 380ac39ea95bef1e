/*
 * Tests the client's connection against a real TCP server on this machine. Bytes sent by the
 * server are cut into frames and parsed by a listener thread, which queues the replies; net.Run
 * drains that queue on the test's thread and calls the command methods. Failures reach the same
 * thread through the text latched in NetService::SocketError, which a later frame turns into one
 * tip. The tests therefore wait with WaitFor when only the listener should act, and with RunUntil
 * when frames should run as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/CommandMgr.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "platform/core/Log.h"
#include "tests/net/NetTestKit.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

using nettest::TestCommand;
using nettest::TestReceiver;
using nettest::WaitFor;
using testsupport::Bytes;
using testsupport::WireWriter;

namespace {

// An echo frame is 8 bytes: a two-byte length that counts itself, a two-byte number and the
// four-byte value.
std::vector<uint8_t> EchoFrame(int32_t v) { return WireWriter().Int(v).Frame(TestReceiver::kEcho); }

// A request without a body. Its number 1 is the one named in the log when it is dropped.
struct Ping : DedudPexoDLL::IWriteMessage {
    void write(DedudPexoDLL::InStream&) const override {}
    int16_t getProtocol() const override { return 1; }
};

const char* const kTipTail = ",請檢查妳的網絡並點擊確定重新連接";

// calls records the hooks in the order they run, tips the texts shown, and tipOk keeps the last
// tip's button action so that a test can press it.
struct Connection : testing::Test {
    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
    TestCommand* cmd = nullptr;
    TestReceiver* login = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> tips;
    std::function<void()> tipOk;
    float now = 0;

    void SetUp() override {
        // The latched text outlives a test, so one left behind by an earlier test would show up
        // here as a failure.
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        // The factories are set before Init, which creates the objects from them. The static_casts
        // below rely on that.
        commands.makeLogin = [] { return std::make_unique<TestCommand>(); };
        commands.Init();
        cmd = static_cast<TestCommand*>(commands.login.get());
        net.callBack.makeLogin = [] { return std::make_unique<TestReceiver>(); };
        net.callBack.makeOrvi = [] { return std::make_unique<TestReceiver>(); };
        net.Init();
        login = static_cast<TestReceiver*>(net.callBack.login.get());
        net.commandMgr = &commands;
        // The server picks its own port, so it must be running before its port can be read.
        net.dataNet->loginPort = server.Port();
        net.hooks.clearWaitMask = [&] { calls.push_back("clearWaitMask"); };
        net.hooks.clearLoginSessionID = [&] { calls.push_back("clearLoginSessionID"); };
        net.hooks.openLoginScene = [&] { calls.push_back("openLoginScene"); };
        net.hooks.endSuvexGuide = [&] { calls.push_back("endSuvexGuide"); };
        net.hooks.openTip = [&](const std::string& text, std::function<void()> ok) {
            calls.push_back("openTip");
            tips.push_back(text);
            tipOk = std::move(ok);
        };
        net.connectComplete = [&] { calls.push_back("connectComplete"); };
    }
    void TearDown() override {
        // The hooks write to calls, tips and tipOk, which are destroyed before net. Closing here
        // ends the connection while they still exist.
        net.Close();
        server.Stop();
    }
    // Time advances by a fixed 0.1 per frame, independent of the real clock.
    void Frame() { net.Run(now += 0.1f); }
    // Runs frames until pred holds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 5) {
        return WaitFor(
            [&] {
                Frame();
                return pred();
            },
            seconds);
    }
    void Connect() {
        // The count is taken first because several tests connect more than once to the same
        // server.
        int before = server.Connections();
        net.ConnectLogin();
        ASSERT_EQ(net.GetNetPhase(), NetDef::LOGIN);
        ASSERT_TRUE(server.WaitForConnections(before + 1));
    }
    DedudPexoDLL::ClientSocket* Socket() {
        // Existing never makes a service, and closing drops it together with its socket. Ask for
        // the socket each time instead of keeping the pointer, and expect null after a close.
        auto* s = NetService::LoginService::Existing();
        return s ? s->LoginSocket.get() : nullptr;
    }
};

TEST_F(Connection, TwoFramesInOneSegmentAreBothHandledInOrder) {
    Connect();
    auto both = EchoFrame(1);
    auto second = EchoFrame(2);
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(server.Send(both));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 2; }));
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2}));
}

TEST_F(Connection, AFrameSplitAtEveryByteIsDeliveredOnceAndTheStreamStaysAligned) {
    Connect();
    // The value has four different bytes, so a lost or swapped byte would change it.
    auto frame = EchoFrame(0x01020304);
    std::vector<size_t> cuts;
    for (size_t i = 1; i < frame.size(); ++i) cuts.push_back(i);
    ASSERT_TRUE(server.SendSplit(frame, cuts, 3));
    // If the split frame took one byte too many or too few, the length of this frame would be read
    // from the wrong place and 7 would never arrive.
    ASSERT_TRUE(server.Send(EchoFrame(7)));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 2; }));
    EXPECT_EQ(cmd->values, (std::vector<int>{0x01020304, 7}));
    EXPECT_EQ(NetService::SocketError.Get(), "");
}

TEST_F(Connection, ALoneTrailingByteWaitsForTheRestOfItsFrame) {
    Connect();
    auto frames = EchoFrame(1);
    auto next = EchoFrame(2);
    // One byte is only half of the length field, so not even the frame's size can be known yet.
    frames.push_back(next[0]);
    ASSERT_TRUE(server.Send(frames));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 1; }));
    // Gives the listener time to act wrongly on the single byte, since a reply that must not come
    // cannot be waited for.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Frame();
    EXPECT_EQ(cmd->values.size(), 1u);
    ASSERT_TRUE(server.Send(std::vector<uint8_t>(next.begin() + 1, next.end())));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 2; }));
}

TEST_F(Connection, ShortFramesAreDroppedAndTheNextFrameIsRead) {
    plat::LogCapture log;
    Connect();
    // The length counts its own two bytes: 2 leaves nothing after it and 3 leaves the single FF.
    // Both are still usable for skipping, so the next frame starts in the right place and the
    // connection stays up.
    auto bytes = Bytes("00 02 00 03 FF");  // lengths 2 and 3: too short for a number
    auto next = EchoFrame(9);
    bytes.insert(bytes.end(), next.begin(), next.end());
    ASSERT_TRUE(server.Send(bytes));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 1; }));
    EXPECT_EQ(cmd->values, (std::vector<int>{9}));
    EXPECT_TRUE(log.Contains("log:parse login data errer: Exceeds the size of the buf"));
    EXPECT_EQ(NetService::SocketError.Get(), "");
}

TEST_F(Connection, ABrokenFrameLengthEndsTheConnectionThroughTheErrorPath) {
    // These lengths cannot be skipped over: 0 and 1 are less than the length field itself, and as
    // signed 16-bit numbers 80 00 is -32768 and FF FF is -1. The start of the next frame is lost,
    // so the connection has to end.
    for (const char* length : {"00 00", "00 01", "80 00", "FF FF"}) {
        SCOPED_TRACE(length);
        calls.clear();
        tips.clear();
        NetService::SocketError.Reset();
        int before = server.Connections();
        net.ConnectLogin();
        ASSERT_TRUE(server.WaitForConnections(before + 1));
        auto bytes = Bytes(length);
        bytes.resize(40, 0xAB);
        ASSERT_TRUE(server.Send(bytes));
        ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
        EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
        EXPECT_EQ(NetService::SocketError.Get(), "");
        EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
        EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_);
        // The latch was cleared with the tip, so further frames have nothing to report.
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(tips.size(), 1u) << "the tip shows once";
    }
}

TEST_F(Connection, ConnectRefusedLatchesItsTextAndTheNextFrameShowsTheTip) {
    plat::LogCapture log;
    net.dataNet->loginPort = testsupport::TcpTestServer::RefusingPort();
    // Puts a reply straight into the queue to show later that this kind of failure does not clear
    // it.
    login->queue.MethodViewResponse(1, "RtEcho", {});
    net.ConnectLogin();
    EXPECT_EQ(NetService::SocketError.Get(), "Connection refused");
    EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_) << "a failed connect does not move the phase";
    EXPECT_EQ(calls, std::vector<std::string>{}) << "connectComplete does not run";
    EXPECT_TRUE(log.Contains("log:与服务器连接失败，原因:Connection refused"));
    // Set by hand so that the error path's change back to false can be seen.
    net.dataNet->SetIsConnect(true);
    Frame();
    EXPECT_TRUE(log.Contains("log:Connection refused"));
    EXPECT_EQ(calls, (std::vector<std::string>{"clearWaitMask", "clearLoginSessionID", "openTip"}));
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Connection refused") + kTipTail}));
    EXPECT_FALSE(net.dataNet->IsConnect());
    EXPECT_EQ(login->queue.Count(), 1u) << "a refused connect keeps the queues";
    EXPECT_EQ(NetService::SocketError.Get(), "");

    calls.clear();
    // Pressing the button goes back to the login scene. While isSuvex holds, the guide is ended as
    // well, between the other two calls.
    tipOk();
    EXPECT_EQ(calls, (std::vector<std::string>{"clearWaitMask", "openLoginScene"}));
    bool suvex = true;
    net.heart.isSuvex = [&] { return suvex; };
    calls.clear();
    tipOk();
    EXPECT_EQ(calls, (std::vector<std::string>{"clearWaitMask", "endSuvexGuide", "openLoginScene"}));
}

TEST_F(Connection, EachLatchedTextAndWhatTheMainThreadDoes) {
    struct Case {
        const char* text;
        bool handled;
        bool clearsQueues;
    };
    // The first three texts clear the queued replies. The next two mean that no connection came
    // about, so the queues are kept. The last is not among the handled texts: it shows no tip and
    // stays latched.
    const Case cases[] = {
        {"Write failure", true, true},           {"Read failure", true, true},
        {"Connect failure", true, true},         {"Connection refused", true, false},
        {"Network is unreachable", true, false}, {"Connection timed out", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tips.clear();
        cmd->values.clear();
        NetService::SocketError.Reset();
        Connect();
        Frame();
        ASSERT_TRUE(server.Send(EchoFrame(5)));
        // Waits without running frames, so the reply is still queued when the error is set and a
        // single frame meets both.
        ASSERT_TRUE(WaitFor([&] { return login->queue.Count() == 1; }));
        NetService::SocketError.Set(c.text);
        Frame();
        if (c.handled) {
            EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：") + c.text + kTipTail}));
            EXPECT_EQ(login->queue.Count(), c.clearsQueues ? 0u : 1u);
            // The frame that shows the tip does not drain, even when the queue is kept.
            EXPECT_TRUE(cmd->values.empty());
            EXPECT_EQ(NetService::SocketError.Get(), "");
            EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
            EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_);
            // A reply kept from this case would satisfy the next case's wait for a count of 1 too
            // early.
            login->queue.Clear();
        } else {
            EXPECT_TRUE(tips.empty());
            EXPECT_EQ(cmd->values, (std::vector<int>{5})) << "replies still drain";
            EXPECT_EQ(NetService::SocketError.Get(), c.text) << "left latched";
            // The unhandled text leaves the connection and the phase alone, so they are reset by
            // hand for the next case.
            net.Close();
            net.SetNetPhase(NetDef::NULL_);
        }
        server.Stop();
        ASSERT_TRUE(server.Start());
        // The restarted server may have a different port.
        net.dataNet->loginPort = server.Port();
    }
}

TEST_F(Connection, AServerCloseOrResetWhileTheClientWaitsRunsTheErrorPathAfterTheRepliesBeforeIt) {
    struct Case {
        const char* name;
        std::vector<int> before;
        bool midFrame;  // the close cuts a frame
        bool reset;     // a reset (RST) instead of an orderly close
    };
    const Case cases[] = {{"nothing pending", {}, false, false},
                          {"two frames, then a cut one", {1, 2}, true, false},
                          {"two frames, then a reset", {1, 2}, false, true},
                          {"two frames and a cut one, then a reset", {1, 2}, true, true}};
    // Replies go into the same list as the hooks, which makes their relative order checkable.
    cmd->onEcho = [&](const nettest::EchoReply& r) { calls.push_back("echo " + std::to_string(r.value)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips.clear();
        cmd->values.clear();
        NetService::SocketError.Reset();
        Connect();
        // Connecting has already recorded connectComplete, which is not part of the expected
        // order.
        calls.clear();
        std::vector<uint8_t> bytes;
        for (int v : c.before) {
            auto frame = EchoFrame(v);
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        }
        if (c.midFrame) {
            auto cut = EchoFrame(3);
            // Five of the eight bytes: the length, the number and one byte of the value. It must
            // never appear as "echo 3".
            bytes.insert(bytes.end(), cut.begin(), cut.begin() + 5);
        }
        if (!bytes.empty()) {
            ASSERT_TRUE(server.Send(bytes));
        }
        if (c.reset) {
            server.ResetClient();
            // Nothing is drained before the listener has seen the reset.
            ASSERT_TRUE(WaitFor([&] { return Socket() && Socket()->ConnectionLost(); }));
        } else {
            server.CloseClient();
        }
        ASSERT_TRUE(RunUntil([&] { return !tips.empty(); })) << "the loss shows without a request";
        // For two replies the list is echo 1, echo 2, clearWaitMask, clearLoginSessionID, openTip.
        std::vector<std::string> expected;
        for (int v : c.before) expected.push_back("echo " + std::to_string(v));
        for (const char* call : {"clearWaitMask", "clearLoginSessionID", "openTip"}) expected.push_back(call);
        EXPECT_EQ(calls, expected) << "the replies before the close run first, in order";
        EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
        EXPECT_EQ(NetService::SocketError.Get(), "");
        EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
        EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_);
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(tips.size(), 1u) << "the tip shows once";
        calls.clear();
        tipOk();
        EXPECT_EQ(calls, (std::vector<std::string>{"clearWaitMask", "openLoginScene"}));
    }
}

TEST_F(Connection, AnUnreadableReplyEndsTheSessionOnlyWhileTheClientWaitsForOne) {
    plat::LogCapture log;
    cmd->onEcho = [&](const nettest::EchoReply& r) { calls.push_back("echo " + std::to_string(r.value)); };
    // The echo's value cut short: the frame cannot be read.
    const std::vector<uint8_t> unreadable = WireWriter().Short(7).Frame(TestReceiver::kEcho);
    for (bool awaiting : {false, true}) {
        SCOPED_TRACE(awaiting ? "a reply is awaited" : "nothing is awaited");
        // Captured by value, because the hook stays set after this round of the loop has ended.
        net.hooks.awaitingReply = [awaiting] { return awaiting; };
        tips.clear();
        cmd->values.clear();
        NetService::SocketError.Reset();
        Connect();
        calls.clear();
        std::vector<uint8_t> bytes = EchoFrame(1);
        bytes.insert(bytes.end(), unreadable.begin(), unreadable.end());
        ASSERT_TRUE(server.Send(bytes));
        ASSERT_TRUE(RunUntil([&] { return !cmd->values.empty(); }));
        // The unreadable frame may be noticed after echo 1 has run, so a few more frames give an
        // error time to show.
        for (int i = 0; i < 3; ++i) Frame();
        if (!awaiting) {
            // Logged and dropped; the session goes on.
            EXPECT_TRUE(tips.empty());
            // A further echo proves that the session is still usable after the dropped frame.
            ASSERT_TRUE(server.Send(EchoFrame(2)));
            ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 2; }));
            EXPECT_EQ(net.GetNetPhase(), NetDef::LOGIN);
            net.Close();
            net.SetNetPhase(NetDef::NULL_);
            continue;
        }
        // The readable reply before the bad one still runs before the session ends.
        EXPECT_EQ(calls, (std::vector<std::string>{"echo 1", "clearWaitMask", "clearLoginSessionID", "openTip"}));
        EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
        EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
        EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_);
        EXPECT_TRUE(log.Contains("cannot be read"));
        calls.clear();
        tipOk();
        EXPECT_EQ(calls, (std::vector<std::string>{"clearWaitMask", "openLoginScene"}));
    }
}

TEST_F(Connection, AReplyArrivingDuringADrainJustBeforeTheServerClosesStillRuns) {
    Connect();
    ASSERT_TRUE(server.Send(EchoFrame(1)));
    ASSERT_TRUE(WaitFor([&] { return login->queue.Count() == 1; }));
    cmd->onEcho = [&](const nettest::EchoReply& r) {
        // Only reply 1 sends and closes. Without this check reply 2 would do it again.
        if (r.value != 1) return;
        ASSERT_TRUE(server.Send(EchoFrame(2)));
        server.CloseClient();
        // Bytes arrive in order, so once the loss is seen the listener has read reply 2 too. The
        // first frame therefore knows of the loss but must hold it back until that reply has run.
        ASSERT_TRUE(WaitFor([&] { return Socket() && Socket()->ConnectionLost(); }));
    };
    Frame();
    EXPECT_EQ(cmd->values, (std::vector<int>{1}));
    EXPECT_TRUE(tips.empty()) << "reply 2 came after the snapshot: not yet";
    Frame();
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
}

// A session-close reply closes the connection itself (and opens the login
// scene, which connects again); the server's close after it is no failure,
// even when an earlier reply tried to send on the closed stream.
TEST_F(Connection, AFinalReplyThatClosesTheConnectionWinsOverTheServerClose) {
    // The runs cover both choices: 0 closes, 1 closes and reconnects, 2 and 3 do the same after a
    // reset.
    for (int run = 0; run < 4; ++run) {
        bool reconnect = run % 2 == 1;
        bool reset = run >= 2;  // the server resets the connection instead of closing it
        SCOPED_TRACE(std::string(reconnect ? "closes and reconnects" : "closes") + (reset ? ", after a reset" : ""));
        tips.clear();
        cmd->values.clear();
        NetService::SocketError.Reset();
        Connect();
        int before = server.Connections();
        cmd->onEcho = [&](const nettest::EchoReply& r) {
            // The server is already gone here, so the request is lost. It must not latch a write
            // failure that would hide reply 99.
            if (r.value == 1) CommandBase::SendCmd(Ping());
            if (r.value != 99) return;
            // Close keeps the phase, so it is reset by hand. The new connection then moves it from
            // NULL_ to LOGIN again.
            net.SetNetPhase(NetDef::NULL_);
            net.Close();
            if (reconnect) net.ConnectLogin();
        };
        auto bytes = EchoFrame(1);
        auto last = EchoFrame(99);
        bytes.insert(bytes.end(), last.begin(), last.end());
        ASSERT_TRUE(server.Send(bytes));
        if (reset) {
            server.ResetClient();
        } else {
            server.CloseClient();
        }
        ASSERT_TRUE(WaitFor([&] { return Socket() && Socket()->ConnectionLost(); }));
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(cmd->values, (std::vector<int>{1, 99}));
        EXPECT_TRUE(tips.empty());
        // An error left over from the old connection would end the new one in its first frame.
        EXPECT_EQ(NetService::SocketError.Get(), "") << "nothing held for the next connection";
        if (reconnect) {
            EXPECT_TRUE(server.WaitForConnections(before + 1));
            ASSERT_NE(Socket(), nullptr);
            EXPECT_TRUE(Socket()->isListening.load());
            EXPECT_EQ(net.GetNetPhase(), NetDef::LOGIN);
        } else {
            EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
        }
        // The method refers to locals of this round, so it is removed before they go out of scope.
        cmd->onEcho = nullptr;
        net.Close();
        net.SetNetPhase(NetDef::NULL_);
    }
}

TEST_F(Connection, ClosingOurOwnConnectionAfterTheServerClosedLatchesNothing) {
    Connect();
    server.CloseClient();
    // The listener has noted the loss but no frame has reported it yet. Closing must discard it,
    // or the tip would appear for a connection the client gave up itself.
    ASSERT_TRUE(WaitFor([&] { return Socket() && Socket()->ConnectionLost(); }));
    net.Close();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(NetService::SocketError.Get(), "");
    EXPECT_TRUE(tips.empty());
}

TEST_F(Connection, ARequestAfterAServerCloseIsDroppedAndTheCloseIsReportedOnce) {
    plat::LogCapture log;
    Connect();
    server.CloseClient();
    ASSERT_TRUE(WaitFor([&] { return Socket() && Socket()->ConnectionLost(); }));
    // The request must not latch "Write failure": the close is reported by the next frame as "Read
    // failure", and the second frame adds no other tip.
    CommandBase::SendCmd(Ping());
    EXPECT_TRUE(log.Contains("log:request dropped: the server closed the connection"));
    EXPECT_EQ(NetService::SocketError.Get(), "");
    Frame();
    Frame();
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
}

TEST_F(Connection, ClosingFromTheMainThreadLatchesNothing) {
    Connect();
    net.Close();
    EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
    EXPECT_EQ(NetService::SocketError.Get(), "");
    EXPECT_TRUE(server.WaitForClientClose());
    // Callers that want to log in afresh after a Close therefore set the phase to NULL_
    // themselves.
    EXPECT_EQ(net.GetNetPhase(), NetDef::LOGIN) << "Close keeps the phase";
}

TEST_F(Connection, AFrameSentAtOnceOnAcceptIsParsedInTheNewPhase) {
    // The frame can arrive before ConnectLogin returns. Frames are not parsed in phase NULL_, so
    // the phase must have moved before the listener reads, or 42 would be lost.
    server.SetOnConnect([](testsupport::TcpTestServer& s) { s.Send(EchoFrame(42)); });
    Connect();
    ASSERT_TRUE(RunUntil([&] { return !cmd->values.empty(); }));
    EXPECT_EQ(cmd->values, (std::vector<int>{42}));
}

TEST_F(Connection, ARequestWithoutAConnectionIsDroppedAndTheNextConnectUsesTheNewTarget) {
    plat::LogCapture log;
    Connect();
    net.Close();
    CommandBase::SendCmd(Ping());
    EXPECT_EQ(NetService::LoginService::Existing(), nullptr) << "sending makes no service";
    EXPECT_EQ(NetService::SocketError.Get(), "");
    EXPECT_TRUE(log.Contains("log:request 1 dropped: no connection"));

    testsupport::TcpTestServer other;
    ASSERT_TRUE(other.Start());
    // The port is read again at each connect, so changing it between connections is enough to
    // reach another server.
    net.dataNet->loginPort = other.Port();
    net.ConnectLogin();
    EXPECT_TRUE(other.WaitForConnections(1));
    CommandBase::SendCmd(Ping());
    EXPECT_TRUE(other.WaitForFrames(1));
    net.Close();
}

TEST_F(Connection, PhaseMovesNullLoginGameAndStaysGame) {
    net.hooks.getStroyIP = [] { return std::string("127.0.0.1"); };
    net.hooks.getStroyPort = [&] { return server.Port(); };
    Connect();
    net.Close();
    // Close left the phase at LOGIN, and this connection moves it to GAME. The next one starts
    // from GAME and stays there.
    net.ConnectStroy();
    EXPECT_EQ(net.GetNetPhase(), NetDef::GAME);
    net.Close();
    net.ConnectStroy();
    EXPECT_EQ(net.GetNetPhase(), NetDef::GAME);
    // One for the login connection and one for each of the two that follow.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "connectComplete"), 3);
    EXPECT_TRUE(server.WaitForConnections(3));
}

TEST_F(Connection, TheLoginServerMayBeAHostNameOrAnIPv6Literal) {
    testsupport::TcpTestServer six;
    ASSERT_TRUE(six.Start(0, plat::AddressFamily::IPv6));
    struct Case {
        const char* host;
        testsupport::TcpTestServer* server;
    };
    for (const Case& c : {Case{"localhost", &server}, Case{"::1", &six}}) {
        SCOPED_TRACE(c.host);
        NetService::SocketError.Reset();
        // The earlier round's Close left the phase at LOGIN, which would make the check below pass
        // without a change.
        net.SetNetPhase(NetDef::NULL_);
        net.dataNet->loginIP = c.host;
        net.dataNet->loginPort = c.server->Port();
        net.ConnectLogin();
        EXPECT_EQ(NetService::SocketError.Get(), "");
        EXPECT_EQ(net.GetNetPhase(), NetDef::LOGIN);
        ASSERT_TRUE(c.server->WaitForConnections(1));
        ASSERT_TRUE(c.server->Send(EchoFrame(6)));
        ASSERT_TRUE(RunUntil([&] { return !cmd->values.empty(); }));
        EXPECT_EQ(cmd->values, std::vector<int>{6});
        cmd->values.clear();
        net.Close();
    }
    EXPECT_TRUE(tips.empty());
}

TEST_F(Connection, AGameServerGivenByAddressConnectsOverIPv4OrIPv6AndAHostNameIsRefused) {
    testsupport::TcpTestServer six;
    ASSERT_TRUE(six.Start(0, plat::AddressFamily::IPv6));
    Connect();
    net.Close();
    std::string host = "::1";
    // The hook reads host by reference, so assigning the variable later changes the next
    // connection's target.
    net.hooks.getStroyIP = [&] { return host; };
    net.hooks.getStroyPort = [&] { return six.Port(); };
    net.ConnectStroy();
    EXPECT_EQ(net.GetNetPhase(), NetDef::GAME);
    EXPECT_TRUE(six.WaitForConnections(1));
    net.Close();

    plat::LogCapture log;
    host = "localhost";
    // The port belongs to a server that is listening, so the failure comes from the host name and
    // not from a refused connection.
    net.hooks.getStroyPort = [&] { return server.Port(); };
    int before = server.Connections();
    net.ConnectStroy();
    EXPECT_TRUE(log.Contains("log:Socket error"));
    EXPECT_EQ(NetService::SocketError.Get(), "Connect failure");
    Frame();
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Connect failure") + kTipTail}));
    EXPECT_EQ(server.Connections(), before) << "a game server's address is never looked up";
}

TEST_F(Connection, AnUnknownLoginHostFailsToConnect) {
    plat::LogCapture log;
    // Names under .invalid are reserved and never resolve. The failure is "Connect failure", not
    // "Connection refused", because no address was ever tried.
    net.dataNet->loginIP = "no-such-host.invalid";
    net.ConnectLogin();
    EXPECT_EQ(NetService::SocketError.Get(), "Connect failure");
    Frame();
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Connect failure") + kTipTail}));
}

TEST_F(Connection, AFrameThatNeverCompletesEndsTheConnectionAfterTheLimit) {
    // The limit is set before connecting, so it is in force from the first byte.
    net.frameTimeout = 0.2;
    Connect();
    auto bytes = EchoFrame(1);
    // A length of 0x5A12 and 62 more bytes: the frame never completes.
    std::vector<uint8_t> stalled = Bytes("5A 12");
    stalled.resize(64, 0x37);
    bytes.insert(bytes.end(), stalled.begin(), stalled.end());
    ASSERT_TRUE(server.Send(bytes));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }, 3));
    // The bound lies below the 0.2 limit because the clock here starts after the bytes were sent.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_EQ(cmd->values, std::vector<int>{1}) << "the reply before it still runs";
    EXPECT_EQ(tips, (std::vector<std::string>{std::string("網絡異常：Read failure") + kTipTail}));
    EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
    EXPECT_EQ(net.GetNetPhase(), NetDef::NULL_);
}

TEST_F(Connection, FramesThatKeepCompletingNeverHitTheLimit) {
    net.frameTimeout = 0.2;
    Connect();
    // Each frame completes well within the limit, though the pending bytes
    // never run out for longer than it.
    std::vector<uint8_t> bytes;
    for (int v : {1, 2, 3}) {
        auto frame = EchoFrame(v);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    std::vector<size_t> cuts;
    // The 24 bytes are cut at 3, 6 and so on up to 21, never at the frame ends 8 and 16. The
    // pieces that end frames 1 and 2 also begin the next one, so bytes stay pending throughout.
    // The limit must count from the frame's start, not from when the buffer was last empty.
    for (size_t at = 3; at < bytes.size(); at += 3) cuts.push_back(at);
    ASSERT_TRUE(server.SendSplit(bytes, cuts, 30));
    ASSERT_TRUE(RunUntil([&] { return cmd->values.size() == 3; }));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(tips.empty());
}

TEST_F(Connection, FramesInPhaseNullAreNotParsed) {
    plat::LogCapture log;
    Connect();
    // The connection stays open and only the phase goes back, which isolates the phase as the
    // reason for not parsing.
    net.SetNetPhase(NetDef::NULL_);
    ASSERT_TRUE(server.Send(EchoFrame(1)));
    // The 8 is the whole echo frame. No frames run here, because the listener itself logs the
    // line.
    ASSERT_TRUE(WaitFor([&] { return log.Contains("log:parse data error,remains: 8"); }));
    EXPECT_EQ(login->parsed.load(), 0);
}

TEST_F(Connection, AReplyMethodThatClosesTheConnectionDuringABurstDoesNotDeadlock) {
    Connect();
    std::atomic<bool> stop{false};
    // Keeps the listener busy queuing replies while the method below closes the connection from
    // inside the drain. If each side waited for the other, the test would hang.
    std::thread burst([&] {
        for (int i = 0; i < 5000 && !stop; ++i)
            if (!server.Send(EchoFrame(i))) break;
    });
    cmd->onEcho = [&](const nettest::EchoReply&) { net.Close(); };
    ASSERT_TRUE(RunUntil([&] { return !cmd->values.empty(); }));
    stop = true;
    burst.join();
    EXPECT_EQ(NetService::LoginService::Existing(), nullptr);
    EXPECT_EQ(NetService::SocketError.Get(), "");
}

TEST_F(Connection, AReplyArrivingDuringADrainIsHandledInTheNextFrameExactlyOnce) {
    Connect();
    ASSERT_TRUE(server.Send(EchoFrame(1)));
    ASSERT_TRUE(WaitFor([&] { return login->queue.Count() == 1; }));
    cmd->onEcho = [&](const nettest::EchoReply& r) {
        if (r.value != 1) return;
        ASSERT_TRUE(server.Send(EchoFrame(2)));
        // The method waits inside the drain for the listener. If the drain kept the queue locked
        // while methods run, the second reply could not be queued and this wait would fail.
        ASSERT_TRUE(WaitFor([&] { return login->parsed.load() == 2; })) << "the listener enqueues during the drain";
    };
    Frame();
    EXPECT_EQ(cmd->values, (std::vector<int>{1}));
    EXPECT_EQ(login->queue.Count(), 1u);
    Frame();
    // The extra frame would show reply 2 again if the drain had left it in the queue.
    Frame();
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2}));
}

}  // namespace
