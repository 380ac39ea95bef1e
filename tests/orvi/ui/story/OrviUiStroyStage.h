/*
 * Builds a running game with the story page on it, so tests can play a story made of a few steps.
 * Line and Choice make the steps, Start writes them into the tables and starts the page, and Run
 * moves the frames on and hands the frame time to the screens; text is typed only as Run goes on.
 * The constructor points globals at its own members and the destructor unhooks them, so only one
 * stage should live at a time.
 */
#pragma once

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hux/Hux_StringCode.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/core/OrviCode.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroyPlot.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectList.h"
#include "orvi/ui/story/OrviUiStroyPlotSelectListBtn.h"
#include "platform/content/Bundle.h"
#include "platform/core/FrameLoop.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/ShellMediaKinds.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace storytest {

using Step = ConfigDefOrvi::OrviStory;
using Choose = ConfigDefOrvi::OrviStoryChoose;

// A still step with typed text.
inline Step Line(int id, int next, std::string text = "好") {
    Step s;
    s.id = id;
    s.nextid = next;
    s.text = std::move(text);
    // An empty offset hides the text, so a plain step needs one; textmask gives the text its box.
    s.textoffset = "0,-260";
    s.textmask = true;
    return s;
}

inline Choose Choice(int id, std::string text, std::string result = {}) {
    Choose c;
    c.id = id;
    c.text = std::move(text);
    c.result = std::move(result);
    return c;
}

