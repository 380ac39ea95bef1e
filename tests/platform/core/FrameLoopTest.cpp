/*
 * Drives FrameLoop by hand with StepAt, so each test decides when a frame happens and what time it
 * carries. Tasks and tickers append to shared vectors, and the order of the entries proves the
 * order within a frame: the root step first, then the resumed tasks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"

using namespace plat;

namespace {
// The coroutine keeps references, so out and gate must outlive the task. Each number marks one
// segment, which shows how far the task got.
Task Counting(std::vector<int>& out, bool& gate) {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
    co_await WaitUntil([&] { return gate; });
    out.push_back(3);
}
}  // namespace

TEST(FrameLoop, TasksResumeOncePerFrameAfterRootStep) {
    FrameLoop loop;
    std::vector<int> out;
    bool gate = false;
    std::vector<float> rootTimes;
    loop.SetRootStep([&](float now) {
        rootTimes.push_back(now);
        out.push_back(0);
    });
    loop.StartTask(nullptr, Counting(out, gate));
    EXPECT_EQ(out, (std::vector<int>{1}));  // first segment runs at once
    loop.StepAt(0.5);
    EXPECT_EQ(out, (std::vector<int>{1, 0, 2}));
    loop.StepAt(1.0);
    EXPECT_EQ(out, (std::vector<int>{1, 0, 2, 0}));
    gate = true;
    loop.StepAt(1.5);
    EXPECT_EQ(out, (std::vector<int>{1, 0, 2, 0, 0, 3}));
    EXPECT_EQ(loop.TaskCount(), 0u);
    EXPECT_EQ(rootTimes, (std::vector<float>{0.5f, 1.0f, 1.5f}));
}

TEST(FrameLoop, DeadOwnerDropsTaskAndTicker) {
    FrameLoop loop;
    Object root("root");
    Object* owner = root.AddChild("owner");
    std::vector<int> out;
    bool gate = false;
    int ticks = 0;
    // The gate never opens, so this task cannot finish by itself; a count of zero later can only
    // mean it was dropped with its owner.
    loop.StartTask(RefOf(owner), Counting(out, gate));
    loop.AddTicker(RefOf(owner), [&](float) { ++ticks; });
    loop.StepAt(0.1);
    EXPECT_EQ(ticks, 1);
    owner->Destroy();
    loop.StepAt(0.2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop.TaskCount(), 0u);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    EXPECT_EQ(Object::PendingDestroyed(), 0u);  // freed at the end of the frame
}

TEST(FrameLoop, TickerUntilStopsWhenItReturnsFalse) {
    FrameLoop loop;
    std::vector<float> seen;
    loop.AddTickerUntil(nullptr, [&](float now) {
        seen.push_back(now);
        if (seen.size() == 1)  // added during the ticker phase: first runs next frame
            loop.AddTickerUntil(nullptr, [&](float later) {
                seen.push_back(-later);
                return false;
            });
        // Frame 2 leaves two entries before this test and frame 3 leaves four, as the inner ticker
        // added -2. So 4 < 3 ends it and frame 4 adds nothing.
        return seen.size() < 3;
    });
    loop.StepAt(1);
    loop.StepAt(2);
    loop.StepAt(3);
    loop.StepAt(4);
    EXPECT_EQ(seen, (std::vector<float>{1, 2, -2, 3}));
    EXPECT_EQ(loop.TickerCount(), 0u);
}
