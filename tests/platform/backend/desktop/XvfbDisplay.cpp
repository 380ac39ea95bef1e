/*
 * Runs an Xvfb process for as long as one object lives. The constructor finds the program, forks,
 * and blocks until the child has sent its display number through a pipe. DISPLAY is set only after
 * that, so windows must be opened later. Failures throw nothing: they leave a text in error_ and
 * display_ empty.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace desktop_test {

namespace {
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        // After the last entry end is the length, so start moves one past it and the loop ends.
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}
}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        error_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = "pipe failed";
        return;
    }
    // Both argument strings are built before the fork, for example "1280x720x24", so the child
    // needs no allocation before exec.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(fds[1]);
    pid_t pid = ::fork();
    if (pid < 0) {
        error_ = "fork failed";
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid == 0) {
        // Xvfb picks a free display and writes its number to the pipe.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so if the child dies the read below sees end of
    // file instead of waiting for the deadline.
    pid_ = pid;
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waking every 100 ms lets the loop check the deadline even when nothing arrives.
        if (::poll(&p, 1, 100) <= 0) continue;
        char c;
        ssize_t n = ::read(fds[0], &c, 1);
        if (n <= 0) break;  // Xvfb closed the pipe (it failed)
        if (c == '\n') break;
        number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start";
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        // The child is already reaped, so the destructor must not signal or wait for this pid
        // again.
        pid_ = -1;
        return;
    }
    display_ = ":" + number;
    ::setenv("DISPLAY", display_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

}  // namespace desktop_test

// SDL 2.26 opens a D-Bus connection with the video subsystem and has no way
// to shut libdbus down again; what libdbus keeps is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
