// The launcher's road to the game scene, headless, against kelvaro-bench-server
// on 127.0.0.1 over the sample content: a new account, the one game, the
// whole download, STROY. The client's script dumps the tree every 10 ms, so
// the time each scene shows up is read from the client's own output; the
// clicks come right after a fixed number of dumps.
//
// The manual time is the road a player who clicks at once would wait for:
// process start to LOGIN, the register click to START_AND_LOADING, the start
// click to STROY. Counters split it up; "download_share" is the part spent
// between the first and the last content item.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kLoginPolls = 100;   // 1 s of dumps before the register click
constexpr int kSignInPolls = 300;  // 3 s before the start click
constexpr int kStartPolls = 300;   // 3 s for the download and STROY

struct Line {
    double at;  // seconds since the client was spawned
    std::string text;
};

// A child with its stdout (and stderr, when asked) on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Spawn(const std::vector<std::string>& args, bool withStderr) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (withStderr) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    int rc = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    child.out = fds[0];
    return child;
}

// Reads lines until EOF (or, with `until`, until that line), stamping each.
std::vector<Line> ReadLines(int fd, Clock::time_point start, const char* until = nullptr) {
    std::vector<Line> lines;
    std::string pending;
    char buffer[4096];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0) throw std::runtime_error("no output for 30 s");
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        double at = std::chrono::duration<double>(Clock::now() - start).count();
        pending.append(buffer, static_cast<size_t>(n));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            lines.push_back({at, pending.substr(0, end)});
            pending.erase(0, end + 1);
            if (until && lines.back().text == until) return lines;
        }
    }
    return lines;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string WriteScript(const fs::path& dir, int account) {
    std::string polls;
    auto poll = [&](int count) {
        for (int i = 0; i < count; ++i) polls += "wait 0.01\ndump\n";
    };
    poll(kLoginPolls);
    std::string name = "bench" + std::to_string(account);
    polls += "click RegBtn\nwait 0.05\ntype passwordReg/userNameText " + name + "\ntype passwordReg/passwordText " +
             name + "-pass-1\nclick passwordReg/regBtn\n";
    poll(kSignInPolls);
    polls += "click startBtn\n";
    poll(kStartPolls);
    polls += "expect-scene STROY\nquit\n";
    fs::path path = dir / "road.script";
    std::ofstream(path) << polls;
    return path;
}

struct Road {
    double toLogin = 0;  // process start to the first dump showing LOGIN
    double signIn = 0;   // register click to START_AND_LOADING
    double startToStroy = 0;
    double download = 0;     // first content folder line to the last item kept
    double wallToStroy = 0;  // process start to STROY, the script's waits included
};

Road Measure(int account) {
    fs::path work = fs::temp_directory_path() / ("kelvaro-road-bench-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "server");
    std::string script = WriteScript(work, account);

    Child server = Spawn({KELVARO_BENCH_SERVER, "--content", KELVARO_ASSETS "/sample", "--data-dir",
                          (work / "server").string(), "--print-ports", "--exit-with-parent", std::to_string(getpid())},
                         false);
    std::string loginPort;
    for (const Line& line : ReadLines(server.out, Clock::now(), "ready"))
        if (line.text.rfind("login_port=", 0) == 0) loginPort = line.text.substr(11);
    if (loginPort.empty()) throw std::runtime_error("the bench server reported no port");

    Clock::time_point start = Clock::now();
    Child client = Spawn(
        {KELVARO_CLIENT, "--headless", "--fps", "120", "--max-seconds", "60", "--packed-dir", KELVARO_ASSETS,
         "--data-dir", (work / "client").string(), "--login-server", "127.0.0.1:" + loginPort, "--script", script},
        true);
    std::vector<Line> lines = ReadLines(client.out, start);
    int status = Wait(client.pid);
    close(client.out);
    kill(server.pid, SIGTERM);
    Wait(server.pid);
    close(server.out);
    fs::remove_all(work);
    if (status != 0) throw std::runtime_error("the client exited " + std::to_string(status));

    // Dump k (1-based) is the k-th "Canvas" line; the clicks follow dumps
    // kLoginPolls and kLoginPolls + kSignInPolls.
    int dumps = 0;
    std::optional<double> login, regClick, startScene, startClick, stroy, firstItem, lastItem;
    std::string scene;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        double at = lines[i].at;
        if (text == "Canvas") {
            ++dumps;
            if (i + 2 < lines.size()) scene = lines[i + 2].text;
            if (!login && scene.rfind("  SceneLogin", 0) == 0) login = at;
            if (regClick && !startScene && scene.rfind("  SceneStartAndLoading", 0) == 0) startScene = at;
            if (startClick && !stroy && scene == "  Orvi") stroy = at;
            if (dumps == kLoginPolls) regClick = at;
            if (dumps == kLoginPolls + kSignInPolls) startClick = at;
        } else if (!firstItem && text.find("/AndroidConfigGG2p5") != std::string::npos) {
            firstItem = at;
        } else if (text.rfind("item.address  ", 0) == 0 || text.rfind("Mp4File : ", 0) == 0) {
            lastItem = at;
        }
    }
    if (!login || !startScene || !stroy || !firstItem || !lastItem)
        throw std::runtime_error("a scene or the download is missing from the client's output");
    Road road;
    road.toLogin = *login;
    road.signIn = *startScene - *regClick;
    road.startToStroy = *stroy - *startClick;
    road.download = *lastItem - *firstItem;
    road.wallToStroy = *stroy;
    return road;
}

void BM_ProcessStartToStroy(benchmark::State& state) {
    static int account = 0;
    Road sum;
    for (auto _ : state) {
        Road road;
        try {
            road = Measure(++account);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(road.toLogin + road.signIn + road.startToStroy);
        sum.toLogin += road.toLogin;
        sum.signIn += road.signIn;
        sum.startToStroy += road.startToStroy;
        sum.download += road.download;
        sum.wallToStroy += road.wallToStroy;
    }
    auto average = [&](double total) { return benchmark::Counter(total * 1e3 / double(state.iterations())); };
    state.counters["to_login_ms"] = average(sum.toLogin);
    state.counters["sign_in_ms"] = average(sum.signIn);
    state.counters["start_to_stroy_ms"] = average(sum.startToStroy);
    state.counters["download_ms"] = average(sum.download);
    state.counters["wall_to_stroy_ms"] = average(sum.wallToStroy);
    double path = sum.toLogin + sum.signIn + sum.startToStroy;
    state.counters["download_share"] = benchmark::Counter(path > 0 ? sum.download / path : 0);
}
BENCHMARK(BM_ProcessStartToStroy)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
