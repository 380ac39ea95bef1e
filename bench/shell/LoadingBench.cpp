// Start-up download of 200 items (150 bundles, 50 videos) from the local
// resource server, next to a plain libcurl loop fetching the same files, and
// the parse of a language table.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "shell/ConfigLanguage.h"
#include "tests/shell/DownloadFixture.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/http/ResourceServer.h"

namespace {

// Writes generated files to a temporary directory, serves them locally and times fetching them
// through the shell's loader and through a bare curl handle. Both download benchmarks share one
// Content, so they move the same bytes in the same order. The loader benchmark also runs a curl
// pass in each iteration with the timer paused, so its ratio compares passes made close together.
// The language benchmark uses none of this and parses text held in memory.
constexpr int kBundles = 150;
constexpr int kVideos = 50;
constexpr size_t kBundleText = 32 * 1024;
constexpr size_t kVideoBytes = 256 * 1024;

// Both ends of the distribution are drawn: the array holds 62 characters and a terminating zero,
// so sizeof is 63 and the last index is 61.
std::string RandomText(std::mt19937& rng, size_t size) {
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    std::string s(size, ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
}

struct Content {
    std::filesystem::path dir;
    std::unique_ptr<testbench::ResourceServer> server;
    std::vector<DataLoadingInfo> items;
    std::vector<std::string> paths;  // server paths, in item order
    uint64_t bytes = 0;

    Content() : dir(shelltest::MakeTempDir()) {
        std::mt19937 rng(7);
        // Takes a path without a leading slash, since it is joined to dir; the server path gets
        // one. The byte total counts files as served, so a bundle adds its packed size.
        auto put = [&](const std::string& path, const std::string& data) {
            std::filesystem::create_directories((dir / path).parent_path());
            plat::Files::WriteAtomic((dir / path).string(), data);
            paths.push_back("/" + path);
            bytes += data.size();
        };
        for (int i = 0; i < kBundles + kVideos; ++i) {
            // Every fourth item is a video: i = 3, 7, ... 199 makes 50 of 200. This matches the
            // constants only while bundles are three times the videos; with kBundles at 250 it
            // would make 75.
            if (i % 4 == 3) {
                const std::string name = "video" + std::to_string(i);
                put("VideoCS/" + name + ".mp4", RandomText(rng, kVideoBytes));
                items.push_back({5, name, 1});
            } else {
                const std::string name = "bundle" + std::to_string(i);
                std::vector<uint8_t> zip = testbench::BundleBuilder().Text(name, RandomText(rng, kBundleText)).Bytes();
                put("AndroidResGG2p4/" + name, std::string(zip.begin(), zip.end()));
                items.push_back({2, name, 1});
            }
        }
        server = std::make_unique<testbench::ResourceServer>(dir.string());
    }
    // The server goes first so that nothing serves the directory while it is deleted. The
    // error_code overload keeps a failed delete from throwing out of the destructor, which would
    // end the process.
    ~Content() {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The static is built at the first call, which both callers make before their timing loop, so
// generating the files is not measured.
Content& Shared() {
    static Content content;
    return content;
}

// libcurl takes any return other than the size it passed as a write error and aborts the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The anchor: one easy handle fetching every file in turn. Seconds, or -1.
double CurlLoopSeconds(const Content& content) {
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    for (const std::string& path : content.paths) {
        body.clear();
        curl_easy_setopt(curl, CURLOPT_URL, content.server->Url(path).c_str());
        ok = ok && curl_easy_perform(curl) == CURLE_OK;
        benchmark::DoNotOptimize(body.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    curl_easy_cleanup(curl);
    return ok ? seconds : -1;
}

// state.range(0): frames per second, 0 for frames back to back. Each
// iteration also times the curl loop (outside the measured time);
// "vs_curl" is the loop's time over the download's, 1 for as fast.
void BM_StartupDownload(benchmark::State& state) {
    Content& content = Shared();
    const int fps = static_cast<int>(state.range(0));
    double downloadSeconds = 0;
    double curlSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double anchor = CurlLoopSeconds(content);
        if (anchor < 0) state.SkipWithError("curl failed");
        curlSeconds += anchor;
        auto env = std::make_unique<shelltest::ShellEnv>();  // a new device: nothing cached
        // The address and the item list have to be in place before StartLoading.
        env->dl().SaveResourcesAddress(content.server->Url("/"));
        for (const auto& item : content.items) env->dl().SaveLoadingInfo(item.type, item.address, item.version);
        auto& counts = env->Watch();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        env->loading->StartLoading();
        // Each deadline is counted from the previous one, so work inside a frame shortens the
        // sleep. At 60 fps the step is 1000000 / 60 = 16666 microseconds; after a late frame
        // sleep_until returns at once until the schedule is caught up.
        auto next = start;
        while (!counts.Done()) {
            env->Frame(1.0 / 60);
            // Done is asked again so that the finishing frame is not followed by a sleep that
            // would count as download time.
            if (fps > 0 && !counts.Done()) {
                next += std::chrono::microseconds(1000000 / fps);
                std::this_thread::sleep_until(next);
            }
        }
        downloadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (counts.fail) state.SkipWithError("download failed");
        env.reset();
        state.ResumeTiming();
    }
    // The amount per iteration is multiplied by the iterations and divided by the elapsed time:
    // 200 items in passes of 0.5 s give 400 items/s.
    state.counters["items/s"] =
        benchmark::Counter(static_cast<double>(content.items.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(content.bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["vs_curl"] = benchmark::Counter(downloadSeconds > 0 ? curlSeconds / downloadSeconds : 0);
}

void BM_PlainCurlLoop(benchmark::State& state) {
    Content& content = Shared();
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (const std::string& path : content.paths) {
            body.clear();
            curl_easy_setopt(curl, CURLOPT_URL, content.server->Url(path).c_str());
            if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("curl failed");
            benchmark::DoNotOptimize(body.data());
        }
    }
    curl_easy_cleanup(curl);
    state.counters["items/s"] =
        benchmark::Counter(static_cast<double>(content.paths.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(content.bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Only AnalyticalText is timed: the text is built before the loop, and one store takes every
// parse. Row 19 is scene 5, page 1, while index stays unique.
void BM_LanguageTableParse(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    nlohmann::json data = nlohmann::json::array();
    for (int i = 0; i < rows; ++i)
        data.push_back({{"scene", 1 + i % 5},
                        {"page", i % 18},
                        {"index", i},
                        {"language", "第" + std::to_string(i) + "條：進入戀愛世界吧，<?> 與 <?> 的故事"}});
    const std::string text = testbench::ConfigTable(data);
    ConfigLanguage language;
    for (auto _ : state) {
        language.AnalyticalText(2, text);
        benchmark::DoNotOptimize(language.orviLanguageInfo.Data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows/s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// Wall time is used because waiting for transfers and sleeping between frames take almost no CPU
// time.
BENCHMARK(BM_StartupDownload)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupDownload)->Arg(60)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurlLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LanguageTableParse)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
