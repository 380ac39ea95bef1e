// The launcher's road to the game scene, headless, against kelvaro-bench-server
// on 127.0.0.1 over the sample content: a new account, the one game, the
// whole download, STROY. The client's script dumps the tree every 10 ms, so
// the time each scene shows up is read from the client's own output; the
// clicks come right after a fixed number of dumps.
//
// The manual time is the road a player who clicks at once would wait for:
// process start to LOGIN, the register click to START_AND_LOADING, the start
// click to STROY. Counters split it up; "download_share" is the part spent
// between the first and the last content item. The same road on the default
// Orvi scenario goes on to the home screen (the start-up mask gone).
//
// The whole Orvi session (tests/app/road/orvi_session.script) is measured
// for the client's peak resident memory, against a client that quits on
// LOGIN (the anchor) in the same run.
//
// The same road to the Suvex home: two games, so the register click opens
// the game list, whose Suvex card (after the fixed scroll to it) opens the
// start screen; the manual time adds the card click to START_AND_LOADING.
// The whole Suvex session (tests/app/road/suvex_session.script) is measured
// for its peak resident memory against the same LOGIN anchor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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
constexpr int kHomePolls = 600;    // 6 s for the download, STROY and the start-up replies
constexpr int kScrollPolls = 50;   // 0.5 s for the game list to scroll to the Suvex card
constexpr int kPickPolls = 200;    // 2 s before the start click after the card click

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

int Wait(pid_t pid, long* peakKiB = nullptr) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (peakKiB) *peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string WriteScript(const fs::path& dir, int account, int startPolls, bool suvex) {
    std::string polls;
    auto poll = [&](int count) {
        for (int i = 0; i < count; ++i) polls += "wait 0.01\ndump\n";
    };
    poll(kLoginPolls);
    std::string name = "bench" + std::to_string(account);
    polls += "click RegBtn\nwait 0.05\ntype passwordReg/userNameText " + name + "\ntype passwordReg/passwordText " +
             name + "-pass-1\nclick passwordReg/regBtn\n";
    poll(kSignInPolls);
    if (suvex) {
        polls += "click rightBtn\n";
        poll(kScrollPolls);
        polls += "click suvexCard/itemBtn\n";
        poll(kPickPolls);
    }
    polls += "click startBtn\n";
    poll(startPolls);
    polls += "expect-scene STROY\nquit\n";
    fs::path path = dir / "road.script";
    std::ofstream(path) << polls;
    return path;
}

struct Road {
    double toLogin = 0;  // process start to the first dump showing LOGIN
    double signIn = 0;   // register click to START_AND_LOADING (Suvex: to STROY_LIST)
    double pick = 0;     // Suvex card click to START_AND_LOADING
    double startToStroy = 0;
    double download = 0;     // first content folder line to the last item kept
    double wallToStroy = 0;  // process start to STROY, the script's waits included
    double stroyToHome = 0;  // STROY to the first dump with home shown and no wait mask
};

// What one client run against a fresh bench server printed, and its peak
// resident memory.
struct ClientRun {
    std::vector<Line> lines;
    long peakKiB = 0;
};

