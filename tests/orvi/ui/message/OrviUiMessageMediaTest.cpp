// The message screen's voice and call video through the download overlay,
// against a local resource server with a real mp4 and a real voice bundle.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiTipPage.h"
#include "orvi/ui/message/OrviUiMessageAudio.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/message/OrviUiMessageWorld.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using namespace msgtest;

// The chats and calls of girl 12 with the download managers on temporary
// data: call 51/951 (not watched) plays "call_b", call 50/950 (watched)
// plays "call_a"; the voice bubble plays "voice_a".
class MessageMedia : public MessageWorld {
protected:
    void SetUp() override {
        MessageWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built world.
        if (HasFatalFailure()) return;
        dir = orvimedia::MakeTempDir("orvimsg");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        prefs = orvimedia::UseDataDirs(dir, dm);
        std::string error;
        plat::TemplatePtr player = plat::Template::Load(
            std::string(KELVARO_SOURCE_DIR) + "/assets/launcher/my_raw_img_video_player.json", &error);
        ASSERT_TRUE(player) << error;
        orvimedia::AddDownloadManagers(managers, world.app, resources, lab, mgr, player);

        const std::string root = (dir / "server").string();
        // The folders mirror the request paths: a clip saved as VideoCS/call_b.mp4 is fetched as
        // /VideoCS/call_b.mp4, and the voice bundle is served under its bare name.
        plat::Files::MakeDirs(root + "/VideoCS");
        plat::Files::MakeDirs(root + "/AndroidResGG2p4");
        ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/call_a.mp4"));
        ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/call_b.mp4"));
        ASSERT_TRUE(testbench::BundleBuilder()
                        .Audio("voice_a", testbench::MakeWav(4410))
                        .WriteTo(root + "/AndroidResGG2p4/voice_a"));
        std::vector<D::OrviVideo> videos;
        for (const char* name : {"call_a", "call_b"}) {
            D::OrviVideo v;
            v.gid = 2;
            // Taken before the push, so call_a gets id 1 and call_b id 2.
            v.id = static_cast<int>(videos.size()) + 1;
            v.name = name;
            v.size = 0.1f;
            v.version = 1;
            // The true byte count of the generated clip, so the clips must be written first;
            // file_size throws if the file is missing.
            v.realsize = static_cast<int>(std::filesystem::file_size(root + "/VideoCS/" + name + ".mp4"));
            videos.push_back(v);
        }
        world.config().videoInfo.Data = videos;
        D::OrviStoryRes res;
        res.gid = 2;
        res.id = 1;
        res.name = "voice_a";
        res.size = 0.1f;
        res.version = 1;
        world.config().storyResInfo.Data = std::vector<D::OrviStoryRes>{res};
        server = std::make_unique<testbench::ResourceServer>(root);
        ASSERT_GT(server->port(), 0);
        // The port is known only once the server runs, so the download address is saved after it
        // starts.
        dm.loading->SaveResourcesAddress(server->Url("/"));

        ASSERT_TRUE(world.UseTemplate("orvi_ui_loading_res")) << world.lastError;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        world.ui->loadingRes = plat::RefOf(obj->GetComponent<OrviUiLoadingRes>());
        world.ui->loadingRes->Init();
        // The step captures this fixture, so TearDown has to remove it before anything it touches
        // goes away.
        plat::FrameLoop::Current().SetRootStep([this](float now) { world.ui->Run(now); });

        D::OrviStory first = Row(1, 0, "");
        first.video = "call_a";
        Story(950, {first});
        // Story 950 already holds its own copy of the row, so changing the name here affects just
        // 951.
        first.video = "call_b";
        Story(951, {first});
        // An empty text with a voice name makes this a voice bubble.
        Story(901, {Row(1, 1, "", -1, "voice_a")});
        records().AddPhone(GIRL, 50, 950, 1);
        records().AddPhone(GIRL, 51, 951, 0);
        records().AddWeiXin(GIRL, 40, 901, 1);
    }
    void TearDown() override {
        // The loop's step goes first so that no frame can run the UI while the parts below are
        // taken down.
        plat::FrameLoop::Current().SetRootStep({});
        server.reset();
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        // SetUp may have stopped early, so the data manager is checked. Its prefs pointer is
        // cleared because the object belongs to this fixture and dies with it.
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            Kelvaro::dataMgr->prefs = nullptr;
        }
        MessageWorld::TearDown();
        std::error_code ec;
        // Runs after the server has stopped serving from this directory. The error code overload
        // reports a failed delete without throwing, so cleanup cannot fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    // Frames of 40 ms on the fake clock, with a short real pause for the
    // local server, until pred holds; false after a few seconds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        return orvimedia::RunUntil(world.app, pred, seconds);
    }
    void Frames(int n) { orvimedia::Frames(world.app, n); }

    OrviUiMessageVideo& video() { return *message->video; }
    // Items follow the order of the records: 0 is call 50 (watched), 1 is call 51 (not watched). A
    // bad index throws from at().
    OrviUiMessagePhonePageItem& Call(size_t i) { return *phone().itemList.at(i); }
    // The page is opened before the contact is picked, so the selection fills the phone page. A
    // failed assertion here ends only this helper, not the calling test.
    void OpenCalls() {
        world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE_PHONE);
        girls().SelectGirl(GIRL);
        ASSERT_EQ(phone().itemList.size(), 2u);
    }
    // Gives an empty string until the tip page and its text exist, so it can be polled from the
    // first frame.
    std::string TipText() const {
        OrviUiTipPage* page = world.tip->tipPage.get();
        return page && page->tipText ? page->tipText->text() : std::string();
    }

    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    plat::Object managers{"managers"};
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    LoadingMgr* mgr = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
};

