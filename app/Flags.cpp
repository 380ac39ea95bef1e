/*
 * Turns the argument list into a Flags value in one pass from left to right. Parse fills a local
 * copy and hands it over once the whole line is accepted, so after an error the caller's struct is
 * unchanged. A flag given twice keeps its last value.
 */
#include "app/Flags.h"

#include <charconv>
#include <cmath>

namespace kelvaro {

namespace {
// The whole text must be the number. isfinite is needed because from_chars also reads "inf" and
// "nan". *out may be written even when the result is false: "5x" stores 5.
bool ParseDouble(const std::string& s, double* out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, *out);
    return ec == std::errc() && p == end && std::isfinite(*out);
}

// Accepts a minus sign, so callers check the range themselves; a leading plus is refused by
// from_chars.
bool ParseInt(const std::string& s, int* out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, *out);
    return ec == std::errc() && p == end && !s.empty();
}
}  // namespace

// Traced with "[::1]:8080": the bracket closes at 4, the host is the 3 characters "::1", the colon
// is at 5 and the port is 8080. *host and *port may be written even when the result is false.
bool SplitHostPort(const std::string& text, std::string* host, int* port) {
    size_t colon;
    if (!text.empty() && text[0] == '[') {
        size_t close = text.find(']');
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') return false;
        *host = text.substr(1, close - 1);
        colon = close + 1;
    } else {
        // Searching from the right takes the last colon, so "::1:80" gives the host "::1", which
        // the check below then refuses.
        colon = text.rfind(':');
        if (colon == std::string::npos) return false;
        *host = text.substr(0, colon);
        if (host->find(':') != std::string::npos) return false;  // IPv6 needs brackets
    }
    // "host:" fails on its empty port, ":80" on its empty host, and ports 0 and 65536 on the
    // range.
    return !host->empty() && ParseInt(text.substr(colon + 1), port) && *port > 0 && *port <= 65535;
}

const char* Flags::Usage() {
    return "usage: kelvaro [--headless | --window] [--screen WxH] [--fps N] [--settings FILE]\n"
           "               [--login-server HOST:PORT] [--data-dir DIR] [--packed-dir DIR]\n"
           "               [--template FILE] [--script FILE] [--max-seconds S] [--seed N]\n"
           "               [--game-one-client suvex|orvi] [--log-configs] [--log-detail]\n";
}

bool Flags::Parse(const std::vector<std::string>& args, Flags* out, std::string* error) {
    Flags f;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with dashes, and moves i past
        // it.
        auto value = [&](std::string* v) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            *v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            f.headless = true;
        } else if (a == "--window") {
            f.window = true;
        } else if (a == "--log-configs") {
            f.logConfigs = true;
        } else if (a == "--log-detail") {
            f.logDetail = true;
        } else if (a == "--help" || a == "-h") {
            f.help = true;
        } else if (a == "--data-dir") {
            if (!value(&f.dataDir)) return false;
        } else if (a == "--packed-dir") {
            if (!value(&f.packedDir)) return false;
        } else if (a == "--settings") {
            if (!value(&f.settingsFile)) return false;
        } else if (a == "--script") {
            if (!value(&f.scriptFile)) return false;
        } else if (a == "--template") {
            if (!value(&f.templateFile)) return false;
        } else if (a == "--login-server") {
            if (!value(&v)) return false;
            // The parts are parsed just to check the form; the flag keeps the text as given.
            std::string host;
            int port = 0;
            if (!SplitHostPort(v, &host, &port)) {
                *error = "--login-server: expected HOST:PORT, got \"" + v + "\"";
                return false;
            }
            f.loginServer = v;
        } else if (a == "--screen") {
            if (!value(&v)) return false;
            size_t x = v.find('x');
            // "1280x720" splits at 4 into 1280 and 720. "1280x720x2" fails, because "720x2" is not
            // a number to its end.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), &f.screenWidth) ||
                !ParseInt(v.substr(x + 1), &f.screenHeight) || f.screenWidth <= 0 || f.screenHeight <= 0) {
                *error = "--screen: expected WIDTHxHEIGHT, got \"" + v + "\"";
                return false;
            }
        } else if (a == "--fps") {
            if (!value(&v)) return false;
            // Zero must not pass: FramePacer divides by this value.
            if (!ParseDouble(v, &f.fps) || f.fps <= 0 || f.fps > 1000) {
                *error = "--fps: expected a number of frames a second (up to 1000), got \"" + v + "\"";
                return false;
            }
        } else if (a == "--seed") {
            if (!value(&v)) return false;
            uint64_t seed = 0;
            // Reading into an unsigned type makes from_chars refuse a minus sign, and a number
            // above 64 bits sets ec.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || p != v.data() + v.size() || v.empty()) {
                *error = "--seed: expected a whole number, got \"" + v + "\"";
                return false;
            }
            // Stored in an optional, so a seed of 0 is different from no seed.
            f.seed = seed;
        } else if (a == "--game-one-client") {
            if (!value(&v)) return false;
            if (v != "suvex" && v != "orvi") {
                *error = "--game-one-client: expected suvex or orvi, got \"" + v + "\"";
                return false;
            }
            f.gameOneClient = v;
        } else if (a == "--max-seconds") {
            if (!value(&v)) return false;
            // 0 means no limit inside Flags but is refused here; leaving the flag out is how to
            // ask for that.
            if (!ParseDouble(v, &f.maxSeconds) || f.maxSeconds <= 0) {
                *error = "--max-seconds: expected a positive number, got \"" + v + "\"";
                return false;
            }
        } else {
            *error = "unknown flag \"" + a + "\"";
            return false;
        }
    }
    // Waits until the loop is over, since the two flags can come in either order.
    if (f.headless && f.window) {
        *error = "--headless and --window exclude each other";
        return false;
    }
    *out = f;
    return true;
}

}  // namespace kelvaro
