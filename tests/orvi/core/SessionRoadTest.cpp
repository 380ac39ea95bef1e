/*
 * Drives the real client through a whole game session against in-process login, game and resource
 * servers, and checks both the frames the game server receives and the client state that results.
 * The fixture scripts the servers' replies and leaves the client at the start scene. Each test
 * then adjusts a field or replaces a handler, presses the start button or calls ReachStroy, and
 * pumps frames until an expected state appears. The order matters throughout: session open, game
 * login, resource list, downloads, loading-finished, player info. The tests cover that road, the
 * refusals along it, and the ways out of it, which share one check that the client is back at
 * LOGIN.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUi.h"
#include "platform/core/Log.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "shell/DataMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/SceneWaitMask.h"
#include "tests/orvi/core/OrviScreensDouble.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/http/ResourceServer.h"
#include "tests/support/server/Catalogue.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace {

using shelltest::ShellRoot;
using testsupport::ReceivedFrame;
using testsupport::TcpTestServer;
using testsupport::WireWriter;

// Login server.
constexpr int16_t CS_SELECT_GAME = 257;
constexpr int16_t SC_SELECT_GAME = 258;
// Game server.
constexpr int16_t CS_SESSION_OPEN = 225;
constexpr int16_t SC_SESSION_OPEN = 226;
constexpr int16_t CS_SESSION_CLOSE = 228;
constexpr int16_t SC_SESSION_CLOSE = 229;
// Shares the number 258 with SC_SELECT_GAME. The two do not clash, because this one goes to the
// game server while the other comes from the login server.
constexpr int16_t CS_LOGIN_OUT = 258;
constexpr int16_t SC_LOGIN_OUT = 259;
constexpr int16_t CS_LOADING_FINISH = 260;
constexpr int16_t SC_GAME_PROCESS = 261;
constexpr int16_t SC_GAME_RESOURCE = 262;
constexpr int16_t CS_PLAYER_INFO = 267;
constexpr int16_t SC_PLAYER_INFO = 268;
constexpr int16_t CS_LOGIN = 3075;
constexpr int16_t SC_LOGIN = 3076;

// Travels a full circle: the select reply hands it to the client, and the client must repeat it in
// its game login.
constexpr const char* SIGN = "SIGN-7f3a";
// The select reply gives the client the "/res" base, and the resource list gives it only a name
// and a type. For an entry named "intro" of type 5 the client has to arrive at this path by
// itself.
constexpr const char* INTRO = "/res/VideoCS/intro.mp4";
constexpr const char* ENDING = "/res/VideoCS/ending.mp4";

// One entry of the resource list as a test writes it; the index and the trailing number of the
// wire form are added by ResourcePart.
struct Item {
    std::string name;
    int32_t type;
    int32_t ver;
};

// Builds one part of the resource list, where `end` tells the client whether more parts follow.
// ResourcePart(false, {{"intro", 5, 3}}) writes 2, false and the count 1, then the entry 1,
// "intro", 5, 3, 2. The index starts at 1 and restarts in each part.
std::vector<uint8_t> ResourcePart(bool end, const std::vector<Item>& items) {
    WireWriter w;
    w.Int(2).Bool(end).Short(static_cast<int16_t>(items.size()));
    int idx = 0;
    for (const Item& i : items) w.Int(++idx).String(i.name).Int(i.type).Int(i.ver).Int(2);
    return w.Frame(SC_GAME_RESOURCE);
}

// Frames a reply whose whole body is one signed byte, so refusals such as -2 can be written as
// they are. The tests use 0 for success.
std::vector<uint8_t> Result(int16_t protocol, int8_t result) { return WireWriter().SByte(result).Frame(protocol); }

// A reply of the Orvi catalogue from JSON fields (as the bench server frames it).
std::vector<uint8_t> Encode(const std::string& message, const std::string& fields) {
    const testbench::Catalogue::Message* m = testbench::Catalogue::Orvi().ByName(message);
    // EXPECT is used because the fatal ASSERT macros only compile in functions returning void. The
    // failure is therefore recorded here and the function returns an empty frame by hand.
    EXPECT_NE(m, nullptr) << message;
    if (!m) return {};
    // The parser owns the memory the element points into, so it has to stay alive until encode has
    // finished.
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    EXPECT_FALSE(parser.parse(fields).get(element)) << fields;
    std::vector<uint8_t> frame;
    std::string error;
    EXPECT_TRUE(m->encode(element, &frame, &error)) << error;
    return frame;
}

// Looks up the number of a catalogue message by name. An unknown name fails the test and gives 0.
int16_t Number(const std::string& message) {
    const testbench::Catalogue::Message* m = testbench::Catalogue::Orvi().ByName(message);
    EXPECT_NE(m, nullptr) << message;
    return m ? m->number : 0;
}

// Drops the bodies, so that a single comparison covers which frames arrived, how many, and in what
// order.
std::vector<int16_t> Protocols(const std::vector<ReceivedFrame>& frames) {
    std::vector<int16_t> out;
    for (const auto& f : frames) out.push_back(f.protocol);
    return out;
}

// The client with the Orvi core installed, on a login server, a game server
// and a resource server of the test bench, at the start scene of game 2 on
// the login connection. The game server answers the whole road; a test
// changes what it says through the fields below.
class SessionRoad : public ::testing::Test {
protected:
    // The servers start first because their ports are needed afterwards, in the setup and in the
    // select reply. The handlers capture `this` and read the fixture's fields when a request
    // arrives, so a test can still change a field after SetUp, as long as it does so before the
    // request it affects.
    void SetUp() override {
        ASSERT_TRUE(loginServer.Start());
        ASSERT_TRUE(gameServer.Start());
        http = std::make_unique<testbench::ResourceServer>(content.path());
        http->SetReply(INTRO, std::string(2048, 'i'));
        http->SetReply(ENDING, std::string(2048, 'e'));

        // This reply is how the client learns of everything beyond the login server: the game
        // server's host and port, the resource base address and the sign.
        loginServer.On(CS_SELECT_GAME, [this](TcpTestServer& server, const ReceivedFrame&) {
            server.Send(WireWriter()
                            .Int(0)
                            .Int(2)
                            .String("127.0.0.1")
                            .String(http->Url("/res"))
                            .String("http://127.0.0.1:9/pay")
                            .Int(gameServer.Port())
                            .String("download")
                            .String(SIGN)
                            .Int(0)
                            .Frame(SC_SELECT_GAME));
        });
        gameServer.On(CS_SESSION_OPEN, [this](TcpTestServer& server, const ReceivedFrame&) {
            server.Send(WireWriter().SByte(0).String(sessionId).Short(0).Frame(SC_SESSION_OPEN));
        });
        gameServer.On(CS_LOGIN, [this](TcpTestServer& server, const ReceivedFrame&) {
            // The result always goes out first. Any value other than 0 ends the exchange there, so
            // a refused client never receives a resource list.
            server.Send(Result(SC_LOGIN, static_cast<int8_t>(loginResult.load())));
            if (loginResult != 0) return;
            server.Send(ResourcePart(false, {{"intro", 5, 3}}));
            // With holdEnd set the list stays open after "intro", and the test has to send the
            // closing part itself.
            if (!holdEnd) server.Send(ResourcePart(true, {{"ending", 5, 1}}));
        });
        gameServer.On(CS_LOADING_FINISH,
                      [](TcpTestServer& server, const ReceivedFrame&) { server.Send(Result(SC_GAME_PROCESS, 0)); });
        // The player info is left unanswered: its reply belongs to the game core.
        gameServer.On(CS_LOGIN_OUT,
                      [](TcpTestServer& server, const ReceivedFrame&) { server.Send(Result(SC_LOGIN_OUT, 0)); });
        gameServer.On(CS_SESSION_CLOSE, [](TcpTestServer& server, const ReceivedFrame&) {
            server.Send(WireWriter().SByte(1).Frame(SC_SESSION_CLOSE));
        });

        // The root as the app makes it: the login front, then the Orvi core.
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/login");
        // The game's packed scene template.
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/orvi");
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/orvi/ui");
        KelvaroSetup setup;
        setup.loginIP = "127.0.0.1";
        setup.loginPort = loginServer.Port();
        setup.configureNet = [](NetMgr&) { InstallLoginHooks(LoginSettings{"test.package.kelvaro", 104}); };
        InstallOrvi(setup);
        // Create takes the setup by move, so everything that fills it, including the login hooks
        // and InstallOrvi, has to be done before this call.
        ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
        ASSERT_TRUE(shell.lab().sceneStroyOrviObj);

        // LOGIN connected at start; signing in is the login front's part.
        ASSERT_EQ(Scene(), SceneDef::LOGIN);
        ASSERT_EQ(Kelvaro::netMgr->GetNetPhase(), NetDef::LOGIN);
        shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
        ASSERT_TRUE(shell.scenes().startAndLoading);
    }

    // Runs client frames until the condition holds, giving up after 3000 frames with a 1 ms sleep
    // each, so no sooner than about 3 seconds. The condition is tested before every frame and once
    // more for the return value, so it must be repeatable and free of side effects.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            shell.app().Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Gives the client time to do something it should not do. The default 40 frames with 2 ms
    // sleeps last at least 80 ms; the checks that follow a call assert that nothing further was
    // sent or changed.
    void Settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            shell.app().Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int Scene() const { return shell.scenes().OpenSceneType(); }
    NetMgr& net() const { return *Kelvaro::netMgr; }
    DataMgr& data() const { return *Kelvaro::dataMgr; }
    CommandOrvi& command() const { return *CommandOrvi::Of(*Kelvaro::commandMgr); }
    // Gives an empty string when there is no tip, no page or no label, so tests can poll it for "a
    // tip has appeared" without checking pointers.
    std::string TipText() const {
        SceneTip* tip = shell.scenes().tip.get();
        return tip && tip->tipPage && tip->tipPage->tipText ? tip->tipPage->tipText->text() : std::string();
    }

    // Presses start and waits for the STROY scene; the replies' screen calls
    // from then on are recorded in `screens` on their way to the screens.
    void ReachStroy() {
        ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
        ASSERT_TRUE(FramesUntil([&] { return Orvi::Current() != nullptr; })) << "scene " << Scene();
        Orvi& root = *Orvi::Current();
        // The lambda holds its own copy of the ui handle instead of a reference to root, and the
        // recorder uses it to find the screens it passes calls on to.
        screens.next = [ui = root.ui]() -> OrviReplyScreens* { return ui.get(); };
        root.replyScreens = &screens;
        // The four frames are session open, login, loading-finished and player info. Waiting for
        // them here lets a test treat whatever follows as its own, starting at index 4.
        ASSERT_TRUE(gameServer.WaitForFrames(4));
    }

    // The game session is gone (timers off, its socket closed) and LOGIN is
    // open on a new connection to the login server, in the LOGIN phase.
    void ExpectBackAtLogin() {
        // These are EXPECTs, so one run reports every part of the teardown that did not happen.
        EXPECT_EQ(Scene(), SceneDef::LOGIN);
        EXPECT_EQ(Orvi::Current(), nullptr);
        EXPECT_FALSE(net().heart.isHeart);
        EXPECT_FALSE(net().check->isStart);
        EXPECT_TRUE(gameServer.WaitForClientClose());
        // The first connection was made at start-up in SetUp; coming back to LOGIN has to open the
        // second.
        EXPECT_TRUE(loginServer.WaitForConnections(2));
        EXPECT_EQ(net().GetNetPhase(), NetDef::LOGIN);
        EXPECT_TRUE(data().net->IsConnect());
    }

    TcpTestServer loginServer;
    TcpTestServer gameServer;
    shelltest::TempDir content;
    std::unique_ptr<testbench::ResourceServer> http;
    OrviScreensDouble screens;
    // Members are destroyed in reverse order of declaration, so the client goes away before the
    // recorder it calls and before the servers it is connected to.
    ShellRoot shell;
    std::string sessionId = "S-9";
    std::atomic<int> loginResult{0};
    std::atomic<bool> holdEnd{false};
};

TEST_F(SessionRoad, HandOverDownloadStartAndLogout) {
    plat::LogCapture log;
    // Keeps the list open after its first part, so the state between game login and download can
    // be examined at leisure.
    holdEnd = true;
    // What was stored when the start scene sends the loading-finished request.
    int versionAtFinish = -1;
    // The original slot is kept and called from the replacement, so the request still goes out
    // after the version has been noted. The starting value -1 cannot be mistaken for version 1,
    // which is what the list gives "ending".
    plat::Slot<> finish = SceneStartAndLoading::orviCommands.loadingFinish;
    SceneStartAndLoading::orviCommands.loadingFinish = [&versionAtFinish, finish] {
        versionAtFinish = LoadingMgr::GetVersion("ending");
        finish();
    };
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);

    // Session open, then the game login with the sign the select reply gave.
    ASSERT_TRUE(FramesUntil([&] { return data().loading->GetLoadingInfoList().size() == 1; }));
    std::vector<ReceivedFrame> sent = gameServer.Frames();
    ASSERT_EQ(Protocols(sent), (std::vector<int16_t>{CS_SESSION_OPEN, CS_LOGIN}));
    EXPECT_EQ(sent[0].bytes, WireWriter().SByte(0).String("").Frame(CS_SESSION_OPEN));
    EXPECT_EQ(sent[1].bytes, WireWriter().String(SIGN).String("").String("").Frame(CS_LOGIN));
    EXPECT_EQ(data().stroy->GetStroySessionID(), "S-9");
    EXPECT_TRUE(net().heart.isHeart);
    EXPECT_TRUE(net().check->isStart);
    EXPECT_EQ(shell.app().Find("startBtn"), nullptr);  // the login was accepted

    // A part without end only extends the list.
    Settle();
    // The login was accepted and one entry is known, yet nothing may be requested before the part
    // marked as the end arrives.
    EXPECT_FALSE(Kelvaro::loadingMgr->IsHaveRequest());
    EXPECT_TRUE(http->Requests().empty());

    gameServer.Send(ResourcePart(true, {{"ending", 5, 1}}));
    ASSERT_TRUE(FramesUntil([&] { return Orvi::Current() != nullptr; })) << "scene " << Scene();
    EXPECT_EQ(Scene(), SceneDef::STROY);
    EXPECT_EQ(http->RequestCount(INTRO), 1u);
    EXPECT_EQ(http->RequestCount(ENDING), 1u);
    // The stored version is the one from the list entry {"intro", 5, 3}.
    EXPECT_EQ(LoadingMgr::GetVersion("intro"), 3);
    EXPECT_EQ(versionAtFinish, 1);  // the last download had completed
    ASSERT_TRUE(gameServer.WaitForFrames(4));
    sent = gameServer.Frames();
    ASSERT_EQ(Protocols(sent), (std::vector<int16_t>{CS_SESSION_OPEN, CS_LOGIN, CS_LOADING_FINISH, CS_PLAYER_INFO}));
    EXPECT_EQ(sent[2].bytes, WireWriter().Frame(CS_LOADING_FINISH));
    EXPECT_EQ(sent[3].bytes, WireWriter().SByte(0).Frame(CS_PLAYER_INFO));

    // The root is built afresh.
    Orvi& root = *Orvi::Current();
    EXPECT_TRUE(root.isInitFirst);
    EXPECT_FALSE(data().login->IsBackToSceneLogin());
    EXPECT_EQ(Scene(), SceneDef::STROY);

    // Logout: logout, then session close; its reply tears the session down.
    gameServer.On(CS_SESSION_CLOSE, [](TcpTestServer&, const ReceivedFrame&) {});
    // The close handler has just been replaced by a silent one, which holds the client between its
    // close request and the server's answer. That gap is where the scene must still be STROY.
    command().QuitGame();
    // Four frames from the start of the game plus logout and session close make six.
    ASSERT_TRUE(FramesUntil([&] { return gameServer.Frames().size() == 6; }));
    sent = gameServer.Frames();
    EXPECT_EQ(sent[4].bytes, WireWriter().Int(0).Frame(CS_LOGIN_OUT));
    EXPECT_EQ(sent[5].bytes, WireWriter().Frame(CS_SESSION_CLOSE));
    EXPECT_TRUE(data().login->IsBackToSceneLogin());
    EXPECT_EQ(Scene(), SceneDef::STROY);  // until the server answers
    gameServer.Send(WireWriter().SByte(1).Frame(SC_SESSION_CLOSE));
    ASSERT_TRUE(FramesUntil([&] { return Scene() == SceneDef::LOGIN; }));
    ExpectBackAtLogin();
    // The type is the byte carried by SC_SESSION_CLOSE, here 1; the tip text depends on it.
    EXPECT_EQ(data().net->GetSessionCloseType(), 1);
    EXPECT_EQ(TipText(), "断开链接：服务端强制断开");
    EXPECT_EQ(data().stroy->GetStroySessionID(), "");
}

// The first player info starts the 15 start-up requests in their order under
// the start-up mask; a later one only refreshes; logout still leaves for LOGIN.
TEST_F(SessionRoad, PlayerInfoSendsTheStartUpRequestsOnceThenLogout) {
    // Encoded once and used twice: as the answer to the client's request and later as an
    // unrequested second player info.
    const std::vector<uint8_t> playerInfo = Encode("SC_PlayerInfo", R"({"result": 0, "playerinfo": {"name": "Ana"}})");
    gameServer.On(CS_PLAYER_INFO,
                  [playerInfo](TcpTestServer& server, const ReceivedFrame&) { server.Send(playerInfo); });
    // The handler has to be in place by now, because the client asks for the player info as soon
    // as the game starts.
    ReachStroy();
    // Four frames of the road plus 15 start-up requests make 19.
    ASSERT_TRUE(FramesUntil([&] { return gameServer.Frames().size() >= 19; }));
    std::vector<int16_t> expected = {CS_SESSION_OPEN, CS_LOGIN, CS_LOADING_FINISH, CS_PLAYER_INFO};
    for (const char* name :
         {"CS_PlayerItemList", "CS_MarketChargeList", "CS_PlayerSignInfo", "CS_BillActivityList", "CS_PlayerWechatList",
          "CS_PlayerPhoneList", "CS_PlayerMainSchemeList", "CS_MailList", "CS_PlayerClothesList",
          "CS_PlayerCharacterList", "CS_PlayerInstanceList", "CS_PlayerMemory", "CS_LastCharacterFavorRankList",
          "CS_PlayerInvitationInfo", "CS_PlayerVipInfo"})
        expected.push_back(Number(name));
    EXPECT_EQ(Protocols(gameServer.Frames()), expected);
    Orvi& root = *Orvi::Current();
    EXPECT_TRUE(root.isInitData);
    EXPECT_EQ(root.initDataTotal, 15);
    // The fixture has no handlers for the start-up requests, so they stay unanswered and the mask
    // is still up.
    ASSERT_TRUE(shell.scenes().waitMask->mask);
    EXPECT_EQ(shell.scenes().waitMask->mask->parent(), root.object());
    EXPECT_EQ(screens.Count(OrviScreenOp::UpdateRoleInfo), 1);

    gameServer.Send(playerInfo);
    ASSERT_TRUE(FramesUntil([&] { return screens.Count(OrviScreenOp::UpdateRoleInfo) == 2; }));
    Settle();
    // Still 19 after the second player info: the screen was refreshed, but the start-up requests
    // were not repeated.
    EXPECT_EQ(gameServer.Frames().size(), 19u);

    command().QuitGame();
    ASSERT_TRUE(FramesUntil([&] { return Scene() == SceneDef::LOGIN; }));
    std::vector<int16_t> sent = Protocols(gameServer.Frames());
    // Logout and session close follow the 19 frames, at indexes 19 and 20.
    ASSERT_EQ(sent.size(), 21u);
    EXPECT_EQ(sent[19], CS_LOGIN_OUT);
    EXPECT_EQ(sent[20], CS_SESSION_CLOSE);
    ExpectBackAtLogin();
    // The mask was waiting for replies that never came, so leaving the game has to remove it.
    EXPECT_FALSE(shell.scenes().waitMask->mask);
}

// Without its first player info the game cannot start: a refusal (or a reply
// without the record) ends as the start-up limit does.
class SessionRoadPlayerInfo : public SessionRoad {
protected:
    // Plays one unusable player info through to the LOGIN scene. The log capture and the handler
    // are set up before ReachStroy because the reply may be handled while that is still running.
    // `line` is the log text that tells the two cases apart.
    void ExpectBackToLogin(std::vector<uint8_t> reply, const std::string& line) {
        plat::LogCapture log;
        gameServer.On(CS_PLAYER_INFO, [reply](TcpTestServer& server, const ReceivedFrame&) { server.Send(reply); });
        ReachStroy();
        // rfind with position 0 can only match at the very start, so this tests for a prefix and
        // leaves the rest of the tip open.
        ASSERT_TRUE(FramesUntil([&] { return TipText().rfind("網絡異常：", 0) == 0; })) << TipText();
        EXPECT_TRUE(log.Contains(line));
        EXPECT_FALSE(shell.scenes().waitMask->mask);
        Settle();
        // CS_PlayerItemList is the first of the start-up requests, so its absence stands for the
        // whole series.
        for (int16_t sent : Protocols(gameServer.Frames()))
            EXPECT_NE(sent, Number("CS_PlayerItemList")) << "no start-up request goes out";
        ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
        ASSERT_TRUE(FramesUntil([&] { return Scene() == SceneDef::LOGIN; }));
        ExpectBackAtLogin();
    }
};

TEST_F(SessionRoadPlayerInfo, ARefusalLeadsBackToLogin) {
    // The result byte is -1; the 0 after it says that no record follows.
    ExpectBackToLogin(WireWriter().SByte(-1).SByte(0).Frame(SC_PLAYER_INFO), "SC_PlayerInfo : -1");
}

TEST_F(SessionRoadPlayerInfo, AReplyWithoutTheRecordLeadsBackToLogin) {
    // The result is 0 this time, so the reply counts as accepted and only the missing record stops
    // the start. That is why a different log line is expected.
    ExpectBackToLogin(WireWriter().SByte(0).SByte(0).Frame(SC_PLAYER_INFO), "SC_PlayerInfo : no player record");
}

TEST_F(SessionRoad, ServerClosingTheSessionDuringPlayReturnsToLogin) {
    ReachStroy();
    // Sent without any request from the client, with type 2 where an answered logout carries 1.
    gameServer.Send(WireWriter().SByte(2).Frame(SC_SESSION_CLOSE));
    ASSERT_TRUE(FramesUntil([&] { return Scene() == SceneDef::LOGIN; }));
    ExpectBackAtLogin();
    EXPECT_EQ(data().net->GetSessionCloseType(), 2);
    EXPECT_EQ(TipText(), "断开链接：被同一账号替换掉");
    EXPECT_EQ(Protocols(gameServer.Frames()).back(), CS_PLAYER_INFO);  // no logout was sent
}

TEST_F(SessionRoad, RefusedLogoutKeepsTheGame) {
    ReachStroy();
    // Replaces the fixture's accepting handler once the game is running, so only the logout is
    // refused.
    gameServer.On(CS_LOGIN_OUT,
                  [](TcpTestServer& server, const ReceivedFrame&) { server.Send(Result(SC_LOGIN_OUT, -2)); });
    plat::LogCapture log;
    command().QuitGame();
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("SC_LoginOut : -2"); }));
    Settle();
    EXPECT_EQ(Scene(), SceneDef::STROY);
    // The logout is the last frame sent, which shows that the session close waits for an accepted
    // logout.
    EXPECT_EQ(Protocols(gameServer.Frames()).back(), CS_LOGIN_OUT);
    EXPECT_TRUE(net().heart.isHeart);
}

TEST_F(SessionRoad, EmptySessionIdStopsTheRoad) {
    sessionId = "";
    // The heartbeat is started by hand so that the later check means something: it must have been
    // stopped by the client, not merely never started.
    net().heart.Start(0);
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(FramesUntil([&] { return !gameServer.Frames().empty(); }));
    // The session open has arrived by now; these frames give the client the chance to send a game
    // login, which must not follow an empty id.
    Settle();
    EXPECT_EQ(Protocols(gameServer.Frames()), (std::vector<int16_t>{CS_SESSION_OPEN}));
    EXPECT_FALSE(net().heart.isHeart);
    EXPECT_EQ(data().stroy->GetStroySessionID(), "");
    EXPECT_EQ(Scene(), SceneDef::START_AND_LOADING);
}

// A refused game login would leave the player on a start screen that
// never moves: it is worded, logged, and OK leaves the game server.
TEST_F(SessionRoad, RefusedGameLoginIsWordedAndLogged) {
    // The fixture's login handler sends this result and then stops, so the loading list must stay
    // empty.
    loginResult = -3;
    plat::LogCapture log;
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(FramesUntil([&] { return !TipText().empty(); }));
    EXPECT_EQ(TipText(), std::string(CommandOrvi::LOGIN_FAIL_TEXT) + "-3");
    EXPECT_TRUE(log.Contains("SC_Login : -3"));
    EXPECT_EQ(Scene(), SceneDef::START_AND_LOADING);
    // The button is still there after a refusal, whereas an accepted login removes it.
    EXPECT_NE(shell.app().Find("startBtn"), nullptr);
    EXPECT_TRUE(data().loading->GetLoadingInfoList().empty());

    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    // No frames are pumped in between, so the scene must already be LOGIN when the click returns.
    ExpectBackAtLogin();
    EXPECT_EQ(TipText(), "");
    // The client left by itself and no SC_SESSION_CLOSE arrived, so the type stays 0, unlike the 1
    // and 2 of the server-side closes.
    EXPECT_EQ(data().net->GetSessionCloseType(), 0);
}

TEST_F(SessionRoad, RefusedStartIsWordedAndLogged) {
    // Login and downloads succeed here; the refusal comes only in answer to the loading-finished
    // request.
    gameServer.On(CS_LOADING_FINISH,
                  [](TcpTestServer& server, const ReceivedFrame&) { server.Send(Result(SC_GAME_PROCESS, -1)); });
    plat::LogCapture log;
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(FramesUntil([&] { return !TipText().empty(); }));
    EXPECT_EQ(TipText(), std::string(CommandOrvi::START_FAIL_TEXT) + "-1");
    EXPECT_TRUE(log.Contains("SC_GameProcess : -1"));
    EXPECT_EQ(Scene(), SceneDef::START_AND_LOADING);
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    ExpectBackAtLogin();
}

TEST_F(SessionRoad, GameServerKilledMidDownloadShowsTheNetworkTip) {
    // Slows the second video so that its download is still under way when the game server stops.
    // It has to be set before the start button is pressed.
    http->SlowBody(ENDING, 256, 10);
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    // A request for the second video proves that the client is in the download stage, past the
    // game login.
    ASSERT_TRUE(FramesUntil([&] { return http->RequestCount(ENDING) == 1; }));
    gameServer.Stop();

    // The loss shows as soon as the close is seen, while the download still runs.
    ASSERT_TRUE(FramesUntil([&] { return !TipText().empty(); }));
    // The text must begin with the network error prefix; a result of 0 from rfind means it was
    // found at the start.
    EXPECT_EQ(TipText().rfind("網絡異常：", 0), 0u) << TipText();
    EXPECT_EQ(Scene(), SceneDef::START_AND_LOADING);
    EXPECT_EQ(Orvi::Current(), nullptr);
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    ExpectBackAtLogin();
}

}  // namespace