// A short test video (30 frames a second) made with ffmpeg in a folder of
// this process's own; empty when ffmpeg fails.
inline std::string TestVideo(int frames) {
    static std::string dir;
    if (dir.empty()) {
        dir = (std::filesystem::temp_directory_path() / ("stroy_video_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
    }
    // The name holds the frame count, so a second call for the same length reuses the file. 45
    // frames make v45.mp4, 1.5 s long.
    const std::string path = dir + "/v" + std::to_string(frames) + ".mp4";
    if (std::filesystem::exists(path)) return path;
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=160x90:rate=30 "
        "-frames:v " +
        std::to_string(frames) + " -pix_fmt yuv420p -c:v libx264 " + path;
    return std::system(cmd.c_str()) == 0 ? path : std::string();
}

// The game connection over real TCP, with the finish requests it received.
class GameConnection : public orviuitest::GameConnection {
public:
    // The finish requests received so far (after a short wait for `atLeast`).
    std::vector<QuonGameProtocolClient::CS_PlayerFinishScheme> Finishes(size_t atLeast = 0) {
        // Up to 50 waits of 0.02 s, about a second in all. Another kind of frame can end a wait
        // too, so the requests are counted again each time. When too few arrive, the caller gets
        // what is there.
        for (int i = 0; i < 50 && All<QuonGameProtocolClient::CS_PlayerFinishScheme>().size() < atLeast; ++i)
            server.WaitForFrames(server.Frames().size() + 1, 0.02);
        return All<QuonGameProtocolClient::CS_PlayerFinishScheme>();
    }
    size_t Count() { return All<QuonGameProtocolClient::CS_PlayerFinishScheme>().size(); }
};

// The story page from its packed templates in a running Orvi game: the
// screen root with its tips, the resource cache with a few bundles, the
// script bindings on the game's plot copy, the tables of one story. The
// pictures and clips are bundles of the sample content set.
class StoryStage {
public:
    // Seconds per typed character: six frames of Run.
    static constexpr float PRINT = 0.1f;

    StoryStage() {
        RegisterShellMediaKinds(plat::ComponentRegistry::Default());
        Kelvaro::stringCode = &hux;
        hux.Init();
        hux.trace = false;
        // Script faults are collected here for a test to read. The callback holds this, so a stage
        // must stay where it was built.
        hux.error.errorOutput = [this](const std::string& text) { scriptErrors.push_back(text); };
        plat::Object* managers = world.app.canvas().AddChild("storyManagers");
        resources = managers->AddComponent<ResourcesMgr>();
        resources->load = std::make_unique<ResourcesLoad>();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        for (const char* name : {"bg_room", "face_xia", "bgm_soft", "voice_xia_1"}) AddBundle(name);
        ConfigOrvi::D::OrviBase base;
        // The same 2 stands in the event row's gid and in the story key of Start; keep the three
        // in step when changing one.
        base.storyID = 2;
        base.stroyContentPrintTime = PRINT;
        world.config().basicInfo.Data = std::vector<ConfigOrvi::D::OrviBase>{base};
        SetSceneType(1);
        for (const char* name : {"orvi_ui_stroy", "orvi_ui_stroy_choice", "orvi_ui_stroy_face"})
            if (!world.UseTemplate(name)) error = world.lastError;
        ui = world.BuildUi();
        // A constructor cannot return a failure, so it stops early with stroy still null and the
        // reason in error; the fixture tests stroy before use.
        if (!ui) {
            error = world.lastError;
            return;
        }
        world.orvi->code = std::make_unique<OrviCode>(plat::RefOf(world.orvi));
        world.orvi->code->Init();
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_stroy")
                                ->Instantiate(ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        if (!obj) return;
        stroy = obj->GetComponent<OrviUiStroy>();
        ui->stroy = plat::RefOf(stroy);
        stroy->Init();
        plot = stroy->plot.get();
        world.calls.clear();
    }
    ~StoryStage() {
        // These globals would outlast the stage. They are cleared in the destructor's body, while
        // hux and world still exist, since members are destroyed after it.
        OrviDataPlotCopy::addChange = nullptr;
        Kelvaro::resourcesMgr.reset();
        Kelvaro::stringCode = nullptr;
    }

    // A bundle of the sample content set, cached as downloaded.
    void AddBundle(const std::string& name) {
        const std::string path = std::string(KELVARO_SOURCE_DIR) + "/assets/sample/AndroidResGG2p4/" + name;
        plat::BundlePtr bundle = plat::Bundle::LoadFromFile(path, &error, name);
        if (bundle) resources->load->SaveResources(name, bundle);
    }
    void AddVideo(const std::string& name, const std::string& path) { resources->load->SaveVideo(name, path); }
    // Replaces the whole event table with event 77, the one Start plays, so it has to be called
    // before Start.
    void SetSceneType(int scene) {
        ConfigOrvi::D::OrviEventInfo event;
        event.gid = 2;
        event.id = 77;
        event.scene = scene;
        world.config().eventInfo.Data = std::vector<ConfigOrvi::D::OrviEventInfo>{event};
    }
    // Story 900 of event 77 with these steps, started.
    void Start(std::vector<Step> steps) {
        // Replaces the steps of the run before, which lets one stage play case after case. The key
        // spells the story as text, StartStroy takes it as a number.
        world.config().storyInfo[{2, "900"}].Data = std::move(steps);
        stroy->StartStroy(77, 900);
    }
    // Frames of 1/60 s, each giving the screens the frame time.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3 frames, 0.067 s gives 4.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            world.app.Frame(1.0 / 60);
            ui->Run(plat::FrameLoop::Current().Now());
        }
    }
    std::string Shown() const { return plot->contentText ? plot->contentText->text() : std::string(); }
    int StepID() const { return plot->hasStroyConfig ? plot->stroyConfig.id : 0; }
    std::vector<OrviUiStroyPlotSelectListBtn*> Buttons() const {
        std::vector<OrviUiStroyPlotSelectListBtn*> out;
        // Plain pointers to the buttons of the current step; ask again after the next Start.
        for (const auto& b : plot->selectList->btnList) out.push_back(b.get());
        return out;
    }
    bool ChoicesShown() const { return plot->selectList->object()->IsActiveInTree() && !Buttons().empty(); }
    OrviDataPlotCopy& copy() { return *world.data().plotCopy; }
    // Changes still waiting. Showing one takes it off the queue, so count before the next Run.
    size_t QueuedChanges() const { return ui->tip->roleInfoChangeTip->dataList.size(); }

    // Declared before world and so destroyed after it.
    Hux_StringCode hux;
    orviuitest::OrviUiWorld world;
    ResourcesMgr* resources = nullptr;
    OrviUi* ui = nullptr;
    OrviUiStroy* stroy = nullptr;
    OrviUiStroyPlot* plot = nullptr;
    std::vector<std::string> scriptErrors;
    std::string error;
};

}  // namespace storytest
