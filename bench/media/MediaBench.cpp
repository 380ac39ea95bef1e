// Cost of video frames: decoding and converting one 720p frame to RGBA, and
// one headless frame with four playing players that nobody draws.
//   build-media/bench/media/bench_media
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/media/SilentAudioSink.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoPlayer.h"
#include "tests/platform/media/MediaFixtures.h"

using namespace plat;

namespace {

// Passed to MakeVideo, these ask for 4 s at 25 fps, about 100 frames; the decode loop still takes
// its count from the opened file.
constexpr int kSeconds = 4;
constexpr int kFps = 25;

// The clip is made once, on the first call, and both benchmarks share it. An empty path means it
// could not be made, and callers must test for that before use.
const std::string& Video720p() {
    static media_test::TempDir dir;
    static std::string path = [] {
        std::string p = dir.File("bench_720p.mp4");
        return media_test::MakeVideo(p, kSeconds, kFps, 1280, 720, true) ? p : std::string();
    }();
    return path;
}

void BM_DecodeAndConvert720pFrame(benchmark::State& state) {
    const std::string& path = Video720p();
    VideoDecoder decoder;
    std::string error;
    if (path.empty() || !decoder.Open(path, 10, &error)) {
        state.SkipWithError(("no test video: " + error).c_str());
        return;
    }
    Texture texture;
    const int64_t count = decoder.info().frameCount;
    int64_t index = 0;
    for (auto _ : state) {
        if (!decoder.DecodeFrame(index, texture, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(texture.rgba.data());
        index = (index + 1) % count;  // in order; a seek back to 0 once per pass
    }
    state.SetItemsProcessed(state.iterations());
    // Read from the last converted texture, so the report shows the size really produced.
    state.counters["width"] = texture.width;
    state.counters["height"] = texture.height;
}
BENCHMARK(BM_DecodeAndConvert720pFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameWithFourUndrawnPlayers(benchmark::State& state) {
    const std::string& path = Video720p();
    // Leaves before anything is installed, so there is nothing to undo on this path.
    if (path.empty()) {
        state.SkipWithError("no test video");
        return;
    }
    FrameLoop loop;
    FrameLoop::Install(&loop);
    AudioMixer mixer;
    AudioMixer::Install(&mixer);
    SilentAudioSink sink(mixer);
    sink.Attach(loop);
    Object root("root");
    std::vector<VideoPlayer*> players;
    for (int i = 0; i < 4; ++i) {
        Object* o = root.AddChild("video" + std::to_string(i));
        auto* audio = o->AddComponent<AudioSource>();
        auto* p = o->AddComponent<VideoPlayer>();
        p->SetTargetAudioSource(audio);
        // At 1/60 s per step the 4 s clip ends after about 240 steps; without looping, a longer
        // run would fail the IsPlaying check below.
        p->SetLooping(true);
        p->SetSendFrameReadyEvents(true);
        p->frameReady = [](int64_t f) { benchmark::DoNotOptimize(f); };
        p->SetUrl(path);
        p->Play();
        players.push_back(p);
    }
    double t = 0;
    // The first step after Play runs outside the timed loop.
    loop.StepAt(t);
    for (auto _ : state) {
        // Time is simulated: each iteration advances 1/60 s however long it really took, so a 25
        // fps clip moves on one frame about every 2.4 steps.
        t += 1.0 / 60;
        loop.StepAt(t);
    }
    state.SetItemsProcessed(state.iterations());
    bool allPlaying = true;
    // An empty rgba shows that no pixels were decoded for a player; one failing player voids the
    // result.
    for (auto* p : players) allPlaying &= p->IsPlaying() && p->texture()->rgba.empty();
    if (!allPlaying) state.SkipWithError("players stopped or decoded pixels");
    // Both pointers refer to locals of this function, so they are cleared before those go out of
    // scope.
    FrameLoop::Install(nullptr);
    AudioMixer::Install(nullptr);
}
BENCHMARK(BM_HeadlessFrameWithFourUndrawnPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
