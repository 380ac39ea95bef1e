// kelvaro-bench-server: the local login, game and resource servers over a
// content folder, on 127.0.0.1, until SIGINT or SIGTERM.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/server/BenchServer.h"

namespace {

// Goes to stdout for --help and to stderr after a bad command line. An option added to the loop in
// main needs its line here.
const char* const kUsage =
    "usage: kelvaro-bench-server --content DIR --data-dir DIR [options]\n"
    "  --content DIR          the content folder (manifest.json, AndroidConfigGG2p5/, ...)\n"
    "  --data-dir DIR         the server's data folder (the accounts file)\n"
    "  --login-port N         login server port (default: a free one)\n"
    "  --game-port N          game server port (default: a free one)\n"
    "  --http-port N          resource server port (default: a free one)\n"
    "  --games 1|2            one game (Orvi) or two (Suvex, Orvi); default 1\n"
    "  --loadingclose 0|1     the download bar flag the game selection hands out\n"
    "  --print-ports          print login_port=N, game_port=N, http_port=N and ready\n"
    "  --refuse-signs         the game server refuses every sign\n"
    "  --fail-resource NAME   the manifest entry NAME answers 500\n"
    "  --fail-resource-once NAME  NAME answers 500 to its first request only\n"
    "  --kill-game-mid-download  the game server dies once the download has begun\n"
    "  --scenario FILE        the game server's answers (docs/bench-scenarios.md)\n"
    "  --game-scenario FILE   a game server of its own for the game of FILE's catalogue (repeatable)\n"
    "  --frame-log FILE       append every frame the game server receives, as JSON lines\n"
    "  --guide-step N         every player record carries guide step N (past the tutorial)\n"
    "  --exit-with-parent PID stop when the parent process PID ends\n";

// Reads a whole decimal number from 0 to max and leaves *out alone on failure. Empty text has no
// digits, "80x" stops before its end and a number too big for int sets ec, so all three are
// refused.
bool ParseNumber(const std::string& text, int max, int* out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > max) return false;
    *out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    testbench::BenchServer::Options options;
    bool printPorts = false;
    int parentPid = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. It fails when the flag is the last argument.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        // The default limit is the highest TCP port; options that are not ports pass their own
        // limit or check the result further.
        auto number = [&](int* out, int max = 65535) {
            std::string text;
            return value(&text) && ParseNumber(text, max, out);
        };
        bool ok = true;
        if (flag == "--content") {
            ok = value(&options.contentDir);
        } else if (flag == "--data-dir") {
            ok = value(&options.dataDir);
        } else if (flag == "--login-port") {
            ok = number(&options.loginPort);
        } else if (flag == "--game-port") {
            ok = number(&options.gamePort);
        } else if (flag == "--http-port") {
            ok = number(&options.httpPort);
        } else if (flag == "--games") {
            // number may already have stored a value such as 3 when the range check fails. That
            // does no harm, since a false ok ends the program before the options are used.
            ok = number(&options.games) && (options.games == 1 || options.games == 2);
        } else if (flag == "--loadingclose") {
            ok = number(&options.loadingclose) && options.loadingclose <= 1;
        } else if (flag == "--print-ports") {
            printPorts = true;
        } else if (flag == "--refuse-signs") {
            options.refuseSigns = true;
        } else if (flag == "--fail-resource") {
            ok = value(&options.failResource);
        } else if (flag == "--fail-resource-once") {
            // Fills the same field as --fail-resource, so a later one of the two replaces the
            // name.
            ok = value(&options.failResource);
            options.failResourceOnce = true;
        } else if (flag == "--kill-game-mid-download") {
            options.killGameMidDownload = true;
        } else if (flag == "--scenario") {
            ok = value(&options.scenarioFile);
        } else if (flag == "--game-scenario") {
            std::string file;
            ok = value(&file);
            // Runs for a missing value as well, but then ok is false and the list with its empty
            // entry is dropped.
            options.gameScenarioFiles.push_back(file);
        } else if (flag == "--frame-log") {
            ok = value(&options.frameLog);
        } else if (flag == "--guide-step") {
            ok = number(&options.guideStep, 1000);
        } else if (flag == "--exit-with-parent") {
            // The limit is that of int and not of a port, as process ids can exceed 65535. 0 is
            // refused because it stands for "no parent" below, and 1 because it is the init
            // process.
            ok = number(&parentPid, std::numeric_limits<int>::max()) && parentPid > 1;
        } else if (flag == "--help") {
            // Ends the run as soon as it is reached; the flags after it are not looked at.
            std::cout << kUsage;
            return 0;
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "kelvaro-bench-server: bad flag or value: " << flag << "\n" << kUsage;
            return 2;
        }
    }
    // Checked after the loop, so the two required flags may come in any order and anywhere among
    // the others.
    if (options.contentDir.empty() || options.dataDir.empty()) {
        std::cerr << "kelvaro-bench-server: --content and --data-dir are required\n" << kUsage;
        return 2;
    }

    // Every thread the servers start inherits the blocked signals, so only
    // the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before bench.Start, since a thread copies the signal mask of its creator when it
    // starts. sigwait also needs its signals blocked: otherwise their default action would end the
    // process without bench.Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Comes after the mask, so a SIGTERM from a dying parent stays pending until the wait. The
    // death signal is requested before getppid is compared; the other way round, a parent ending
    // between the two calls would go unnoticed.
    if (parentPid > 0) {
        // The parent's end arrives as SIGTERM, taken by the wait below; a
        // parent gone before this call shows as another parent id.
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parentPid) {
            std::cerr << "kelvaro-bench-server: the parent process is gone\n";
            return 1;
        }
    }
    // A client that drops its connection must not end the server.
    signal(SIGPIPE, SIG_IGN);

    testbench::BenchServer bench(options);
    std::string error;
    // A server that cannot start gives 1, while a bad command line gives 2.
    if (!bench.Start(&error)) {
        std::cerr << "kelvaro-bench-server: " << error << "\n";
        return 1;
    }
    if (printPorts) {
        // The ports are read after Start, because those not given on the command line are picked
        // as free ones. "ready" comes last and std::endl flushes, so a program reading this
        // through a pipe gets all the lines without delay.
        std::cout << "login_port=" << bench.LoginPort() << "\n"
                  << "game_port=" << bench.GamePort() << "\n"
                  << "http_port=" << bench.HttpPort() << "\n"
                  << "ready" << std::endl;
    } else {
        // Goes to stderr, which leaves stdout to the output that --print-ports asks for.
        std::cerr << "kelvaro-bench-server: login 127.0.0.1:" << bench.LoginPort()
                  << ", game 127.0.0.1:" << bench.GamePort() << ", resources " << bench.ResourcePath() << std::endl;
    }
    int received = 0;
    // The main thread sleeps here for the whole life of the servers. SIGINT and SIGTERM lead to
    // the same orderly stop, so the number received is not looked at.
    sigwait(&stopSignals, &received);
    bench.Stop();
    std::cerr << "kelvaro-bench-server: stopped" << std::endl;
    return 0;
}
