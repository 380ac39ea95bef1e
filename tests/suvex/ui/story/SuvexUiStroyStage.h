/*
 * Sets up an open Suvex scene with small known tables, on which the story and download tests run.
 * A test prepares files with Remote, Cache or Video, hands its lines to Start and then drives the
 * frames itself through Frames, Seconds or RunUntil. SetUp lists the sample bundles at version 0,
 * and Remote raises a row to version 1 so that its file has to be fetched. Serve must come before
 * a fetch or a look at the server's requests. TearDown resets the settings that would outlast a
 * test.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/content/Bundle.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Reachability.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/SceneTipPage.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/story/SuvexUiLoadingPage.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyDialogue.h"
#include "suvex/ui/story/SuvexUiStroyDialogueBtn.h"
#include "tests/support/http/ResourceServer.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace stroytest {

using Line = ConfigDefSuvex::SuvexStory;
using Answer = ConfigDefSuvex::SuvexStoryChooseAnswer;

// A still line with typed text in the heroine's box.
inline Line Say(int id, int next, std::string text = "你好") {
    Line l;
    l.id = id;
    l.nextid = next;
    l.text = std::move(text);
    l.textoffset = "0,-265";
    l.textpos = 1;
    l.textposoffset = "0,-255";
    // With textmask set the text is typed out and the first click merely completes it. Tests that
    // want the whole line at once clear it.
    l.textmask = true;
    return l;
}

// func is the condition for offering the choice, such as if(money>=100), and result its effect,
// such as {favor=favor+2}. With func empty the choice is offered without a condition. The id names
// the line that follows.
inline Answer Choice(int id, std::string text, std::string func = {}, std::string result = {}) {
    Answer a;
    a.id = id;
    a.text = std::move(text);
    a.func = std::move(func);
    a.result = std::move(result);
    return a;
}

// A short mp4 (30 frames a second) made with ffmpeg in a folder of this
// process; empty when ffmpeg fails.
inline std::string TestVideo(int frames) {
    // Kept for the whole process, so tests that ask for the same length share one file. The
    // process id in the name keeps test programs running side by side out of each other's folder.
    static std::string dir;
    if (dir.empty()) {
        dir = (std::filesystem::temp_directory_path() / ("suvex_stroy_video_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
    }
    const std::string path = dir + "/v" + std::to_string(frames) + ".mp4";
    if (std::filesystem::exists(path)) return path;
    // The nostdin option stops ffmpeg from reading the terminal of the test run. At 30 frames a
    // second, 90 frames make a video of 3 seconds.
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=160x90:rate=30 -frames:v " +
        std::to_string(frames) + " -pix_fmt yuv420p -c:v libx264 " + path;
    return std::system(cmd.c_str()) == 0 ? path : std::string();
}

// The Suvex scene open over the test bench with the story's texts and
// tables; the sample content's Suvex bundles can be put in the cache as
// downloaded, or left to a local resource server serving the sample set.
class StroyWorld : public suvexui::SuvexUiWorld {
protected:
    static constexpr float PRINT = 0.05f;
    // Used both as the key of the story's table and as the schemeid expected in the finish
    // request.
    static constexpr int STORY = 900;

    // The rows are added in the constructor, so they are in place before SetUp runs. The <?> is
    // where the number goes: a size of 0.25 reads 需要下载0.25MB资源.
    StroyWorld() {
        extraLanguage.push_back(Row(1, 0, 2, "需要下载<?>MB资源"));
        extraLanguage.push_back(Row(1, 0, 15, "资源下载失败"));
        extraLanguage.push_back(Row(4, 7, 1, "加载中<?>%"));
        extraLanguage.push_back(Row(4, 17, 1, "换装资源加载中"));
    }
    void SetUp() override {
        SuvexUiWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be
        // checked here before the scene is used.
        if (HasFatalFailure()) return;
        config = ConfigSuvexGame::Current();
        ASSERT_NE(config, nullptr);
        ConfigDefSuvex::SuvexBase base;
        base.storyID = 1;
        base.stroyContentPrintTime = PRINT;
        config->basicInfo.Data = std::vector<ConfigDefSuvex::SuvexBase>{base};
        // The sample bundles, downloaded at version 0.
        std::vector<ConfigDefSuvex::SuvexStoryRes> rows;
        for (const char* name :
             {"suvex_bg_street", "suvex_face_mirrin", "suvex_voice_mirrin_1", "suvex_voice_mirrin_2"})
            rows.push_back(Res(name, 0, 0.02f));
        config->storyResInfo.Data = rows;
        // Drops what was recorded while the scene opened, so a test counts its own calls.
        calls.clear();
    }
    // Reachability and the answer hook are not members of the fixture and would carry over into
    // the next test.
    void TearDown() override {
        plat::SetReachability(plat::Reachability::LocalNetwork);
        // The hook may hold a lambda that refers to a test's local variables, so it must not stay
        // set after the test.
        SuvexUi::Answer() = nullptr;
        server.reset();
        SuvexUiWorld::TearDown();
    }

    static ConfigDefSuvex::SuvexStoryRes Res(const std::string& name, int version, float size) {
        ConfigDefSuvex::SuvexStoryRes r;
        r.name = name;
        r.version = version;
        r.size = size;
        r.type = 2;
        return r;
    }
    // A row whose file is on the server only (version 1, not cached).
    void Remote(const std::string& name, float size = 0.02f) {
        // An existing row is changed in place and a new one is added only when the name is
        // missing, so a name keeps a single row. The size is in MB, as the download question shows
        // it.
        for (auto& r : *config->storyResInfo.Data)
            if (r.name == name) {
                r.version = 1;
                r.size = size;
                return;
            }
        config->storyResInfo.Data->push_back(Res(name, 1, size));
    }
    // Reads the bundle from the sample folder and stores it under its name, without touching the
    // table row. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Cache(const std::string& name) {
        std::string error;
        const std::string path = std::string(KELVARO_SOURCE_DIR) + "/assets/sample/AndroidResGG2p4/" + name;
        plat::BundlePtr bundle = plat::Bundle::LoadFromFile(path, &error, name);
        ASSERT_TRUE(bundle) << error;
        Kelvaro::resourcesMgr->load->SaveResources(name, bundle);
    }
    // Replaces the whole video table by this one row. The path is stored unchecked, which lets a
    // test register a file that does not exist.
    void Video(const std::string& name, const std::string& path) {
        ConfigDefSuvex::SuvexVideo row;
        row.id = 70;
        row.name = name;
        row.version = 0;
        row.size = 1;
        config->videoInfo.Data = std::vector<ConfigDefSuvex::SuvexVideo>{row};
        Kelvaro::resourcesMgr->load->SaveVideo(name, path);
    }
    // The resource server over the sample content set.
    void Serve() {
        // The root is the folder above AndroidResGG2p4, so request paths start with
        // /AndroidResGG2p4/, as Hold, Release and ResRequests expect.
        server = std::make_unique<testbench::ResourceServer>(std::string(KELVARO_SOURCE_DIR) + "/assets/sample");
        ASSERT_GT(server->port(), 0);
        Kelvaro::dataMgr->loading->SaveResourcesAddress(server->Url("/"));
    }

    // Replaces the lines of the story before starting it, so a second call runs with its own
    // table. When all files are present the first line is already on screen when this returns.
    void Start(std::vector<Line> lines, int type = SuvexUi::COMMAND_STROY_LINE) {
        config->storyInfo[std::to_string(STORY)].Data = std::move(lines);
        ui->StroyStartStroy(STORY, type);
    }
    SuvexUiStroy* Stroy() const { return ui->stroy.get(); }
    SuvexUiStroyDialogue* View() const { return Stroy() ? Stroy()->dialogue.get() : nullptr; }
    // Both the story screen and its dialogue must be active. The order of the checks matters,
    // since View() is null without a story.
    bool Playing() const { return Stroy() && Stroy()->object()->IsActiveInTree() && View()->object()->activeSelf(); }
    // 0 stands for no line, so tests give their lines other ids.
    int LineID() const { return View() && View()->stroyData ? View()->stroyData->id : 0; }
    std::string Shown() const { return View() && View()->contentText ? View()->contentText->text() : ""; }
    // Returns a copy with the empty references left out. It needs a story on screen, as View() is
    // used unchecked.
    std::vector<SuvexUiStroyDialogueBtn*> Buttons() const {
        std::vector<SuvexUiStroyDialogueBtn*> out;
        for (const auto& b : View()->dialogueBtnList)
            if (b) out.push_back(b.get());
        return out;
    }
    bool ChoicesShown() const { return View()->btnList->object()->activeSelf() && !Buttons().empty(); }
    SuvexUiLoadingPage* Page() const { return ui->loading ? ui->loading->loadingPage.get() : nullptr; }

    // Frames of 1/60 s through the shell, so the scene gets the frame time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) shell.app().Frame(1.0 / 60);
    }
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Frames with a short real pause for the local server, until pred holds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        // The limit is real time, while each pass moves the scene on by 1/60 s. pred is tested
        // before the first frame, so a condition that already holds runs none, and it is called
        // once per pass, which lets a test collect readings in it.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            shell.app().Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t ResRequests(const std::string& name) const {
        size_t n = 0;
        for (const auto& r : server->Requests()) n += r.path == "/AndroidResGG2p4/" + name;
        return n;
    }

    // The finish requests of both kinds the server got since `from`, as text.
    std::vector<std::string> Finishes(size_t from) {
        // from and end are both counts taken with Settled, so the loop covers just the requests
        // that arrived between the two calls. Take from before the action under test.
        const size_t end = Settled();
        std::vector<std::string> out;
        auto frames = loginServer.Frames();
        for (size_t i = from; i < end && i < frames.size(); ++i) {
            const auto& f = frames[i];
            if (f.protocol == GameProtocolClient::CS_PlayerScheduleFinish::PROTOCOL)
                out.push_back(testsupport::DescribeRequest<GameProtocolClient::CS_PlayerScheduleFinish>(
                    "CS_PlayerScheduleFinish", f.bytes));
            else if (f.protocol == GameProtocolClient::CS_PlayerFinishScheme::PROTOCOL)
                out.push_back(testsupport::DescribeRequest<GameProtocolClient::CS_PlayerFinishScheme>(
                    "CS_PlayerFinishScheme", f.bytes));
        }
        return out;
    }

    ConfigSuvex* config = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
};

}  // namespace stroytest