TEST_F(MessageMedia, NewCallPlaysWithoutBackReportsWatchedAndThenHasBack) {
    OpenCalls();
    Call(1).itemBtn->onClick();
    EXPECT_TRUE(video().object()->activeSelf());
    // The player exists only after the download, so its presence marks the start of playback.
    ASSERT_TRUE(RunUntil([&] { return video().videoPlayer.get() != nullptr; })) << "downloaded, then played";
    EXPECT_FALSE(video().backBtn) << "a first watch has no way back";
    EXPECT_EQ(server->RequestCount("/VideoCS/call_b.mp4"), 1u);
    // A second click while a video plays is ignored.
    Call(0).itemBtn->onClick();
    EXPECT_EQ(video().videoName, "call_b");
    MyRawImgVideoPlayer* player = video().videoPlayer.get();
    EXPECT_EQ(player->object()->parent(), video().object());

    // The end: the player goes inside its own end call, the watch is reported.
    ASSERT_TRUE(RunUntil([&] { return !video().object()->activeSelf(); }, 20));
    EXPECT_FALSE(video().videoPlayer);
    Frames(3);
    EXPECT_EQ(Sent(), std::vector<std::string>{"CS_PlayerPhoneFinish 12/51/951"});

    // The server's answer is fed in by hand. It marks call 51 as finished, which clears the dot on
    // its item and the star after 12 in the contact rows.
    SC_PlayerPhoneFinish reply;
    reply.personid = GIRL;
    reply.affairid = 51;
    reply.storyid = 951;
    reply.finish = OrviDataMessageDef::PHONE_STATE_FINISH;
    command->RtPhoneFinish(reply);
    EXPECT_FALSE(Call(1).tipImg->object()->activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"7", "12"}));

    // Watched now: a second open has the back button, which ends it silently.
    Call(1).itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return video().videoPlayer.get() != nullptr; }));
    EXPECT_EQ(server->RequestCount("/VideoCS/call_b.mp4"), 1u) << "kept from the first time";
    ASSERT_TRUE(video().backBtn);
    video().backBtn->onClick();
    EXPECT_FALSE(video().object()->activeSelf());
    EXPECT_FALSE(video().videoPlayer);
    // 40 frames of 40 ms are 1.6 s on the fake clock, time for a late report to show up. Sent() is
    // expected empty although the first watch was reported, as that message was already taken by
    // the earlier check.
    Frames(40);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MessageMedia, ClosingTheScreenInsideTheEndCallIsSafe) {
    OpenCalls();
    Call(1).itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return video().videoPlayer.get() != nullptr; }));
    int ends = 0;
    // Replaces the player's end handler with one that closes the whole screen first and then
    // forwards to the usual handler, so VideoPlayEnd runs on a screen already closed while the
    // player is still inside its call.
    video().videoPlayer->endFun.Set(video().SelfRef(), [&](int64_t frame) {
        ++ends;
        world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
        video().VideoPlayEnd(frame);
    });
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 20));
    // Extra frames give a second end call the chance to raise the count above 1.
    Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(message->object()->activeSelf());
    EXPECT_FALSE(video().videoPlayer);
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "closed before the end: not watched";
}

