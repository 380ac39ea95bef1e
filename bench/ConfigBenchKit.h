#pragma once

// What the config-table benchmarks share: the generated content of a game
// (table texts and a story bundle), simdjson's own DOM parse of the same
// bytes as the anchor, and the timed load of a fresh store.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/core/Log.h"

namespace configbench {

struct Content {
    std::map<std::string, std::string> tables;
    std::vector<std::string> stories;
    plat::BundlePtr bundle;
    size_t bytes = 0;
};

// Parses every table and story text with simdjson's DOM parser.
inline void SimdjsonDomParse(benchmark::State& state, const Content& c) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const auto& [name, text] : c.tables) {
            simdjson::dom::element root;
            if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse");
            benchmark::DoNotOptimize(root);
        }
        for (const std::string& text : c.stories) {
            simdjson::dom::element root;
            if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse");
            benchmark::DoNotOptimize(root);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
}

// Loads a new store from the content each iteration (loaded stories are kept
// by a store, so each pass starts empty); making, checking and freeing it is
// not timed. `check` sees each loaded store, for the counters.
template <class Store, class Check>
void Analytical(benchmark::State& state, const Content& c, int gameID, Check&& check) {
    plat::LogCapture quiet;
    for (auto _ : state) {
        state.PauseTiming();
        quiet.Clear();
        auto store = std::make_unique<Store>();
        store->sources.gameID = [gameID] { return gameID; };
        store->sources.config = [&c](const std::string& name) -> const std::string* {
            auto it = c.tables.find(name);
            return it == c.tables.end() ? nullptr : &it->second;
        };
        store->sources.storyBundle = [&c] { return c.bundle; };
        state.ResumeTiming();
        store->Analytical();
        state.PauseTiming();
        check(*store);
        benchmark::DoNotOptimize(store);
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
}

}  // namespace configbench
