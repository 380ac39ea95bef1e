// The gallery player through the download overlay, against a local resource
// server with real mp4 files: the music around a video, its two ways out,
// and the player going away safely while it or its download is busy.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "orvi/ui/OrviUiLoadingRes.h"
#include "platform/core/FrameLoop.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/media/AudioMixer.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/ui/OrviMediaKit.h"
#include "tests/orvi/ui/gallery/OrviUiGalleryWorld.h"
#include "tests/support/http/ResourceServer.h"

namespace {

using namespace gallerytest;

// A steady level over 44100 * 2 * 30 samples, long enough to be playing still when a test looks at
// it.
plat::AudioClipPtr MusicClip() {
    auto clip = std::make_shared<plat::AudioClip>();
    clip->name = "music";
    clip->samples.assign(static_cast<size_t>(44100) * 2 * 30, 0.1f);
    return clip;
}

// An owned FL card "fl_a", an owned DH card "dh_b" and an owned memory of
// "fl_a" on the server, with
// the download managers on temporary data, and music playing.
class GalleryPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The mixer has to be in place before the sound manager starts the music.
        plat::AudioMixer::Install(&mixer);
        dir = orvimedia::MakeTempDir("orvigallery");
        ASSERT_FALSE(dir.empty());
        DataMgr& dm = *Kelvaro::dataMgr;
        // The fixture owns the returned preferences; the data manager only points at them until
        // TearDown.
        prefs = orvimedia::UseDataDirs(dir, dm);
        std::string error;
        plat::TemplatePtr player = plat::Template::Load(
            std::string(KELVARO_SOURCE_DIR) + "/assets/launcher/my_raw_img_video_player.json", &error);
        ASSERT_TRUE(player) << error;
        orvimedia::AddDownloadManagers(managers, w.world.app, resources, lab, mgr, player);
        sound = managers.AddComponent<SoundMgr>();
        sound->Init();
        Kelvaro::sound = plat::RefOf(sound);
        sound->SetBgMusic(MusicClip());
        sound->PlayBgMusic();

        const std::string root = (dir / "server").string();
        plat::Files::MakeDirs(root + "/VideoCS");
        for (const char* name : {"fl_a", "dh_b"}) {
            ASSERT_TRUE(orvimedia::MakeClip(root + "/VideoCS/" + name + ".mp4"));
            // The first letter picks the kind: "fl_a" becomes id 1 in FL and "dh_b" id 2 in DH.
            D::OrviVideo v = Video(name[0] == 'f' ? 1 : 2, name[0] == 'f' ? Def::TYPE_FL : Def::TYPE_DH, name);
            v.size = 0.1f;
            v.version = 1;
            // Read from the clip just made, so the record agrees with the bytes the server will
            // send.
            v.realsize = static_cast<int>(std::filesystem::file_size(root + "/VideoCS/" + name + ".mp4"));
            w.Videos().push_back(v);
        }
        // A memory of the same file.
        D::OrviVideo memory = w.Videos().front();
        // The front row is "fl_a", pushed first. The memory keeps its file name, so the request
        // count of that path covers both cards.
        memory.id = 3;
        memory.videotype = Def::TYPE_HY;
        w.Videos().push_back(memory);
        server = std::make_unique<testbench::ResourceServer>(root);
        ASSERT_GT(server->port(), 0);
        // The port is known only once the server is up, so the address is saved at run time.
        dm.loading->SaveResourcesAddress(server->Url("/"));

