// The frame step of the company roster with twelve cards on the headless
// backend (component updates, video decoding, the draw list a renderer is
// given): still cards (the anchor), twelve looping video cards in the
// packed list view (two rows in view, one scrolled out), the same twelve
// with a view tall enough to show all, and the roster hidden behind the
// character page. Prints the time per frame, the ratios to the still roster
// and to a 60 Hz frame, and the memory the video cards hold.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/core/FrameLoop.h"
#include "platform/media/AudioMixer.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "tests/orvi/ui/company/OrviUiCompanyWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCards = 12;

const std::string& CardVideo() {
    static const std::string path = [] {
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvaro-company-bench";
        std::filesystem::create_directories(dir);
        std::string file = (dir / "card.mp4").string();
        std::string cmd =
            "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=256x368:rate=25:duration=4 "
            "-c:v mpeg4 -pix_fmt yuv420p '" +
            file + "'";
        return std::system(cmd.c_str()) == 0 ? file : std::string();
    }();
    return path;
}

// Resident memory of the process in bytes.
double Resident() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0;
}

enum class Mode { Still, Videos, VideosAllInView, Hidden };

// The roster of the company page built from the packed templates, opened on
// twelve characters (with a looping video skin each unless still).
class Roster {
public:
    explicit Roster(Mode mode) {
        plat::AudioMixer::Install(&mixer);
        std::vector<companytest::D::OrviCharacter> rows{companytest::Character(1, 1)};
        std::vector<companytest::Info> owned;
        for (int i = 0; i < kCards; ++i) {
            rows.push_back(companytest::Character(11 + i, 1 + i % 4));
            owned.push_back(companytest::Owned(11 + i, 1, 0, 1, mode == Mode::Still ? "" : "card"));
        }
        world.SetCharacters(rows);
        world.SetOwned(owned);
        world.load().SaveVideo("card", CardVideo());
        if (!world.Build()) {
            std::fprintf(stderr, "company: %s\n", world.world.lastError.c_str());
            return;
        }
        world.world.ui->OpenUi(OrviUi::UI_PAGE::COMPANY);
        OrviUiCompanyCharacter& roster = world.roster();
        if (mode == Mode::VideosAllInView) plat::RectTransform::Of(roster.cardScroll->object())->SetSize(1100, 2000);
        before = Resident();
        roster.Open();
        if (mode == Mode::Hidden) roster.object()->SetActive(false);
        world.world.app.backend().SetRenderHook(
            [this](const std::vector<plat::DrawItem>& items) { drawn = items.size(); });
        for (int i = 0; i < 30; ++i) Step();
        ok = roster.cardList.size() == kCards;
    }
    ~Roster() { plat::AudioMixer::Install(nullptr); }
    void Step() {
        world.world.app.Frame(kFrame);
        world.world.ui->Run(plat::FrameLoop::Current().Now());
    }
    // Cards whose player plays, and the bytes of the frames decoded.
    int Playing() {
        int n = 0;
        for (auto& card : world.roster().cardList) n += card->videoIcon->videoPlayer->IsPlaying();
        return n;
    }
    double FrameBytes() {
        double bytes = 0;
        for (auto& card : world.roster().cardList)
            if (const auto& t = card->videoIcon->videoPlayer->texture()) bytes += static_cast<double>(t->rgba.size());
        return bytes;
    }

    plat::AudioMixer mixer;
    companytest::CompanyWorld world;
    double before = 0;
    size_t drawn = 0;
    bool ok = false;
};

void Run(benchmark::State& state, Mode mode) {
    if (mode != Mode::Still && CardVideo().empty()) {
        state.SkipWithError("ffmpeg could not make the card video");
        return;
    }
    Roster roster(mode);
    if (!roster.ok || (mode != Mode::Still && roster.Playing() != kCards)) {
        state.SkipWithError("the roster's videos do not play");
        return;
    }
    for (auto _ : state) roster.Step();
    state.counters["drawn"] = static_cast<double>(roster.drawn);
    state.counters["frameKiB"] = roster.FrameBytes() / 1024;
    state.counters["rssKiB"] = (Resident() - roster.before) / 1024;
}

void BM_RosterStill(benchmark::State& state) { Run(state, Mode::Still); }
void BM_RosterVideos(benchmark::State& state) { Run(state, Mode::Videos); }
void BM_RosterVideosAllInView(benchmark::State& state) { Run(state, Mode::VideosAllInView); }
void BM_RosterVideosHidden(benchmark::State& state) { Run(state, Mode::Hidden); }
BENCHMARK(BM_RosterStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterVideos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterVideosAllInView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterVideosHidden)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        if (t.count("BM_RosterStill")) {
            const double still = t["BM_RosterStill"];
            for (const char* name :
                 {"BM_RosterStill", "BM_RosterVideos", "BM_RosterVideosAllInView", "BM_RosterVideosHidden"})
                if (t.count(name))
                    std::printf("%s: %.1f us per frame; /still %.2f, /16.7 ms frame %.4f\n", name, t[name],
                                t[name] / still, t[name] / (kFrame * 1e6));
        }
    });
}
