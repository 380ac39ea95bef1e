// The cost of the end-of-frame commit of the preference store with 1 and 100
// writes in the frame, beside a plain SQLite commit of one row in the same
// file settings (WAL, synchronous=FULL). Compare the times as ratios to
// BM_PlainSqliteCommit, e.g.
//   bench_io_prefs --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/Preferences.h"

namespace {

// A fresh folder per benchmark, removed when it ends.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kelvaro-bench-prefs-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

void BM_PlainSqliteCommit(benchmark::State& state) {
    Folder dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path / "plain.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t (key, value) VALUES ('MUSIC_VOL', ?1)", -1, &st, nullptr);
    double v = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_double(st, 1, v += 0.001);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_PlainSqliteCommit)->UseRealTime();

void BM_PreferencesFrame(benchmark::State& state) {
    Folder dir;
    plat::Preferences prefs((dir.path / "prefs.db").string());
    const int writes = static_cast<int>(state.range(0));
    std::string keys[100];
    for (int i = 0; i < 100; ++i) keys[i] = "key_" + std::to_string(i);
    float v = 0;
    for (auto _ : state) {
        for (int i = 0; i < writes; ++i) prefs.SetFloat(keys[i % 100], v += 0.001f);
        prefs.CommitFrame();
    }
}
BENCHMARK(BM_PreferencesFrame)->Arg(1)->Arg(100)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