        ASSERT_TRUE(w.Build()) << w.error;
        ASSERT_TRUE(w.world.UseTemplate("orvi_ui_loading_res")) << w.world.lastError;
        plat::Object* obj = w.world.app.assets()
                                .FindTemplate("orvi_ui_loading_res")
                                ->Instantiate(w.world.ui->object(), {0, 0, 0}, &w.world.app.assets(), &error);
        ASSERT_NE(obj, nullptr) << error;
        w.world.ui->loadingRes = plat::RefOf(obj->GetComponent<OrviUiLoadingRes>());
        w.world.ui->loadingRes->Init();
        // The step runs the UI root in each frame and holds the fixture's this pointer, which is
        // why TearDown clears it first.
        plat::FrameLoop::Current().SetRootStep([this](float now) { w.world.ui->Run(now); });
        // The ids of the FL card, the DH card and the memory; without them the cards would be
        // locked and could not be selected.
        std::vector<int> owned{1, 2, 3};
        w.data().video->SaveVideoList(&owned);
        // The later music checks mean something only if it was playing to begin with.
        ASSERT_TRUE(sound->bgMusic->IsPlaying());
    }
    void TearDown() override {
        plat::FrameLoop::Current().SetRootStep({});
        server.reset();
        // These globals refer to components on the fixture's managers object, which goes away
        // after TearDown, so they are let go here.
        Kelvaro::sound.reset();
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        if (Kelvaro::dataMgr) {
            Kelvaro::dataMgr->loading.reset();
            // Cleared before the fixture's prefs member is destroyed, or the data manager would
            // keep a dangling pointer.
            Kelvaro::dataMgr->prefs = nullptr;
        }
        // The installed mixer is a member of the fixture and must not stay installed after it.
        plat::AudioMixer::Install(nullptr);
        std::error_code ec;
        // The error code form does not throw, so a file that cannot be removed does not fail the
        // test.
        std::filesystem::remove_all(dir, ec);
    }

    // Frames of 40 ms on the fake clock, with a short real pause for the
    // local server, until pred holds; false after a few seconds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        return orvimedia::RunUntil(w.world.app, pred, seconds);
    }
    void Frames(int n) { orvimedia::Frames(w.world.app, n); }
    // Opens the tab of that card's category, selects it and presses play.
    void Play(OrviUiGalleryBtnBar::BtnType tab) {
        w.world.ui->OpenUi(tab == OrviUiGalleryBtnBar::BtnType::DH ? Page::GALLERY_PHONE : Page::GALLERY);
        w.gallery->btnBar->BtnSelect(tab);
        // Each tab holds one card. A failed check leaves only this helper, and the calling test
        // carries on.
        ASSERT_EQ(w.list().itemList.size(), 1u);
        // Selecting comes first, because a card offers its play button only while it is selected.
        w.Card(0).selectBtn->onClick();
        w.Card(0).playBtn->onClick();
    }
    bool Playing() { return w.play().videoPlayer.get() != nullptr; }
    bool Music() { return sound->bgMusic->IsPlaying(); }

    // Members are destroyed from the last up: the server and the managers with their sound go
    // before the mixer, and the world goes last.
    GalleryWorld w;
    plat::AudioMixer mixer;
    std::filesystem::path dir;
    std::unique_ptr<plat::Preferences> prefs;
    plat::Object managers{"managers"};
    ResourcesMgr* resources = nullptr;
    ResourcesLab* lab = nullptr;
    LoadingMgr* mgr = nullptr;
    SoundMgr* sound = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
};

TEST_F(GalleryPlay, DownloadedVideoPlaysOnceWithoutMusicAndEndsWithItBack) {
    Play(OrviUiGalleryBtnBar::BtnType::FL);
    ASSERT_TRUE(RunUntil([&] { return Playing(); })) << "downloaded, then played";
    EXPECT_EQ(server->RequestCount("/VideoCS/fl_a.mp4"), 1u);
    EXPECT_FALSE(Music());
    MyRawImgVideoPlayer* player = w.play().videoPlayer.get();
    EXPECT_EQ(player->object()->parent(), w.gallery->object()->parent()) << "over the gallery, not inside it";
    ASSERT_TRUE(w.play().backBtn);
    EXPECT_EQ(w.play().backBtn->object()->name(), "galleryVideoBackBtn");
    EXPECT_FALSE(player->videoPlayer->IsLooping());

    // Needs a longer limit than the start, since the whole clip has to play through.
    ASSERT_TRUE(RunUntil([&] { return !Playing(); }, 20)) << "the natural end";
    EXPECT_TRUE(Music());
    EXPECT_FALSE(w.play().backBtn);
    EXPECT_TRUE(w.play().videoName.empty());
    EXPECT_TRUE(w.gallery->object()->activeSelf());
    EXPECT_TRUE(w.Card(0).playBtn->object()->activeSelf()) << "the card stays selected";
    // Extra frames give a restarted or looping player time to show itself.
    Frames(10);
    EXPECT_FALSE(Playing()) << "played once";

    // On the device now: the second play starts at once; a phone call gets
    // the phone's back button, and back brings the music too.
    Play(OrviUiGalleryBtnBar::BtnType::DH);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_EQ(w.play().backBtn->object()->name(), "galleryPhoneBackBtn");
    w.play().backBtn->onClick();
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Music());
    w.gallery->btnBar->BtnSelect(OrviUiGalleryBtnBar::BtnType::FL);
    w.Card(0).selectBtn->onClick();
    w.Card(0).playBtn->onClick();
    // No frame runs between the press and this check, so the video can only have come from the
    // device.
    EXPECT_TRUE(Playing()) << "already on the device: no download";
    EXPECT_EQ(server->RequestCount("/VideoCS/fl_a.mp4"), 1u);
}