TEST_F(MessageMedia, LeavingDuringTheVideoDownloadStartsNothingLater) {
    server->Hold("/VideoCS/call_b.mp4");
    OpenCalls();
    Call(1).itemBtn->onClick();
    // Waiting for the request to arrive ensures the close happens during the download, not before
    // it began; the answer is released only afterwards.
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/VideoCS/call_b.mp4") > 0; }));
    world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
    server->Release("/VideoCS/call_b.mp4");
    // Both the request queue and the overlay must be done before the check; the 60 frames after
    // that add 2.4 s in which a late start would appear.
    ASSERT_TRUE(RunUntil([&] { return !mgr->IsHaveRequest() && !world.ui->loadingRes->object()->activeSelf(); }));
    Frames(60);
    EXPECT_FALSE(video().videoPlayer) << "no player on the closed screen";
    EXPECT_FALSE(video().object()->activeSelf());
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MessageMedia, FailedVideoDownloadTellsAndLeavesOnlyTheWayBack) {
    // The 404 makes the download fail for good, so the test waits for the tip text instead of a
    // player.
    server->FailWithStatus("/VideoCS/call_b.mp4", 404);
    OpenCalls();
    Call(1).itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return TipText() == OrviUiMessageVideo::LOAD_FAIL_TEXT; }));
    EXPECT_TRUE(video().object()->activeSelf());
    EXPECT_FALSE(video().videoPlayer);
    // The full-screen panel is not a dead end: its back button leaves it.
    ASSERT_TRUE(video().backBtn);
    video().backBtn->onClick();
    EXPECT_FALSE(video().object()->activeSelf());
    EXPECT_FALSE(video().backBtn);
    Frames(5);
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MessageMedia, VoiceBubbleFetchesItsClipAndPlaysIt) {
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    girls().SelectGirl(GIRL);
    ASSERT_EQ(chat().itemList.size(), 1u);
    ASSERT_TRUE(chat().itemList[0]->itemBtn);
    chat().itemList[0]->itemBtn->onClick();
    OrviUiMessageAudio& audio = *message->audio;
    // Polling for playback covers both the download and the loading of the clip from its bundle.
    ASSERT_TRUE(RunUntil([&] { return audio.audioSource->IsPlaying(); }));
    EXPECT_EQ(audio.audioSource->ClipName(), "voice_a");
    EXPECT_EQ(server->RequestCount("/AndroidResGG2p4/voice_a"), 1u);
    // Leaving stops it.
    world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
    EXPECT_FALSE(audio.audioSource->IsPlaying());
}

TEST_F(MessageMedia, ClosingDuringTheVoiceDownloadPlaysNothingLater) {
    server->Hold("/AndroidResGG2p4/voice_a");
    world.ui->OpenUi(OrviUi::UI_PAGE::MESSAGE);
    girls().SelectGirl(GIRL);
    chat().itemList.at(0)->itemBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/AndroidResGG2p4/voice_a") > 0; }));
    world.ui->CloseUi(OrviUi::UI_PAGE::MESSAGE);
    // Two frames pass with the screen closed while the answer is still held, so the reply reaches
    // a screen that has already finished closing.
    Frames(2);
    server->Release("/AndroidResGG2p4/voice_a");
    ASSERT_TRUE(RunUntil([&] { return !mgr->IsHaveRequest() && !world.ui->loadingRes->object()->activeSelf(); }));
    Frames(5);
    EXPECT_FALSE(message->audio->audioSource->IsPlaying());
    // Stricter than not playing: the late clip must not even be assigned to the source.
    EXPECT_EQ(message->audio->audioSource->clip(), nullptr);
}

}  // namespace
