// Loading all 25 Orvi tables (10,000 rows) and 200 stories of a story bundle,
// packed fields cut and characters sorted, beside simdjson's own DOM parse of
// the same bytes. Compare the bytes_per_second of the two benchmarks, e.g.
//   bench_orvi_config --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                     --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/ConfigBenchKit.h"
#include "orvi/config/ConfigOrvi.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

constexpr int kRows = 10000;
constexpr int kStories = 200;
constexpr int kStepsPerStory = 30;

using configbench::Content;

// {"Data": rows} with the keys in the rows' own order, as the tables are
// exported (the readers expect a row's keys in declaration order first).
std::string Table(const nlohmann::ordered_json& rows) { return nlohmann::ordered_json{{"Data", rows}}.dump(); }

// The sample rows of each table repeated with new keys, both games mixed.
const Content& Generated() {
    static const Content content = [] {
        Content c;
        std::ifstream in(ORVI_SAMPLE_ROWS);
        const nlohmann::ordered_json sample = nlohmann::ordered_json::parse(in);
        const auto& names = ConfigOrvi::TableNames();
        const int perTable = kRows / static_cast<int>(names.size());
        for (const std::string& name : names) {
            const nlohmann::ordered_json& rows = sample["tables"][name];
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (int i = 0; i < perTable; ++i) {
                nlohmann::ordered_json row = rows[i % rows.size()];
                for (const char* key : {"id", "ID", "lv", "chapter"})
                    if (row.contains(key)) row[key] = i;
                if (row.contains("gid")) row["gid"] = 1 + i % 2;
                if (row.contains("storyID")) row["storyID"] = 1 + i % 2;
                if (name == "orvi_storyres") {
                    row["type"] = i < kStories ? 7 : 1;
                    row["name"] = std::to_string(10000 + i);
                }
                out.push_back(std::move(row));
            }
            c.tables[name] = Table(out);
            c.bytes += c.tables[name].size();
        }
        const nlohmann::ordered_json& steps = sample["stories"]["1001"];
        testbench::BundleBuilder bundle;
        for (int s = 0; s < kStories; ++s) {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (int k = 0; k < kStepsPerStory; ++k) {
                nlohmann::ordered_json step = steps[k % steps.size()];
                step["id"] = k;
                step["nextid"] = k + 1 < kStepsPerStory ? k + 1 : -1;
                out.push_back(std::move(step));
            }
            c.stories.push_back(Table(out));
            c.bytes += c.stories.back().size();
            bundle.Text(std::to_string(10000 + s), c.stories.back());
        }
        auto bytes = bundle.Bytes();
        c.bundle = plat::Bundle::LoadFromBytes("orvi_storyconfig", bytes);
        return c;
    }();
    return content;
}

void BM_SimdjsonDomParse(benchmark::State& state) { configbench::SimdjsonDomParse(state, Generated()); }
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

void BM_ConfigOrviAnalytical(benchmark::State& state) {
    size_t stories = 0;
    configbench::Analytical<ConfigOrvi>(state, Generated(), 2,
                                        [&](const ConfigOrvi& store) { stories = store.storyInfo.size(); });
    state.counters["stories"] = static_cast<double>(stories);
}
BENCHMARK(BM_ConfigOrviAnalytical)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
