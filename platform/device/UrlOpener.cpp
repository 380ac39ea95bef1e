/*
 * Checks a web address, records it and, in desktop mode, hands it to an external program. Open
 * copies the settings out of the shared state under its mutex, then looks up and starts the
 * program without holding it, so a slow start does not block other callers. Outside desktop mode
 * an accepted address is only recorded and logged, and Open still returns true.
 */
#include "platform/device/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/core/Log.h"

namespace plat {

namespace {
struct State {
    std::mutex mutex;
    bool desktop = false;
    std::string program = "xdg-open";
    std::vector<std::string> opened;
};
State& S() {
    static State s;
    return s;
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The program's path: as given when it holds a '/', else found in PATH.
std::string Resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        // Without a colon, substr takes the whole rest as the last directory.
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // Skips empty entries, which a shell would read as the current directory.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The address as logged: without its query, which may carry secrets.
std::string Shown(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

// Starts path with one argument, detached (a double fork: nothing to reap).
bool Spawn(const std::string& path, const std::string& arg) {
    // Everything the children need is made before the fork.
    std::string arg0 = path;
    // execv takes pointers to mutable chars, hence the copies. They are made before the fork
    // because a child of a threaded process may not safely allocate.
    std::string arg1 = arg;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // A session of its own keeps the program apart from the app's terminal and its signals.
        setsid();
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(path.c_str(), argv);
            // _exit skips the exit handlers and stream buffers copied from the parent.
            _exit(127);
        }
        // The first child ends at once, so the wait below is short and the orphaned grandchild is
        // reaped by the system.
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // True means the second fork worked; a failing execv in the grandchild is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    size_t scheme = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below; as
        // unsigned they pass.
        auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log("open url: refused \"" + Shown(url) + "\" (only http and https addresses open)");
        return false;
    }
    std::string program;
    bool desktop = false;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        // Recorded before the start is tried, so Opened also lists addresses whose program was not
        // found or did not start.
        S().opened.push_back(url);
        desktop = S().desktop;
        program = S().program;
    }
    if (!desktop) {
        Log("open url: " + Shown(url));
        return true;
    }
    std::string path = Resolve(program);
    if (path.empty()) {
        Log("open url: no \"" + program + "\" to open " + Shown(url));
        return false;
    }
    if (!Spawn(path, url)) {
        Log("open url: cannot start \"" + path + "\"");
        return false;
    }
    Log("open url: " + Shown(url) + " with " + path);
    return true;
}

void UrlOpener::SetDesktop(bool on) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().desktop = on;
}

bool UrlOpener::IsDesktop() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().desktop;
}

void UrlOpener::SetProgram(std::string program) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().program = program.empty() ? "xdg-open" : std::move(program);
}

std::vector<std::string> UrlOpener::Opened() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().opened;
}

void UrlOpener::ClearOpened() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().opened.clear();
}

}  // namespace plat
