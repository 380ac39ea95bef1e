// Reading a ~5 MB config-like table (rows of 15 fields) into records, beside
// simdjson's own DOM parse of the same bytes. Compare the bytes_per_second of
// the two benchmarks, e.g.
//   bench_io_json --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <random>
#include <string>

#include "platform/io/JsonRecord.h"

namespace {

// The defaults give each field a defined value before a row is read into it.
struct BenchRow {
    int32_t id = 0;
    int32_t gameid = 0;
    int32_t type = 0;
    int32_t version = 0;
    int32_t realsize = 0;
    int32_t sort = 0;
    float size = 0;
    float scale = 0;
    double startTime = 0;
    bool open = false;
    std::string name;
    std::string title;
    std::string icon;
    std::string items;
    std::string desc;
};
PLAT_JSON_RECORD(BenchRow, id, gameid, type, version, realsize, sort, size, scale, startTime, open, name, title, icon,
                 items, desc)

const std::string& Table() {
    // Built once, on the first call. Both benchmarks call Table() ahead of their loops, so
    // generating the text is not timed, and the fixed seed gives them the same rows on each run of
    // a build.
    static const std::string text = [] {
        std::mt19937 rng(42);
        std::string out = "{\"Data\":[";
        // The size is checked before each row, so the text ends with the first row that reaches 5
        // MiB (5,242,880 bytes) or goes past it.
        for (int i = 0; out.size() < 5 * 1024 * 1024; ++i) {
            if (i) out += ',';
            out += "{\"id\":" + std::to_string(i) + ",\"gameid\":" + std::to_string(1 + i % 2) +
                   ",\"type\":" + std::to_string(rng() % 8) + ",\"version\":" + std::to_string(rng() % 50) +
                   ",\"realsize\":" + std::to_string(rng() % 90000000) + ",\"sort\":" + std::to_string(rng() % 1000) +
                   ",\"size\":" + std::to_string((rng() % 10000) / 100.0) + ",\"scale\":1.25" +
                   ",\"startTime\":" + std::to_string((rng() % 100000) / 1000.0) +
                   ",\"open\":" + (rng() % 2 ? "true" : "false") + ",\"name\":\"video_" + std::to_string(i) +
                   "\",\"title\":\"\\u597d\\u611f\\u5ea6 " + std::to_string(i) + "\",\"icon\":\"icon_" +
                   std::to_string(rng() % 300) + "\",\"items\":\"5,1;6,2;7,3\",\"desc\":\"" +
                   std::string(20 + rng() % 40, 'd') + "\"}";
        }
        out += "]}";
        // Room for simdjson's padding, so both benchmarks parse in place.
        out.reserve(out.size() + simdjson::SIMDJSON_PADDING);
        // Returned in place or by move, which keeps the reserved room; a copy need not carry the
        // spare capacity over.
        return out;
    }();
    return text;
}

void BM_SimdjsonDomParse(benchmark::State& state) {
    const std::string& text = Table();
    // One parser serves all iterations, so its buffers are reused and their first allocation is
    // spread over the run. Each root points into the parser and is valid only until the next
    // parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

void BM_ReadJsonTable(benchmark::State& state) {
    const std::string& text = Table();
    size_t rows = 0;
    for (auto _ : state) {
        // A new table each time, so allocating and freeing the rows and their strings is part of
        // the measured time.
        std::optional<std::vector<BenchRow>> table;
        if (!plat::ReadJsonTable(text, table)) state.SkipWithError("read");
        // A successful read can still leave the optional empty, which counts as 0 rows. The rows
        // counter shows that the table was really filled.
        rows = table ? table->size() : 0;
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJsonTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
