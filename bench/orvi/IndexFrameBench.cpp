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
#include "tests/orvi/ui/OrviHomeStage.h"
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
        stage = std::make_unique<OrviHomeStage>(app.canvas(), HomeVideo(), withIndex);
        if (withIndex && !stage->index) std::fprintf(stderr, "home screen: %s\n", stage->error.c_str());
        orvi = stage->orvi;
        ui = stage->ui;
        ui->Init();
        ui->UpdateUi();
        // Each frame builds the draw list a renderer would be given.
        app.backend().SetRenderHook([this](const std::vector<plat::DrawItem>& items) { drawn = items.size(); });
        // Past the video's preparation.
        for (int i = 0; i < 30; ++i) Step();
    }
    ~Scene() {
        stage.reset();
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
    std::unique_ptr<OrviHomeStage> stage;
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
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        if (t.count("BM_FrameEmptyStroy") && t.count("BM_FrameHomeScreen")) {
            const double empty = t["BM_FrameEmptyStroy"], home = t["BM_FrameHomeScreen"];
            std::printf(
                "per frame: home screen %.1f us, empty scene %.3f us; home/empty %.1f, home/16.7 ms frame %.4f\n", home,
                empty, home / empty, home / (kFrame * 1e6));
        }
    });
}
