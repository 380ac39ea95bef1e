#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace plat {

// The per-frame driver shared by the headless and window backends.
//
// One frame, in this order:
//   1. the backend polls input (clicks and keys are dispatched before Step);
//   2. the clock is read once: `now` (float seconds since start, from a double clock);
//   3. the root step runs with `now` (the app's Run);
//   4. step-wise tasks resume, in the order they were started;
//   5. tickers run (tweens, video players, audio), in the order they were added;
//   6. objects destroyed during the frame are freed;
//   7. the backend renders.
class FrameLoop {
public:
    using Clock = std::function<double()>;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop of this process. Tests may make their own and install it.
    static FrameLoop& Current();
    static void Install(FrameLoop* loop);  // null restores the default

    // Seconds since start. Default: a steady clock started with the loop.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    double ReadClock() const;

    void SetRootStep(std::function<void(float)> step) { rootStep_ = std::move(step); }

    // Runs one frame at the clock's time.
    void Step();
    // Runs one frame at the given time (used with fake clocks).
    void StepAt(double seconds);

    // Time of the current (or last) frame, and how many frames have run.
    float Now() const { return static_cast<float>(now_); }
    double NowPrecise() const { return now_; }
    long long FrameCount() const { return frames_; }

    // Runs the first segment now; later segments once per frame while the
    // owner (null token: no owner) is alive. A dead owner drops the task.
    void StartTask(std::shared_ptr<LifeToken> owner, Task task);
    template <class T>
    void StartTask(const Ref<T>& owner, Task task) {
        StartTask(owner.token(), std::move(task));
    }
    size_t TaskCount() const { return tasks_.size(); }

    // A function called each frame with `now` while the owner is alive.
    void AddTicker(std::shared_ptr<LifeToken> owner, std::function<void(float)> tick);
    template <class T>
    void AddTicker(const Ref<T>& owner, std::function<void(float)> tick) {
        AddTicker(owner.token(), std::move(tick));
    }
    // Like AddTicker, but the ticker is dropped once it returns false. A
    // ticker added during the ticker phase first runs in the next frame.
    void AddTickerUntil(std::shared_ptr<LifeToken> owner, std::function<bool(float)> tick);
    size_t TickerCount() const { return tickers_.size(); }

private:
    struct Owned {
        std::weak_ptr<LifeToken> owner;
        bool hasOwner = false;
        bool Alive() const {
            if (!hasOwner) return true;
            auto t = owner.lock();
            return t && t->alive;
        }
    };
    struct RunningTask : Owned {
        Task task;
    };
    struct TickerEntry : Owned {
        std::function<bool(float)> tick;
    };

    Clock clock_;
    double start_ = 0;
    double now_ = 0;
    long long frames_ = 0;
    std::function<void(float)> rootStep_;
    std::vector<std::unique_ptr<RunningTask>> tasks_;
    std::vector<std::unique_ptr<TickerEntry>> tickers_;
};

}  // namespace plat
