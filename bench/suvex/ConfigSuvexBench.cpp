// Loading the 13 Suvex tables (13,000 rows) and 200 dialogue tables of a
// story bundle, beside simdjson's own DOM parse of the same bytes. Compare
// the bytes_per_second of the two benchmarks, e.g.
//   bench_suvex_config --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                      --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "bench/ConfigBenchKit.h"
#include "suvex/config/ConfigSuvex.h"
#include "tests/support/content/ContentBuilder.h"

namespace {

using D = ConfigDefSuvex;
using Json = nlohmann::ordered_json;

// Builds JSON tables from the row types' own field lists and hands the same content to two
// benchmarks. Row and Value call each other, so nested lists are filled the same way as top-level
// rows. Generated makes the tables, the story texts and a bundle of those texts once and keeps
// them for the life of the process.
constexpr int kRowsPerTable = 1000;
constexpr int kStories = 200;
constexpr int kStepsPerStory = 30;

template <class T>
Json Row(int i);

// A value of the member's kind; every key of the row is set, as exported.
template <class M>
Json Value(int i) {
    // bool is tested first because is_integral_v is true for it as well; tested later, it would be
    // written as a number.
    if constexpr (std::is_same_v<M, bool>)
        return i % 2 == 0;
    else if constexpr (std::is_integral_v<M>)
        return i;
    else if constexpr (std::is_floating_point_v<M>)
        return 0.25 * i;
    else if constexpr (std::is_same_v<M, std::string>)
        return "第" + std::to_string(i) + "段,10,20";
    else {
        // What is left must be a list of a row type that does not contain itself, or the recursion
        // would not end. Row 5 nests rows 5 and 6.
        Json list = Json::array();
        for (int k = 0; k < 2; ++k) list.push_back(Row<typename M::value_type>(i + k));
        return list;
    }
}

template <class T>
Json Row(int i) {
    Json row = Json::object();
    // The null pointer just carries the type T to JsonFieldsOf. The fold writes one key per field
    // in list order, which ordered_json keeps, and takes each value's kind from the member
    // pointer.
    std::apply(
        [&](auto... field) {
            ((row[std::string(field.key)] = Value<std::remove_cvref_t<decltype(std::declval<T>().*field.member)>>(i)),
             ...);
        },
        JsonFieldsOf(static_cast<const T*>(nullptr)));
    return row;
}

std::string Table(const Json& rows) { return Json{{"Data", rows}}.dump(); }

template <class T>
std::string Rows(int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) rows.push_back(Row<T>(i));
    return Table(rows);
}

using configbench::Content;

const Content& Generated() {
    static const Content content = [] {
        Content c;
        const int n = kRowsPerTable;
        c.tables["basicInfo"] = Rows<D::SuvexBase>(n);
        c.tables["affairInfo"] = Rows<D::SuvexAffairInfo>(n);
        c.tables["mainStoryInfo"] = Rows<D::SuvexMainStory>(n);
        c.tables["itemInfo"] = Rows<D::SuvexEquip>(n);
        c.tables["videoInfo"] = Rows<D::SuvexVideo>(n);
        c.tables["signinInfo"] = Rows<D::SuvexSignin>(n);
        c.tables["weekTaskInfo"] = Rows<D::SuvexWeekTask>(n);
        c.tables["shangchengInfo"] = Rows<D::SuvexShop>(n);
        c.tables["clothesInfo"] = Rows<D::SuvexWardrobe>(n);
        c.tables["guideInfo"] = Rows<D::SuvexGuide>(n);
        c.tables["richangInfo"] = Rows<D::SuvexDaily>(n);
        c.tables["richanglineInfo"] = Rows<D::SuvexStroyLine>(n);
        Json res = Json::array();
        for (int i = 0; i < n; ++i) {
            Json row = Row<D::SuvexStoryRes>(i);
            // These replace generated values. The first 200 rows get type 7 and names 10000 to
            // 10199, the names the story texts have in the bundle; the other 800 get type 1 and
            // names with no text there.
            row["type"] = i < kStories ? 7 : 1;
            row["name"] = std::to_string(10000 + i);
            res.push_back(std::move(row));
        }
        c.tables["storyResInfo"] = Table(res);
        for (const auto& [name, text] : c.tables) c.bytes += text.size();
        testbench::BundleBuilder bundle;
        for (int s = 0; s < kStories; ++s) {
            Json steps = Json::array();
            for (int k = 0; k < kStepsPerStory; ++k) {
                Json step = Row<D::SuvexStory>(k);
                // Links the steps into one chain: step 0 gets 1, step 28 gets 29, and step 29, the
                // last, gets -1.
                step["nextid"] = k + 1 < kStepsPerStory ? k + 1 : -1;
                steps.push_back(std::move(step));
            }
            c.stories.push_back(Table(steps));
            // Counts the story's JSON text, not its packed form in the bundle.
            c.bytes += c.stories.back().size();
            bundle.Text(std::to_string(10000 + s), c.stories.back());
        }
        auto bytes = bundle.Bytes();
        c.bundle = plat::Bundle::LoadFromBytes("storyconfig", bytes);
        return c;
    }();
    return content;
}

void BM_SimdjsonDomParse(benchmark::State& state) { configbench::SimdjsonDomParse(state, Generated()); }
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMillisecond);

void BM_ConfigSuvexAnalytical(benchmark::State& state) {
    size_t stories = 0, rows = 0;
    // The callback copies two sizes out of the store, for the counters set after the run. Unset
    // Data reports 0 rows; the input holds 200 stories and 1000 rows a table.
    configbench::Analytical<ConfigSuvex>(state, Generated(), 1, [&](const ConfigSuvex& store) {
        stories = store.storyInfo.size();
        rows = store.affairInfo.Data ? store.affairInfo.Data->size() : 0;
    });
    state.counters["stories"] = static_cast<double>(stories);
    state.counters["rows/table"] = static_cast<double>(rows);
}
BENCHMARK(BM_ConfigSuvexAnalytical)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