// Runs the client on `script` (written into the work folder by `write`)
// against a fresh bench server with `serverFlags`.
template <typename Write>
ClientRun RunClient(const std::vector<std::string>& serverFlags, Write write, int maxSeconds = 60) {
    fs::path work = fs::temp_directory_path() / ("kelvaro-road-bench-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "server");
    const std::string script = write(work);

    std::vector<std::string> serverArgs = {
        KELVARO_BENCH_SERVER,       "--content",     KELVARO_ASSETS "/sample", "--data-dir",
        (work / "server").string(), "--print-ports", "--exit-with-parent",     std::to_string(getpid())};
    serverArgs.insert(serverArgs.end(), serverFlags.begin(), serverFlags.end());
    Child server = Spawn(serverArgs, false);
    std::string loginPort;
    for (const Line& line : ReadLines(server.out, Clock::now(), "ready"))
        if (line.text.rfind("login_port=", 0) == 0) loginPort = line.text.substr(11);
    if (loginPort.empty()) throw std::runtime_error("the bench server reported no port");

    Clock::time_point start = Clock::now();
    // --log-detail: the download's items are read from the output.
    Child client = Spawn({KELVARO_CLIENT, "--headless", "--fps", "120", "--log-detail", "--max-seconds",
                          std::to_string(maxSeconds), "--packed-dir", KELVARO_ASSETS, "--data-dir",
                          (work / "client").string(), "--login-server", "127.0.0.1:" + loginPort, "--script", script},
                         true);
    ClientRun run;
    run.lines = ReadLines(client.out, start);
    int status = Wait(client.pid, &run.peakKiB);
    close(client.out);
    kill(server.pid, SIGTERM);
    Wait(server.pid);
    close(server.out);
    fs::remove_all(work);
    if (status != 0) {
        std::string tail;
        for (size_t i = run.lines.size() > 5 ? run.lines.size() - 5 : 0; i < run.lines.size(); ++i)
            tail += "\n" + run.lines[i].text;
        throw std::runtime_error("the client exited " + std::to_string(status) + tail);
    }
    return run;
}

// The first name on a dump line: "  name ..." at some depth.
std::string NodeName(const std::string& text) {
    std::istringstream in(text);
    std::string name;
    in >> name;
    return name;
}

// The Suvex game server's answers for the start-up and the session.
const std::vector<std::string> kSuvexFlags = {"--games",         "2",
                                              "--scenario",      KELVARO_ASSETS "/sample/scenarios/orvi.json",
                                              "--game-scenario", KELVARO_ASSETS "/sample/scenarios/suvex_session.json"};

Road Measure(int account, bool toHome, bool suvex = false) {
    const int startPolls = toHome ? kHomePolls : kStartPolls;
    std::vector<std::string> flags;
    if (toHome) flags = {"--scenario", KELVARO_ASSETS "/sample/scenarios/orvi.json"};
    if (suvex) flags = kSuvexFlags;
    std::vector<Line> lines =
        RunClient(flags, [&](const fs::path& work) { return WriteScript(work, account, startPolls, suvex); }).lines;

    // Dump k (1-based) is the k-th "Canvas" line; the clicks follow dumps
    // kLoginPolls and kLoginPolls + kSignInPolls (Suvex: the card click
    // after the scroll, the start click kPickPolls later).
    const int cardDumps = kLoginPolls + kSignInPolls + kScrollPolls;
    const int startDumps = kLoginPolls + kSignInPolls + (suvex ? kScrollPolls + kPickPolls : 0);
    const char* stroyScene = suvex ? "  Suvex" : "  Orvi";
    const char* homeMenu = suvex ? "loveBtn" : "bottomMenu";
    int dumps = 0;
    std::optional<double> login, regClick, listScene, cardClick, startScene, startClick, stroy, home, firstItem,
        lastItem;
    std::string scene;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        double at = lines[i].at;
        if (text == "Canvas") {
            ++dumps;
            if (i + 2 < lines.size()) scene = lines[i + 2].text;
            if (stroy && !home) {
                // The Suvex home shows at once, without a start-up mask: it
                // counts once its live notice shows, drawn from the
                // billboard, the last start-up reply but one.
                bool menu = false, mask = false, live = !suvex;
                for (size_t j = i + 1; j < lines.size() && lines[j].text != "Canvas"; ++j) {
                    const std::string name = NodeName(lines[j].text);
                    menu = menu || name == homeMenu;
                    mask = mask || name == "WaitMask";
                    live = live || name == "liveBtn";
                }
                if (menu && live && !mask) home = at;
            }
            if (!login && scene.rfind("  SceneLogin", 0) == 0) login = at;
            if (regClick && !listScene && scene.rfind("  SceneStroyList", 0) == 0) listScene = at;
            if (regClick && !startScene && scene.rfind("  SceneStartAndLoading", 0) == 0) startScene = at;
            if (startClick && !stroy && scene == stroyScene) stroy = at;
            if (dumps == kLoginPolls) regClick = at;
            if (suvex && dumps == cardDumps) cardClick = at;
            if (dumps == startDumps) startClick = at;
        } else if (!firstItem && text.find("/AndroidConfigGG2p5") != std::string::npos) {
            firstItem = at;
        } else if (text.rfind("item.address  ", 0) == 0 || text.rfind("Mp4File : ", 0) == 0) {
            lastItem = at;
        }
    }
    if (!login || !startScene || !stroy || !firstItem || !lastItem || (toHome && !home) ||
        (suvex && (!listScene || !cardClick)))
        throw std::runtime_error("a scene or the download is missing from the client's output");
    Road road;
    road.toLogin = *login;
    if (suvex) {
        road.signIn = *listScene - *regClick;
        road.pick = *startScene - *cardClick;
    } else {
        road.signIn = *startScene - *regClick;
    }
    road.startToStroy = *stroy - *startClick;
    road.download = *lastItem - *firstItem;
    road.wallToStroy = *stroy;
    if (home) road.stroyToHome = *home - *stroy;
    return road;
}

