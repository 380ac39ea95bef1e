#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace kelvaro;
using namespace std::chrono_literals;

namespace {

// A wall clock the test moves: frames take `work` each, sleeps jump to their target.
struct FakeWall {
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::time_point> wakes;
    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; },
            [this](FramePacer::Clock::time_point t) {
                if (t > now) now = t;
                wakes.push_back(now);
            });
    }
};

TEST(FramePacer, QuickFramesKeepToTheRateWithoutDrift) {
    FakeWall wall;
    FramePacer pacer = wall.Pacer(50);  // 20 ms a frame
    for (int i = 0; i < 100; ++i) {
        wall.now += 3ms;
        pacer.FrameDone();
    }
    EXPECT_EQ(wall.now - FramePacer::Clock::time_point{}, 2000ms);
}

TEST(FramePacer, AStallIsNotMadeUpByBackToBackFrames) {
    FakeWall wall;
    FramePacer pacer = wall.Pacer(50);
    for (int i = 0; i < 10; ++i) pacer.FrameDone();
    wall.now += 1s;  // one frame stalls
    pacer.FrameDone();
    FramePacer::Clock::time_point afterStall = wall.now;
    // Half a second of frame time after the stall still takes half a second.
    for (int i = 0; i < 25; ++i) {
        wall.now += 1ms;
        pacer.FrameDone();
    }
    EXPECT_GE(wall.now - afterStall, 500ms);
    EXPECT_LE(wall.now - afterStall, 501ms);
}

}  // namespace
