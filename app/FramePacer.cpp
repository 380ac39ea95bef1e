/*
 * Moves a due time forward by one slice per frame and sleeps until it, so small oversleeps do not
 * add up.
 */
#include "app/FramePacer.h"

#include <thread>
#include <utility>

namespace kelvaro {

// due_ calls now_, which works because now_ is declared, and so initialised, before it.
FramePacer::FramePacer(double fps, Now now, SleepUntil sleepUntil)
    : slice_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))),
      now_(now ? std::move(now) : Now([] { return Clock::now(); })),
      sleepUntil_(sleepUntil ? std::move(sleepUntil)
                             : SleepUntil([](Clock::time_point t) { std::this_thread::sleep_until(t); })),
      due_(now_()) {}

void FramePacer::FrameDone() {
    due_ += slice_;
    Clock::time_point wall = now_();
    if (due_ < wall) due_ = wall;  // late: the debt is dropped, not run off
    sleepUntil_(due_);
}

}  // namespace kelvaro
