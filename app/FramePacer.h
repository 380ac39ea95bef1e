#pragma once

#include <chrono>
#include <functional>

namespace kelvaro {

// Paces headless frames to the wall clock at a fixed rate. Frame time moves by
// exactly 1/fps a frame; the pacer only decides how long to sleep. A frame that
// ends late is not made up by running the next ones back to back: a stall would
// otherwise squeeze a scripted wait into a few milliseconds of real time, too
// short for a server or a download to answer.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    explicit FramePacer(double fps, Now now = nullptr, SleepUntil sleepUntil = nullptr);

    // Called once a frame has run: waits until the next frame is due.
    void FrameDone();

private:
    Clock::duration slice_;
    Now now_;
    SleepUntil sleepUntil_;
    Clock::time_point due_;
};

}  // namespace kelvaro
