/*
 * Runs the login command against a test TCP server and checks both directions: the frames each
 * sender puts on the wire, and the hooks each reply calls. The fixture wires CommandMgr, NetMgr
 * and CommandLogin together and replaces the hooks with recorders that append to one list, so the
 * order of effects can be compared. Some tests drive the network by calling net.Run with a made-up
 * frame time; the reply table calls the Rt methods directly and needs no connection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/CommandMgr.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/protocol/CommandLogin.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/NetCallbackLogin.h"
#include "platform/core/Log.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

using namespace LoginProtocolClient;
using testsupport::Hex;
using testsupport::WireWriter;

namespace {

// Polls about every millisecond until the condition holds or the real-time limit passes. The
// condition is tested before the clock, so it is evaluated at least once, even with a limit of
// zero.
bool WaitFor(const std::function<bool()>& pred, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Builds a sign-in reply: result, a two-byte count, then an id, a zero int and an empty string for
// each game. LoginReply(0, {2}) is 4 + 4 + 2 + 10 = 20 bytes.
std::vector<uint8_t> LoginReply(int32_t result, std::vector<int32_t> games, int16_t protocol = 3076) {
    WireWriter w;
    w.Int(result).Short(static_cast<int16_t>(games.size()));
    for (int32_t id : games) w.Int(id).Int(0).String("");
    return w.Frame(protocol);
}

// Declaration order matters here: members are destroyed in reverse, so net, which holds a pointer
// to commands, goes first and the server last.
struct LoginFixture : testing::Test {
    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
    // Borrowed from commands, which must outlive it; set in SetUp once Init has run.
    CommandLogin* cmd = nullptr;
    // Names of the hooks called, with their arguments, in the order of the calls.
    std::vector<std::string> calls;
    bool loginOpen = true;
    bool startOpen = true;
    // Frame time handed to net.Run. RunUntil moves it forward by 0.1 for each poll, independent of
    // the real clock.
    float now = 0;

    void SetUp() override {
        // SocketError is static and outlives a fixture, so whatever an earlier test left in it is
        // cleared first.
        NetService::SocketError.Reset();
        ASSERT_TRUE(server.Start());
        // Install has to come before Init, and Of is asked after both. If it finds no command, the
        // ASSERT ends SetUp and googletest skips the test body.
        CommandLogin::Install(commands);
        commands.Init();
        cmd = CommandLogin::Of(commands);
        ASSERT_TRUE(cmd);
        NetCallbackLogin::Install(net.callBack);
        net.Init();
        net.commandMgr = &commands;
        // The port is known once the server has started, which is why Start stands at the top.
        net.dataNet->loginPort = server.Port();
        auto rec = [this](std::string name) {
            return [this, name](auto... v) {
                std::string text = name;
                if constexpr (sizeof...(v) > 0) {
                    text += '(';
                    ((text += Text(v)), ...);
                    text += ')';
                }
                calls.push_back(text);
            };
        };
        auto& h = cmd->hooks;
        h.getPackageName = [] { return std::string("pkg"); };
        h.saveLoginSessionID = rec("saveLoginSessionID");
        h.saveIsCloseLoadingBar = rec("saveIsCloseLoadingBar");
        // Written out by hand because Text has no overload for a list. Two games are recorded as
        // saveGameInfoList(1,2), an empty list as saveGameInfoList().
        h.saveGameInfoList = [this](const std::vector<LoginPexoDLL::GameInfo>& list) {
            std::string text = "saveGameInfoList(";
            for (size_t k = 0; k < list.size(); ++k) {
                if (k) text += ',';
                text += std::to_string(list[k].gameid);
            }
            text += ')';
            calls.push_back(text);
        };
        h.saveIP = rec("saveIP");
        h.savePort = rec("savePort");
        h.saveSign = rec("saveSign");
        h.saveStroyID = rec("saveStroyID");
        h.saveResourcesAddress = rec("saveResourcesAddress");
        h.saveLoadingAddress = rec("saveLoadingAddress");
        h.saveChargeAddress = rec("saveChargeAddress");
        // Both scene hooks read the fixture's flags at each call, so a test can open or close the
        // scenes between replies without installing hooks again.
        h.isLoginSceneOpen = [this] { return loginOpen; };
        h.isStartSceneOpen = [this] { return startOpen; };
        h.clearWaitMask = rec("clearWaitMask");
        h.sessionOpen = rec("sessionOpen");
        h.loginComplete = rec("loginComplete");
        h.loginFail = rec("loginFail");
        h.sdkLoginFail = rec("sdkLoginFail");
        h.phoneLoginFail = rec("phoneLoginFail");
        h.registerLogin = rec("registerLogin");
        h.selectFail = rec("selectFail");
        h.selectComplete = rec("selectComplete");
    }
    void TearDown() override {
        // The client side closes before the server it is connected to stops.
        net.Close();
        server.Stop();
    }
    static std::string Text(const std::string& s) { return s; }
    static std::string Text(int32_t v) { return std::to_string(v); }
    void Connect() {
        net.ConnectLogin();
        ASSERT_EQ(net.GetNetPhase(), NetDef::LOGIN);
        ASSERT_TRUE(server.WaitForConnections(1));
    }
    // Runs one network frame before each look at the condition, on the test's own thread. The wait
    // is bounded by WaitFor's five real seconds, not by the frame time.
    bool RunUntil(const std::function<bool()>& pred) {
        return WaitFor([&] {
            net.Run(now += 0.1f);
            return pred();
        });
    }
    // Compares the whole recorded text, so a hook with arguments has to be named with them:
    // "loginFail" does not match "loginFail(-1)".
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// The argument order of the senders differs from the order on the wire. PhoneLogin takes "138"
// first, yet it goes out as the fourth string, and the two numbers at the end swap places.
TEST_F(LoginFixture, EachSenderPutsItsArgumentsInWireOrder) {
    Connect();
    cmd->SessionOpen();
    cmd->Login("pkg", "user", "pw", 104, "dev");
    cmd->QuickLogin("pkg", 104, "dev", 1, "quick");
    cmd->SDKLogin("pkg", 104, "dev", 7, "union", "tok");
    cmd->PhoneLogin("138", "pw", "code", "pkg", "dev", 1, 104);
    cmd->Register("user", "pw", 2, "dev");
    cmd->SelectStroy(2);
    // The frames cross a real socket, so the test waits until all seven have arrived before it
    // looks at them.
    ASSERT_TRUE(server.WaitForFrames(7));
    auto frames = server.Frames();
    // Listed in the order of the calls above. A single TCP connection keeps that order, so frames
    // are matched by index.
    const std::vector<uint8_t> expected[] = {
        WireWriter().SByte(0).String("").String("pkg").Frame(225),
        WireWriter().String("user").String("pw").Long(104).String("pkg").String("dev").Frame(3075),
        WireWriter().String("dev").String("quick").Long(104).String("pkg").Int(1).Frame(3077),
        WireWriter().String("dev").String("union").Long(104).String("pkg").Int(7).String("tok").Frame(3081),
        WireWriter().String("dev").String("pw").String("code").String("138").Long(104).String("pkg").Int(1).Frame(3083),
        WireWriter().String("user").String("pw").Int(2).String("dev").Frame(3079),
        WireWriter().Int(2).Frame(257),
    };
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Hex(frames[i].bytes), Hex(expected[i])) << i;
}

TEST_F(LoginFixture, PasswordLoginRoadOverTheWire) {
    server.On(225, [](testsupport::TcpTestServer& s, const testsupport::ReceivedFrame&) {
        s.Send(WireWriter().SByte(0).String("S1").Short(0).Int(0).Frame(226));
    });
    server.On(3075,
              [](testsupport::TcpTestServer& s, const testsupport::ReceivedFrame&) { s.Send(LoginReply(0, {2})); });
    // Replaces the recorder from SetUp, so it has to add its own name to the list. Sending the
    // login from inside the hook chains the second request to the first reply.
    cmd->hooks.sessionOpen = [this] {
        calls.push_back("sessionOpen");
        cmd->Login("pkg", "user", "pw", 104, "dev");
    };
    Connect();
    cmd->SessionOpen();
    // loginComplete is the last effect expected, so the full list can be compared once it has been
    // seen.
    ASSERT_TRUE(RunUntil([&] { return Called("loginComplete"); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"saveLoginSessionID(S1)", "saveIsCloseLoadingBar(0)", "sessionOpen",
                                               "saveGameInfoList(2)", "loginComplete"}));
    auto frames = server.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // Twelve bytes: four of header with number 225 (00 E1), a zero byte, an empty string of two
    // bytes, and "pkg" with its length in five. The name comes from the getPackageName hook.
    EXPECT_EQ(Hex(frames[0].bytes), "00 0C 00 E1 00 00 00 00 03 70 6B 67");
}

TEST_F(LoginFixture, EachReplyAndItsEffect) {
    struct Case {
        const char* name;
        std::function<void(CommandLogin&)> reply;
        bool sceneOpen;
        std::vector<std::string> calls;
        const char* log;
    };
    // The makers below return closures that capture by value, because these run later, from the
    // table loop, when the makers' own parameters are gone.
    auto sessionOpen = [](const char* id, int close) {
        return [=](CommandLogin& c) {
            SC_SESSION_OPEN m;
            m.sessionId = id;
            m.loadingclose = close;
            c.RtSessionOpen(m);
        };
    };
    // The first argument serves as a type tag and its value is unused. For each tag if constexpr
    // keeps just the one matching call; the others would not compile, since each Rt method takes
    // its own message type.
    auto signIn = [](auto type, int32_t result) {
        return [=](CommandLogin& c) {
            decltype(type) m;
            m.result = result;
            // Success carries two games and a refusal none, which gives the saved list "1,2" in
            // the cases with result 0.
            m.gamelist.resize(result == 0 ? 2 : 0);
            if (result == 0) m.gamelist[0].gameid = 1, m.gamelist[1].gameid = 2;
            if constexpr (std::is_same_v<decltype(type), SC_Login>) c.RtLogin(m);
            if constexpr (std::is_same_v<decltype(type), SC_QuickLogin>) c.RtQuickLogin(m);
            if constexpr (std::is_same_v<decltype(type), SC_SDKLogin>) c.RtSDKLogin(m);
            if constexpr (std::is_same_v<decltype(type), SC_MobilePhoneLogin>) c.RtPhoneLogin(m);
        };
    };
    auto reg = [](int8_t result) {
        return [=](CommandLogin& c) {
            SC_Register m;
            m.result = result;
            c.RtReg(m);
        };
    };
    // Every field is filled even for a refusal, so the "select refused" case proves that none of
    // them is saved then.
    auto select = [](int32_t result) {
        return [=](CommandLogin& c) {
            SC_SelectGame m;
            m.result = result;
            m.gameid = 2;
            m.host = "10.1.1.1";
            m.port = 23000;
            m.sign = "SG";
            m.resourcepath = "res";
            m.downloadpath = "dl";
            m.paypath = "pay";
            m.loadingclose = 1;
            c.RtSelectStroy(m);
        };
    };
    // Data is saved whether or not the scene is open, while calls that touch the scene need it
    // open: "phone ok, scene closed" still saves the list but gets no loginComplete. A refusal
    // with the scene closed leaves just its log line.
    const Case cases[] = {
        {"session without id", sessionOpen("", 1), true, {"saveLoginSessionID()", "clearWaitMask"}, nullptr},
        {"session granted",
         sessionOpen("S", 1),
         true,
         {"saveLoginSessionID(S)", "saveIsCloseLoadingBar(1)", "sessionOpen"},
         nullptr},
        {"session, scene closed",
         sessionOpen("S", 0),
         false,
         {"saveLoginSessionID(S)", "saveIsCloseLoadingBar(0)"},
         nullptr},
        {"login ok", signIn(SC_Login(), 0), true, {"saveGameInfoList(1,2)", "loginComplete"}, nullptr},
        {"login refused", signIn(SC_Login(), -1), true, {"clearWaitMask", "loginFail(-1)"}, "SC_Login : -1"},
        {"login refused, scene closed", signIn(SC_Login(), -1), false, {}, "SC_Login : -1"},
        {"quick refused", signIn(SC_QuickLogin(), -2), true, {"clearWaitMask", "loginFail(-2)"}, "SC_QuickLogin : -2"},
        {"quick ok", signIn(SC_QuickLogin(), 0), true, {"saveGameInfoList(1,2)", "loginComplete"}, nullptr},
        {"sdk refused", signIn(SC_SDKLogin(), -3), true, {"clearWaitMask", "sdkLoginFail(-3)"}, "SC_SDKLogin : -3"},
        {"phone refused",
         signIn(SC_MobilePhoneLogin(), -4),
         true,
         {"clearWaitMask", "phoneLoginFail(-4)"},
         "SC_MobilePhoneLogin : -4"},
        {"phone ok, scene closed", signIn(SC_MobilePhoneLogin(), 0), false, {"saveGameInfoList(1,2)"}, nullptr},
        {"register ok", reg(0), true, {"registerLogin"}, "SC_Login : 0"},
        {"register refused", reg(-5), true, {"clearWaitMask", "loginFail(-5)"}, "SC_Login : -5"},
        {"select refused", select(-6), true, {"selectFail"}, "SC_SelectGame : -6"},
        {"select ok",
         select(0),
         true,
         {"saveIP(10.1.1.1)", "savePort(23000)", "saveSign(SG)", "saveStroyID(2)", "saveResourcesAddress(res)",
          "saveLoadingAddress(dl)", "saveIsCloseLoadingBar(1)", "saveChargeAddress(pay)", "selectComplete"},
         nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a line logged by an earlier one from satisfying this
        // one.
        plat::LogCapture log;
        calls.clear();
        loginOpen = startOpen = c.sceneOpen;
        c.reply(*cmd);
        // Compares the complete list, so a surplus call or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(calls, c.calls) << c.name;
        // A null log means that the case makes no claim about logging.
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << c.name;
        }
    }
}

TEST_F(LoginFixture, NoticesChangeNothingAndExtraBytesAreLogged) {
    plat::LogCapture log;
    Connect();
    auto extra = LoginReply(0, {});
    // Raises the low length byte from 10 to 12 to cover the two bytes appended next. The frame
    // stays well formed on the outside but holds more than its fields use.
    extra[1] += 2;
    extra.push_back(0xEE);
    extra.push_back(0xEE);
    // All frames go out in one send, so the receiver has to split them by their lengths. The login
    // reply stands last, and its effect is the signal to stop waiting.
    std::vector<uint8_t> bytes;
    for (const auto& f : {WireWriter().Int(1).String("notice").Frame(256), WireWriter().SByte(0).Short(0).Frame(260),
                          WireWriter().Int(3).Frame(3086), extra})
        bytes.insert(bytes.end(), f.begin(), f.end());
    ASSERT_TRUE(server.Send(bytes));
    ASSERT_TRUE(RunUntil([&] { return Called("loginComplete"); }));
    // The three frames in front call no hook, and the surplus bytes do not stop the login reply
    // from taking effect.
    EXPECT_EQ(calls, (std::vector<std::string>{"saveGameInfoList()", "loginComplete"}));
    EXPECT_TRUE(log.Contains("log:parse data error,remains: 4"));  // 3086 is not a reply
    EXPECT_TRUE(log.Contains("log:parse data error,remains: 2"));
}

TEST_F(LoginFixture, HeartbeatGoesOutEvery5SecondsOnlyWhileGameOneIsSelected) {
    bool suvex = true;
    // Captured by reference, so clearing the flag further down reaches the heart without setting
    // the hook again.
    net.heart.isSuvex = [&] { return suvex; };
    net.heart.heart = [] { CommandBase::SendCmd(GameProtocolClient::CS_SESSION_HB()); };
    Connect();
    // Gives the net a frame time of 100 before the heart starts, so the periods are counted from
    // there and not from zero.
    net.Run(100);
    net.heart.Start();  // as a granted game session does, at the frame time
    // Sixteen seconds of frame time hold three full periods of five, hence three frames. Steps of
    // 0.5 are exact in a float, so the times do not drift.
    for (float t = 100; t <= 116; t += 0.5f) net.Run(t);
    ASSERT_TRUE(server.WaitForFrames(3));
    // WaitForFrames is satisfied by three frames; the short pause gives a surplus fourth time to
    // arrive before the exact count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    auto frames = server.Frames();
    ASSERT_EQ(frames.size(), 3u);
    // Four bytes of header with number 230 (00 E6), then an eight-byte zero: twelve in all.
    for (const auto& f : frames) EXPECT_EQ(Hex(f.bytes), "00 0C 00 E6 00 00 00 00 00 00 00 00");
    suvex = false;
    // Another 24 seconds would hold four more periods. With the flag cleared the count has to stay
    // at three.
    for (float t = 116; t <= 140; t += 0.5f) net.Run(t);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server.Frames().size(), 3u);
}

}  // namespace
