#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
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

// A test suite sharing one virtual display (and silent audio); each test
// skips when the display did not come up.
class WindowSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        display_ = new XvfbDisplay(1280, 720);
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_->ok()) GTEST_SKIP() << "no virtual display: " << display_->error();
    }

    static inline XvfbDisplay* display_ = nullptr;
};

}  // namespace desktop_test
