/*
 * Follows the start scene from the press on Start through the handover from login to game server,
 * the download and the entry into the game. Two local TCP servers play login and game server, and
 * the Orvi commands are replaced by counters, so the tests see which requests the scene would
 * make. Server replies arrive on another thread and take effect only when frames run, which is why
 * the tests pump frames until a condition holds. Other cases cover failed, slow and abandoned
 * downloads, the still background, and a refused connection that leads back to login through the
 * tip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "net/CommandBase.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataMgr.h"
#include "shell/LoadingMgr.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/http/ResourceServer.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace {

using shelltest::ShellRoot;
using testsupport::ReceivedFrame;
using testsupport::TcpTestServer;
using testsupport::WireWriter;

// The select request and its reply have separate numbers, so a server handler is registered for
// the first and answers with the second.
constexpr int16_t CS_SELECT_GAME = 257;
constexpr int16_t SC_SELECT_GAME = 258;
constexpr int16_t HEARTBEAT = 230;  // a request the client sends on any connection, used as a marker

// The order of the writes is the order in which the client reads the fields, so nothing may be
// swapped or left out. The tests use result 0 for success and a negative one for failure.
std::vector<uint8_t> SelectReply(int32_t result, int gamePort, const std::string& resources, int32_t loadingClose) {
    return WireWriter()
        .Int(result)
        .Int(2)
        .String("127.0.0.1")
        .String(resources)
        .String("http://127.0.0.1:9/pay")
        .Int(gamePort)
        .String("download")
        .String("SIGN-1")
        .Int(loadingClose)
        .Frame(SC_SELECT_GAME);
}

// Reduces frames to their protocol numbers, so a test can compare the whole sequence and notice
// extra requests as well as missing ones.
std::vector<int16_t> Protocols(const std::vector<ReceivedFrame>& frames) {
    std::vector<int16_t> out;
    for (const auto& f : frames) out.push_back(f.protocol);
    return out;
}

// The client on a login and a game server of the test bench, with the start
// scene of game 2 open on the login connection.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override {
        // The servers start first because their ports go into the setup and the replies.
        ASSERT_TRUE(loginServer.Start());
        ASSERT_TRUE(gameServer.Start());
        KelvaroSetup setup;
        setup.loginIP = "127.0.0.1";
        setup.loginPort = loginServer.Port();
        ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
        // Game 2 is played by the Orvi client, so its commands are the ones the scene calls.
        // Replacing them before the scene opens keeps real requests off the connection.
        SceneStartAndLoading::orviCommands.sessionOpen = [this] { ++sessionOpens; };
        SceneStartAndLoading::orviCommands.login = [this](const std::string& sign) { signs.push_back(sign); };
        SceneStartAndLoading::orviCommands.loadingFinish = [this] { ++loadingFinishes; };
        Kelvaro::netMgr->ConnectLogin();
        // The start scene is opened only once the login phase is reached, since a press on Start
        // sends its request over this connection.
        ASSERT_EQ(Kelvaro::netMgr->GetNetPhase(), NetDef::LOGIN);
        shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
        ASSERT_TRUE(shell.scenes().startAndLoading);
    }

    // Looks the scene up on each call, as tests reopen it. It may be used only while the start
    // scene is open, because the reference is empty otherwise.
    SceneStartAndLoading& scene() { return *shell.scenes().startAndLoading; }

    // Frames until the condition holds (the replies arrive on the listener thread).
    bool FramesUntil(const std::function<bool()>& done) {
        // Up to 2000 rounds with a sleep of 1 ms each, so a reply that doesn't come fails the test
        // after a few seconds instead of hanging it.
        for (int i = 0; i < 2000 && !done(); ++i) {
            shell.app().Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Sends a marker on the current connection and waits for it at `server`:
    // everything the client sent before it has arrived too.
    std::vector<int16_t> SentSoFar(TcpTestServer& server, size_t before) {
        // TCP keeps the order of what is sent, so once this marker is there, nothing sent earlier
        // can still be on its way. `before` is the number of frames expected ahead of it; a
        // surplus request shows up in the returned list.
        CommandBase::SendCmd(GameProtocolClient::CS_SESSION_HB{});
        EXPECT_TRUE(server.WaitForFrames(before + 1));
        return Protocols(server.Frames());
    }

    // Members are destroyed in reverse order, so the shell with its connection goes before the two
    // servers.
    TcpTestServer loginServer;
    TcpTestServer gameServer;
    ShellRoot shell;
    int sessionOpens = 0;
    int loadingFinishes = 0;
    std::vector<std::string> signs;
};

TEST_F(HandOver, OneSelectPerPressAndNoneOnTheGameConnection) {
    loginServer.On(CS_SELECT_GAME, [this](TcpTestServer& server, const ReceivedFrame&) {
        server.Send(SelectReply(0, gameServer.Port(), "http://127.0.0.1:9/res", 1));
    });
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);  // reply still pending
    // Two presses but one request: the second press falls into the time when the reply is pending
    // and is dropped.
    EXPECT_EQ(SentSoFar(loginServer, 1), (std::vector<int16_t>{CS_SELECT_GAME, HEARTBEAT}));
    EXPECT_EQ(WireWriter().Int(2).Frame(CS_SELECT_GAME), loginServer.Frames()[0].bytes);

    // The reply stores the game server, leaves the login server and connects.
    ASSERT_TRUE(FramesUntil([&] { return sessionOpens == 1; }));
    DataStroy& stroy = *Kelvaro::dataMgr->stroy;
    EXPECT_EQ(stroy.GetPort(), gameServer.Port());
    EXPECT_EQ(stroy.GetSign(), "SIGN-1");
    EXPECT_EQ(stroy.GetStroyID(), 2);
    // The folder name is appended to the address from the reply, so the stored value is already
    // the base for config downloads.
    EXPECT_EQ(Kelvaro::dataMgr->loading->GetResourcesUrlAddress(), "http://127.0.0.1:9/res/AndroidConfigGG2p5");
    EXPECT_EQ(Kelvaro::netMgr->GetNetPhase(), NetDef::GAME);
    EXPECT_TRUE(Kelvaro::dataMgr->net->IsConnect());
    EXPECT_TRUE(loginServer.WaitForClientClose());
    ASSERT_TRUE(gameServer.WaitForConnections(1));

    // Start is still shown until the game login succeeds; a press now must not
    // send the login server's request to the game server.
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    // The marker alone arrives. A select request in front of it would mean the button still acts
    // after the phase has changed to the game.
    EXPECT_EQ(SentSoFar(gameServer, 0), (std::vector<int16_t>{HEARTBEAT}));

    // Called directly in place of the game server's answer. The scene logs in with the sign that
    // the select reply stored.
    scene().SessionOpen();
    EXPECT_EQ(signs, (std::vector<std::string>{"SIGN-1"}));
    scene().LoginComplete();
    EXPECT_EQ(shell.app().Find("startBtn"), nullptr);
}

TEST_F(HandOver, AResourceListThatNeverComesWholeShowsTheNetworkTipAndLeadsToLogin) {
    loginServer.On(CS_SELECT_GAME, [this](TcpTestServer& server, const ReceivedFrame&) {
        server.Send(SelectReply(0, gameServer.Port(), "http://127.0.0.1:9/res", 1));
    });
    ASSERT_EQ(shell.app().Click("startBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(FramesUntil([&] { return sessionOpens == 1; }));
    ASSERT_TRUE(gameServer.WaitForConnections(1));
    scene().SessionOpen();
    // Logged in; a part of the list is lost (unreadable, or never sent).
    scene().LoginComplete();
    const float limit = scene().resourceListTimeLimit;
    // Frames get a time step of one second, so no real waiting is needed. With a limit of 30 this
    // loop would run 29 frames and stop just short of it; the three frames below then cross it.
    for (float t = 0; t < limit - 1; t += 1) shell.app().Frame(1.0);
    EXPECT_EQ(shell.app().Find("tipText"), nullptr) << "not before the limit";
    for (int i = 0; i < 3; ++i) shell.app().Frame(1.0);
    const std::string text = shell.app().TextOf("tipText");
    EXPECT_NE(text.find("網絡異常："), std::string::npos) << text;
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
}

// LoginComplete starts the wait and StartLoading ends it. If it didn't, the frames that follow
// would bring up the network tip.
TEST_F(HandOver, AResourceListThatComesWholeInTimeEndsTheWait) {
    scene().LoginComplete();
    shell.app().Frame(1.0);
    // Turns downloads off, so StartLoading has nothing to fetch and no server is needed.
    Kelvaro::dataMgr->loading->SaveIsCloseLoadingBar(1);
    scene().StartLoading();
    for (int i = 0; i < 40; ++i) shell.app().Frame(1.0);
    EXPECT_EQ(shell.app().Find("tipText"), nullptr);
}

TEST_F(HandOver, SelectFailureArmsStartAgain) {
    int answers = 0;
    loginServer.On(CS_SELECT_GAME, [&](TcpTestServer& server, const ReceivedFrame&) {
        ++answers;
        server.Send(SelectReply(-3, gameServer.Port(), "", 1));
    });
    shell.app().Click("startBtn");
    // The failed reply has to set this flag again, or Start would stay dead after one refusal.
    ASSERT_TRUE(FramesUntil([&] { return scene().isCanSelect; }));
    shell.app().Click("startBtn");
    EXPECT_EQ(SentSoFar(loginServer, 2), (std::vector<int16_t>{CS_SELECT_GAME, CS_SELECT_GAME, HEARTBEAT}));
    // The reply carries a valid game port in spite of the failure, so this shows that the result
    // is looked at before connecting.
    EXPECT_EQ(gameServer.Connections(), 0);
    EXPECT_EQ(sessionOpens, 0);
}

TEST_F(HandOver, NothingToDownloadShowsTheTextAndCompletesAtOnce) {
    Kelvaro::dataMgr->loading->SaveIsCloseLoadingBar(1);
    // An entry is listed, yet with downloads off it isn't fetched, and the load completes within
    // StartLoading.
    Kelvaro::dataMgr->loading->SaveLoadingInfo(5, "intro", 1);
    scene().StartLoading();
    EXPECT_EQ(loadingFinishes, 1);
    EXPECT_EQ(scene().barImg->fillAmount(), 1.0f);
    EXPECT_FALSE(scene().loadingBar->object()->activeSelf());
    EXPECT_TRUE(scene().loadingTipText->object()->activeSelf());
    EXPECT_EQ(scene().loadingTipText->text(), SceneStartAndLoading::LOADING_TEXT_FIRST);
    // This stored mark is set by the first completed load and makes the next start choose the
    // other text.
    EXPECT_TRUE(Kelvaro::dataMgr->loading->IsLoadingFirst());
    EXPECT_FALSE(Kelvaro::loadingMgr->loadingComplete);  // the scene cleared its callbacks

    // The next start says so.
    scene().StartLoading();
    EXPECT_EQ(scene().loadingTipText->text(), SceneStartAndLoading::LOADING_TEXT_AGAIN);
}

TEST_F(HandOver, FailedDownloadOffersTheRestartButtonInsteadOfHanging) {
    shelltest::TempDir content;
    testbench::ResourceServer http(content.path());
    // The path follows from the entry saved below: type 5 leads to the VideoCS folder and the name
    // gets the .mp4 ending.
    const std::string video = "/res/VideoCS/intro.mp4";
    http.FailWithStatus(video, 404);
    DataLoading& loading = *Kelvaro::dataMgr->loading;
    loading.SaveResourcesAddress(http.Url("/res"));
    loading.SaveIsCloseLoadingBar(0);
    loading.SaveLoadingInfo(5, "intro", 1);

    EXPECT_EQ(shell.app().Find("startAgainBtn"), nullptr);
    scene().StartLoading();
    EXPECT_TRUE(scene().loadingBar->object()->activeSelf());
    // The button appears only after the failure; right before the start it could not be found.
    ASSERT_TRUE(FramesUntil([&] { return shell.app().Find("startAgainBtn") != nullptr; }));
    EXPECT_EQ(loadingFinishes, 0);
    EXPECT_EQ(scene().barImg->fillAmount(), 0.0f);

    // The failure is removed before the reply is set, so the restarted download can succeed on the
    // same path.
    http.Clear(video);
    http.SetReply(video, "not really an mp4");
    ASSERT_EQ(shell.app().Click("startAgainBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(shell.app().Find("startAgainBtn"), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return loadingFinishes == 1; }));
    EXPECT_EQ(scene().barImg->fillAmount(), 1.0f);
    // One request for the failed attempt and one for the press, so the client did not repeat the
    // 404 by itself.
    EXPECT_EQ(http.RequestCount(video), 2u);
}

// A game start in the very frame in which the load completed is held back for one frame, so that
// the full bar is drawn once. Without frames in between STROY opens after 1 frame; with one frame
// in between the bar has been shown and STROY opens at once.
TEST_F(HandOver, StartMessageInTheFrameTheDownloadEndsLetsTheFullBarShowOnce) {
    DataLoading& loading = *Kelvaro::dataMgr->loading;
    loading.SaveIsCloseLoadingBar(0);  // the bar shows; nothing is queued
    struct Case {
        const char* what;
        int framesBetween;
        int framesOnStart;  // before STROY is open
    };
    const Case cases[] = {{"in the same frame", 0, 1}, {"a frame later", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round ended in STROY, so each round needs a new start scene.
        shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
        scene().StartLoading();  // completes inside the call
        ASSERT_EQ(loadingFinishes, 1);
        loadingFinishes = 0;
        EXPECT_TRUE(scene().loadingBar->object()->activeSelf());
        EXPECT_EQ(scene().barImg->fillAmount(), 1.0f);
        for (int i = 0; i < c.framesBetween; ++i) shell.app().Frame();
        scene().StartStroy();
        int frames = 0;
        // The cap of 5 ends the loop if STROY never opens, and the checks below then report it.
        while (shell.scenes().OpenSceneType() != SceneDef::STROY && frames < 5) {
            // Still on the start scene with the bar full when this frame is drawn.
            EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::START_AND_LOADING);
            EXPECT_EQ(scene().barImg->fillAmount(), 1.0f);
            shell.app().Frame();
            ++frames;
        }
        EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::STROY);
        EXPECT_EQ(frames, c.framesOnStart);
    }
}

TEST_F(HandOver, SceneClosedMidDownloadNeverHearsOfTheEnd) {
    shelltest::TempDir content;
    testbench::ResourceServer http(content.path());
    const std::string video = "/res/VideoCS/intro.mp4";
    http.SetReply(video, std::string(4096, 'v'));
    // Stretches the download so that it is still running when the scene is closed.
    http.SlowBody(video, 512, 5);
    DataLoading& loading = *Kelvaro::dataMgr->loading;
    loading.SaveResourcesAddress(http.Url("/res"));
    loading.SaveLoadingInfo(5, "intro", 1);

    scene().StartLoading();
    ASSERT_TRUE(Kelvaro::loadingMgr->IsHaveRequest());
    // A network error's OK, say: the start scene goes while its download runs.
    shell.scenes().OpenScene(SceneDef::LOGIN, 0);
    // The download itself is not cancelled by the scene change. It has to end before the checks,
    // otherwise they would pass merely because nothing had happened yet.
    ASSERT_TRUE(FramesUntil([&] { return !Kelvaro::loadingMgr->IsHaveRequest(); }));
    shell.app().Frame();
    EXPECT_EQ(loadingFinishes, 0);
    // The first-load mark is missing too, as it is the scene's completion handling that sets it.
    EXPECT_FALSE(Kelvaro::dataMgr->loading->IsLoadingFirst());
}

TEST(StartScene, WithoutAClipShowsTheStillBackgroundBehindTheWidgets) {
    // One wide and one 4:3 screen, because the video is resized to the canvas only on the wide
    // one.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        ShellRoot shell(w, h);
        ASSERT_TRUE(shell.Create()) << shell.error();
        shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
        SceneStartAndLoading& scene = *shell.scenes().startAndLoading;
        EXPECT_TRUE(scene.isCanSelect);
        // Nothing to play: the still background, never a black screen.
        EXPECT_TRUE(scene.bgImg->object()->activeSelf());
        EXPECT_FALSE(scene.loadingBar->object()->activeSelf());
        EXPECT_FALSE(scene.loadingTipText->object()->activeSelf());
        EXPECT_EQ(shell.app().Find("startAgainBtn"), nullptr);
        ASSERT_TRUE(scene.videoBg);
        EXPECT_FALSE(scene.videoBg->videoPlayer && scene.videoBg->videoPlayer->IsPlaying());
        // The video is drawn first, behind the widgets, sized to the canvas on wide screens.
        plat::Object* video = scene.videoBg->object();
        EXPECT_EQ(video->parent(), scene.object());
        // Siblings are drawn in order, so index 0 puts the video behind all other children of the
        // scene.
        EXPECT_EQ(video->SiblingIndex(), 0);
        plat::Vec3 scale = plat::RectTransform::Of(video)->localScale();
        if (w == 1280) {
            plat::Vec2 canvas = plat::RectTransform::Of(shell.lab().canvasRoot.get())->size();
            // The height comes from the canvas width, not from its height: a canvas 1280 wide
            // gives 720.
            EXPECT_EQ(scale, (plat::Vec3{canvas.x, canvas.x * 9 / 16, 1}));
        } else {
            EXPECT_EQ(scale, (plat::Vec3{1280, 960, 1}));  // the template's own
        }
    }
}

// The network manager's error path, wired to the launcher's tip and scenes:
// a refused connect shows the tip, and its OK returns to LOGIN.
TEST(NetErrorPath, ConnectFailureShowsTheTipAndOkOpensLogin) {
    ShellRoot shell;
    KelvaroSetup setup;
    setup.loginIP = "127.0.0.1";
    // A local port that turns connections down, so the failure comes quickly and with a known
    // reason.
    setup.loginPort = TcpTestServer::RefusingPort();
    ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
    shell.scenes().OpenScene(SceneDef::START_AND_LOADING, 2);
    Kelvaro::netMgr->ConnectLogin();
    // The tip is not expected inside ConnectLogin; frames have to run before the error reaches the
    // page.
    shell.app().Frame();
    shell.app().Frame();
    std::string text = shell.app().TextOf("tipText");
    EXPECT_NE(text.find("網絡異常："), std::string::npos) << text;
    // The tip carries the system's reason after the general prefix, so both parts are checked
    // separately.
    EXPECT_NE(text.find("Connection refused"), std::string::npos) << text;
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    EXPECT_FALSE(shell.scenes().tip->tipPage);
}

}  // namespace
