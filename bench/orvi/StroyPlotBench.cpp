// The story player: starting a plot of 500 steps (its steps taken from the
// tables, the role's values copied, the media collected and the first step
// shown) and the frame step while a step shows a video cut, two faces and
// typed text (the frame's component updates, the video's decoding into the
// shown picture, the draw list and the screens' Run). Prints the times and
// their ratios to a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/media/AudioMixer.h"
#include "tests/orvi/ui/story/OrviUiStroyStage.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Two minutes of video, longer than any timing run plays.
const std::string& CutVideo() {
    static const std::string path = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvaro-stroy-bench";
        std::filesystem::create_directories(dir);
        std::string file = (dir / "cut.mp4").string();
        std::string cmd =
            "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25:duration=120 "
            "-c:v mpeg4 -pix_fmt yuv420p '" +
            file + "'";
        return std::system(cmd.c_str()) == 0 ? file : std::string();
    }();
    return path;
}

std::vector<storytest::Step> LongStory() {
    std::vector<storytest::Step> steps;
    for (int i = 1; i <= 500; ++i) {
        storytest::Step s = storytest::Line(i, i < 500 ? i + 1 : -1, "第" + std::to_string(i) + "句：今天的咖啡很香。");
        s.bg = i % 2 ? "bg_room" : "bg_park";
        s.face = {{"face_xia", "-300,0", false}, {"face_xia", "300,0", i % 3 == 0}};
        s.bgm = "bgm_soft";
        s.voice = "voice_xia_1";
        s.name = "小夏";
        s.namepos = "-420,-130";
        if (i % 10 == 0) s.video = "cut_" + std::to_string(i / 10);
        if (i % 25 == 0)
            s.textselect = {storytest::Choice(9000 + i, "好", "{favor=favor+1}"), storytest::Choice(i + 1, "不")};
        steps.push_back(std::move(s));
    }
    return steps;
}

class Scene {
public:
    Scene() {
        plat::AudioMixer::Install(&mixer);
        stage = std::make_unique<storytest::StoryStage>();
        if (!stage->stroy) std::fprintf(stderr, "story page: %s\n", stage->error.c_str());
        stage->world.app.backend().SetRenderHook(
            [this](const std::vector<plat::DrawItem>& items) { drawn = items.size(); });
    }
    ~Scene() {
        stage.reset();
        plat::AudioMixer::Install(nullptr);
    }
    void Step() {
        stage->world.app.Frame(kFrame);
        stage->ui->Run(plat::FrameLoop::Current().Now());
    }

    plat::AudioMixer mixer;
    std::unique_ptr<storytest::StoryStage> stage;
    size_t drawn = 0;
};

void BM_StartPlot500(benchmark::State& state) {
    Scene scene;
    if (!scene.stage->stroy) return state.SkipWithError("no story page");
    scene.stage->world.config().storyInfo[{2, "900"}].Data = LongStory();
    for (auto _ : state) {
        scene.stage->stroy->StartStroy(77, 900);
        benchmark::DoNotOptimize(scene.stage->plot->contentString);
    }
    if (scene.stage->StepID() != 1) state.SkipWithError("the first step is not shown");
}
BENCHMARK(BM_StartPlot500)->Unit(benchmark::kMicrosecond);

void BM_FrameVideoFacesTyping(benchmark::State& state) {
    if (CutVideo().empty()) return state.SkipWithError("ffmpeg could not make the video");
    Scene scene;
    if (!scene.stage->stroy) return state.SkipWithError("no story page");
    scene.stage->AddVideo("cut", CutVideo());
    storytest::Step s = storytest::Line(1, -1, "");
    s.text.clear();
    for (int i = 0; i < 3000; ++i) s.text += "雨";
    s.video = "cut";
    s.face = {{"face_xia", "-300,0", false}, {"face_xia", "300,0", true}};
    s.name = "小夏";
    s.namepos = "-420,-130";
    scene.stage->Start({s});
    for (int i = 0; i < 30; ++i) scene.Step();
    auto* player = scene.stage->plot->videoPlayer.get();
    if (!player || !player->videoPlayer->IsPlaying() || !scene.stage->plot->isPrintContent)
        return state.SkipWithError("the step does not play");
    for (auto _ : state) scene.Step();
    if (!scene.stage->plot->isPrintContent) state.SkipWithError("the typing ended during the run");
    state.counters["drawn"] = static_cast<double>(scene.drawn);
}
// 100 s of frames: within the video and the typing of the line.
BENCHMARK(BM_FrameVideoFacesTyping)->Unit(benchmark::kMicrosecond)->Iterations(6000)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        const double frame = kFrame * 1e6;
        if (t.count("BM_StartPlot500"))
            std::printf("start of a 500-step plot: %.1f us, /16.7 ms frame %.4f\n", t["BM_StartPlot500"],
                        t["BM_StartPlot500"] / frame);
        if (t.count("BM_FrameVideoFacesTyping"))
            std::printf("frame with a video cut, two faces and typing: %.1f us, /16.7 ms frame %.4f\n",
                        t["BM_FrameVideoFacesTyping"], t["BM_FrameVideoFacesTyping"] / frame);
    });
}
