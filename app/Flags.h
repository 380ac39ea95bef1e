#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// The command line of `kelvaro`.
struct Flags {
    std::string dataDir;                     // --data-dir DIR: the app's data folder
    std::string packedDir;                   // --packed-dir DIR: read-only content packed with the app
    std::optional<std::string> loginServer;  // --login-server HOST:PORT (overrides the settings)
    std::string settingsFile;                // --settings FILE
    bool headless = false;                   // --headless
    bool window = false;                     // --window
    int screenWidth = 1280;                  // --screen WxH
    int screenHeight = 720;
    double fps = 60;               // --fps N
    std::string scriptFile;        // --script FILE
    double maxSeconds = 0;         // --max-seconds S (0: no limit)
    std::string templateFile;      // --template FILE: show a template (until the shell provides the root)
    std::optional<uint64_t> seed;  // --seed N: the random picks' seed
    // --game-one-client suvex|orvi: the client that plays game 1 (overrides the settings)
    std::optional<std::string> gameOneClient;
    bool logConfigs = false;  // --log-configs: downloaded config tables go to the log whole
    bool logDetail = false;   // --log-detail: the chatter lines go to the log too
    bool help = false;        // --help

    // False with *error set on an unknown flag or a bad value.
    static bool Parse(const std::vector<std::string>& args, Flags* out, std::string* error);
    static const char* Usage();
};

// "HOST:PORT" or "[IPv6]:PORT" into its parts; false when malformed.
bool SplitHostPort(const std::string& text, std::string* host, int* port);

}  // namespace kelvaro