TEST_F(GalleryPlay, MemoryPlaysOnlyOnceItsReplayIsUnlocked) {
    Play(OrviUiGalleryBtnBar::BtnType::HY);
    // The card is owned and its file is on the server, yet some frames later there is neither a
    // player nor a request: the replay flag alone holds it back.
    Frames(5);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(server->RequestCount("/VideoCS/fl_a.mp4"), 0u);
    w.data().role->isUnlockHYVideo = 1;
    // The card is still selected, so pressing play again is enough once the flag is set.
    w.Card(0).playBtn->onClick();
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_FALSE(Music());
}

TEST_F(GalleryPlay, BackPressedInTheFrameTheVideoEndsIsSafe) {
    Play(OrviUiGalleryBtnBar::BtnType::FL);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    // Kept beforehand, because the end handler empties the player's own reference to the button.
    plat::Button* back = w.play().backBtn.get();
    int ends = 0;
    // The end and a press on the back button in the same frame, both orders.
    w.play().videoPlayer->endFun.Set(w.play().SelfRef(), [&](int64_t frame) {
        ++ends;
        w.play().VideoPlayEnd(frame);
        back->onClick();
    });
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 20));
    Frames(5);
    // One end only: the press on back must not set off the end again.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Music());

    w.Card(0).playBtn->onClick();
    // The file is on the device by now, so the player is there without running a frame.
    ASSERT_TRUE(Playing());
    MyRawImgVideoPlayer* player = w.play().videoPlayer.get();
    w.play().backBtn->onClick();
    // The other order: back has already closed the player when the end arrives, through a pointer
    // kept from before.
    player->endFun(0);
    Frames(5);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Music());
}

TEST_F(GalleryPlay, ClosingTheGalleryDuringTheDownloadStartsNothingLater) {
    // Holding the reply makes sure the gallery closes during the download, however fast the local
    // server is.
    server->Hold("/VideoCS/fl_a.mp4");
    Play(OrviUiGalleryBtnBar::BtnType::FL);
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/VideoCS/fl_a.mp4") > 0; }));
    w.world.ui->CloseAll();
    server->Release("/VideoCS/fl_a.mp4");
    // First the request has to be finished, then more frames run, so a start that comes late would
    // still be caught.
    ASSERT_TRUE(RunUntil([&] { return !mgr->IsHaveRequest(); }));
    Frames(30);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(w.gallery->object()->activeSelf());
    EXPECT_TRUE(Music()) << "never stopped";

    // Closed and opened again while the file comes: still nothing plays.
    server->Hold("/VideoCS/dh_b.mp4");
    // Uses the other file, since "fl_a" may already be on the device and would not be downloaded
    // again.
    Play(OrviUiGalleryBtnBar::BtnType::DH);
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/VideoCS/dh_b.mp4") > 0; }));
    w.world.ui->CloseUi(Page::GALLERY_PHONE);
    // The page is open again when the file lands, so being visible is not enough to let the old
    // request play.
    w.world.ui->OpenUi(Page::GALLERY_PHONE);
    server->Release("/VideoCS/dh_b.mp4");
    Frames(60);
    EXPECT_FALSE(Playing());
}

TEST_F(GalleryPlay, FailedDownloadTellsAndPlaysNothing) {
    server->FailWithStatus("/VideoCS/fl_a.mp4", 404);
    Play(OrviUiGalleryBtnBar::BtnType::FL);
    // The tip is the sign that the failure has reached the gallery; the checks below would prove
    // nothing before it.
    ASSERT_TRUE(RunUntil([&] { return w.TipText() == OrviUiGalleryVideoPlay::LOAD_FAIL_TEXT; }));
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(w.play().backBtn);
    // A failed download must leave the music going, as no player ever took over.
    EXPECT_TRUE(Music());
}

}  // namespace
