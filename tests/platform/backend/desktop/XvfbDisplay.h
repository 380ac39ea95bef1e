#pragma once

#include <sys/types.h>
#include <string>

namespace desktop_test {

// A virtual X display for window tests: starts Debian's Xvfb on a free
// display number, points DISPLAY at it and stops it when the value dies.
class XvfbDisplay {
public:
    explicit XvfbDisplay(int width = 1280, int height = 720);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False (with the reason) when Xvfb is missing or did not come up.
    bool ok() const { return pid_ > 0 && !display_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace desktop_test