void RunRoad(benchmark::State& state, bool toHome, bool suvex = false) {
    static int account = 0;
    Road sum;
    for (auto _ : state) {
        Road road;
        try {
            road = Measure(++account, toHome, suvex);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(road.toLogin + road.signIn + road.pick + road.startToStroy + road.stroyToHome);
        sum.toLogin += road.toLogin;
        sum.signIn += road.signIn;
        sum.pick += road.pick;
        sum.startToStroy += road.startToStroy;
        sum.download += road.download;
        sum.wallToStroy += road.wallToStroy;
        sum.stroyToHome += road.stroyToHome;
    }
    auto average = [&](double total) { return benchmark::Counter(total * 1e3 / double(state.iterations())); };
    state.counters["to_login_ms"] = average(sum.toLogin);
    state.counters["sign_in_ms"] = average(sum.signIn);
    if (suvex) state.counters["pick_ms"] = average(sum.pick);
    state.counters["start_to_stroy_ms"] = average(sum.startToStroy);
    state.counters["download_ms"] = average(sum.download);
    state.counters["wall_to_stroy_ms"] = average(sum.wallToStroy);
    if (toHome) state.counters["stroy_to_home_ms"] = average(sum.stroyToHome);
    double path = sum.toLogin + sum.signIn + sum.pick + sum.startToStroy + sum.stroyToHome;
    state.counters["download_share"] = benchmark::Counter(path > 0 ? sum.download / path : 0);
}

void BM_ProcessStartToStroy(benchmark::State& state) { RunRoad(state, false); }
BENCHMARK(BM_ProcessStartToStroy)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The default Orvi scenario: its start-up replies, then the home screen.
void BM_ProcessStartToHome(benchmark::State& state) { RunRoad(state, true); }
BENCHMARK(BM_ProcessStartToHome)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two games, the Suvex card: its start-up replies, then the Suvex home.
void BM_ProcessStartToSuvexHome(benchmark::State& state) { RunRoad(state, true, true); }
BENCHMARK(BM_ProcessStartToSuvexHome)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Peak resident memory of the client: the whole session, and a client that
// quits on LOGIN (the anchor), each in a fresh data folder.
long PeakKiB(bool session, bool suvex = false) {
    // The Orvi session road starts its player past the tutorial, as its road test does.
    const std::vector<std::string> flags =
        suvex
            ? kSuvexFlags
            : std::vector<std::string>{"--scenario", KELVARO_ASSETS "/sample/scenarios/orvi.json", "--guide-step", "3"};
    return RunClient(
               flags,
               [&](const fs::path& work) {
                   if (session) return std::string(suvex ? KELVARO_SUVEX_SESSION_SCRIPT : KELVARO_SESSION_SCRIPT);
                   fs::path path = work / "login.script";
                   std::ofstream(path) << "wait 1\nexpect-scene LOGIN\nquit\n";
                   return path.string();
               },
               120)
        .peakKiB;
}

// The replayed session's peak against the client that quits on LOGIN.
void SessionPeakRss(benchmark::State& state, bool suvex) {
    long login = 0, session = 0;
    for (auto _ : state) {
        try {
            login = PeakKiB(false);
            session = PeakKiB(true, suvex);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["login_peak_MiB"] = static_cast<double>(login) / 1024;
    state.counters["session_peak_MiB"] = static_cast<double>(session) / 1024;
    state.counters["session_over_login"] = login > 0 ? static_cast<double>(session) / static_cast<double>(login) : 0;
}

void BM_SessionPeakRss(benchmark::State& state) { SessionPeakRss(state, false); }
BENCHMARK(BM_SessionPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SuvexSessionPeakRss(benchmark::State& state) { SessionPeakRss(state, true); }
BENCHMARK(BM_SuvexSessionPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
