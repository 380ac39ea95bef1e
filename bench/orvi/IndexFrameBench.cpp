// The frame step of the Orvi game scene with the home screen open (its
// background video playing, the eight bottom buttons of game 2, the left
// and top menus, the currency bar and the heroine badge) beside the same
// step with an empty screen root, on the headless backend: the frame's
// component updates, the video's decoding, the draw list a renderer is given
// and the root's Run. Prints the
// time per frame and the ratios to the empty scene and to a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiComponents.h"
#include "orvi/ui/OrviUiIndex.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/media/AudioMixer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/ShellAssets.h"
#include "shell/ShellComponents.h"
#include "shell/ShellMediaKinds.h"
#include "shell/SoundMgr.h"
#include "tests/support/app/HeadlessApp.h"

namespace {

constexpr double kFrame = 1.0 / 60;

const std::string& HomeVideo() {
    static const std::string path = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvaro-index-bench";
        std::filesystem::create_directories(dir);
        std::string file = (dir / "home.mp4").string();
        std::string cmd =
            "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25:duration=4 "
            "-c:v mpeg4 -pix_fmt yuv420p '" +
            file + "'";
        return std::system(cmd.c_str()) == 0 ? file : std::string();
    }();
    return path;
}

// The Orvi scene's managers and screen root on a headless app; with the
// packed home screen under the root when asked.
class Scene {
public:
    explicit Scene(bool withIndex) {
        plat::AudioMixer::Install(&mixer);
        auto& registry = plat::ComponentRegistry::Default();
        RegisterShellComponents(registry);
        RegisterShellMediaKinds(registry);
        RegisterOrviUiComponents(registry);
        assets.AddFolder(std::string(KELVARO_SOURCE_DIR) + "/assets/launcher/orvi/ui");
        plat::Object* managers = app.canvas().AddChild("managers");
        auto* sceneMgr = managers->AddComponent<SceneMgr>();
        auto* configMgr = managers->AddComponent<ConfigMgr>();
        auto* dataMgr = managers->AddComponent<DataMgr>();
        auto* commandMgr = managers->AddComponent<CommandMgr>();
        auto* resources = managers->AddComponent<ResourcesMgr>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        auto* sound = managers->AddComponent<SoundMgr>();
        sound->Init();
        configMgr->orvi = std::make_unique<ConfigOrviGame>();
        ConfigOrvi& config = configMgr->Orvi<ConfigOrviGame>()->store;
        config.sources.gameID = [] { return 2; };
        dataMgr->stroy = std::make_unique<DataStroy>();
        dataMgr->stroy->SaveStroyID(2);
        commandMgr->orvi = std::make_unique<CommandOrvi>();
        resources->load = std::make_unique<ResourcesLoad>();
        resources->load->SaveVideo("home", HomeVideo());
        lab->canvasRoot = plat::RefOf(&app.canvas());
        resources->lab = plat::RefOf(lab);
        Kelvaro::sceneMgr = plat::RefOf(sceneMgr);
        Kelvaro::configMgr = plat::RefOf(configMgr);
        Kelvaro::dataMgr = plat::RefOf(dataMgr);
        Kelvaro::commandMgr = plat::RefOf(commandMgr);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        Kelvaro::sound = plat::RefOf(sound);
        ConfigOrvi::D::OrviVideo row;
        row.gid = 2;
        row.id = 7;
        row.name = "home";
        config.videoInfo.Data = std::vector<ConfigOrvi::D::OrviVideo>{row};

        orvi = app.canvas().AddChild("Orvi")->AddComponent<Orvi>();
        // The scene's root fills the canvas, as its template does.
        plat::RectTransform::Of(orvi->object())->SetAnchors({0, 0}, {1, 1});
        plat::RectTransform::Of(orvi->object())->SetSizeDelta({0, 0});
        orvi->data = std::make_unique<OrviData>();
        orvi->data->Init();
        orvi->data->role->indexBgID = 7;
        sceneMgr->orvi = plat::RefOf<SceneBehaviour>(orvi);
        orvi->resources = plat::RefOf(orvi->object()->AddComponent<OrviResources>());
        std::string error;
        auto root = plat::Template::Parse(
            R"({"root": {"name": "ui", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"kind": "OrviUi"}]}})",
            "ui", &error);
        ui = root->Instantiate(orvi->object(), {0, 0, 0}, &assets, &error)->GetComponent<OrviUi>();
        if (withIndex) {
            plat::Object* obj =
                assets.FindTemplate("orvi_ui_index")->Instantiate(ui->object(), {0, 0, 0}, &assets, &error);
            if (!obj) std::fprintf(stderr, "home screen: %s\n", error.c_str());
            if (obj) ui->index = plat::RefOf(obj->GetComponent<OrviUiIndex>());
        }
        orvi->ui = plat::RefOf(ui);
        ui->Init();
        ui->UpdateUi();
        // Each frame builds the draw list a renderer would be given.
        app.backend().SetRenderHook([this](const std::vector<plat::DrawItem>& items) { drawn = items.size(); });
        // Past the video's preparation.
        for (int i = 0; i < 30; ++i) Step();
    }
    ~Scene() {
        Kelvaro::sceneMgr.reset();
        Kelvaro::configMgr.reset();
        Kelvaro::dataMgr.reset();
        Kelvaro::commandMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sound.reset();
        plat::AudioMixer::Install(nullptr);
    }
    void Step() {
        app.Frame(kFrame);
        ui->Run(plat::FrameLoop::Current().Now());
    }
    bool VideoPlaying() const {
        return ui->index && ui->index->videoPlayer && ui->index->videoPlayer->videoPlayer->IsPlaying();
    }

    plat::AudioMixer mixer;
    kelvaro::test::HeadlessApp app;
    ShellAssets assets;
    Orvi* orvi = nullptr;
    OrviUi* ui = nullptr;
    size_t drawn = 0;
};

void BM_FrameEmptyStroy(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) scene.Step();
    state.counters["drawn"] = static_cast<double>(scene.drawn);
}
BENCHMARK(BM_FrameEmptyStroy)->Unit(benchmark::kMicrosecond);

void BM_FrameHomeScreen(benchmark::State& state) {
    if (HomeVideo().empty()) {
        state.SkipWithError("ffmpeg could not make the home video");
        return;
    }
    Scene scene(true);
    if (!scene.VideoPlaying()) {
        state.SkipWithError("the home video does not play");
        return;
    }
    for (auto _ : state) scene.Step();
    state.counters["drawn"] = static_cast<double>(scene.drawn);
}
BENCHMARK(BM_FrameHomeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    if (t.count("BM_FrameEmptyStroy") && t.count("BM_FrameHomeScreen")) {
        const double empty = t["BM_FrameEmptyStroy"], home = t["BM_FrameHomeScreen"];
        std::printf("per frame: home screen %.1f us, empty scene %.3f us; home/empty %.1f, home/16.7 ms frame %.4f\n",
                    home, empty, home / empty, home / (kFrame * 1e6));
    }
    benchmark::Shutdown();
    return 0;
}
