/*
 * Drives a frame by running the root step, then the tasks, then the tickers, and finally freeing
 * destroyed objects. Tasks and tickers are kept as separately allocated entries, each with a weak
 * handle to its owner, so callbacks can add more while the lists are being run. Finished entries
 * and those of dead owners are erased after each phase, not during it.
 */
#include "platform/core/FrameLoop.h"

#include <chrono>

#include "platform/core/Object.h"

namespace plat {

namespace {
FrameLoop* installed = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FrameLoop::FrameLoop() : start_(SteadySeconds()) {}

FrameLoop::~FrameLoop() {
    // Keeps Current from returning a loop that is gone.
    if (installed == this) installed = nullptr;
}

FrameLoop& FrameLoop::Current() {
    static FrameLoop fallback;
    return installed ? *installed : fallback;
}

void FrameLoop::Install(FrameLoop* loop) { installed = loop; }

// A custom clock's value is used as it is; only the default subtracts the start time.
double FrameLoop::ReadClock() const { return clock_ ? clock_() : SteadySeconds() - start_; }

void FrameLoop::Step() { StepAt(ReadClock()); }

void FrameLoop::StepAt(double seconds) {
    now_ = seconds;
    ++frames_;
    float now = static_cast<float>(now_);
    if (rootStep_) {
        // Runs a copy, so the step may replace rootStep_ while it is running.
        auto step = rootStep_;
        step(now);
    }
    // Tasks started during this phase already ran their first segment.
    size_t count = tasks_.size();
    // The count is taken before the loop, so tasks added meanwhile wait for the next frame.
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        auto& t = *tasks_[i];
        if (!t.Alive()) {
            t.task.Reset();
            continue;
        }
        if (t.task.Step()) t.task.Reset();
    }
    std::erase_if(tasks_, [](const auto& t) { return t->task.Done(); });

    count = tickers_.size();
    for (size_t i = 0; i < count && i < tickers_.size(); ++i) {
        auto& t = *tickers_[i];
        if (!t.Alive() || !t.tick) continue;
        // Entries are heap-stable; only this loop clears a tick.
        if (!t.tick(now)) t.tick = nullptr;
    }
    std::erase_if(tickers_, [](const auto& t) { return !t->Alive() || !t->tick; });

    // Comes last, so objects destroyed by a step, task or ticker keep their memory until those
    // phases are over.
    Object::FreeDestroyed();
}

void FrameLoop::StartTask(std::shared_ptr<LifeToken> owner, Task task) {
    auto entry = std::make_unique<RunningTask>();
    // Tells a task with no owner from one whose owner has expired, since the weak handle locks to
    // null in both cases.
    entry->hasOwner = owner != nullptr;
    entry->owner = owner;
    entry->task = std::move(task);
    if (entry->task.Step()) return;  // finished in its first segment
    tasks_.push_back(std::move(entry));
}

void FrameLoop::AddTicker(std::shared_ptr<LifeToken> owner, std::function<void(float)> tick) {
    if (!tick) return;
    auto entry = std::make_unique<TickerEntry>();
    entry->hasOwner = owner != nullptr;
    entry->owner = owner;
    // Wrapped to return true, so this ticker ends only with its owner.
    entry->tick = [fn = std::move(tick)](float now) {
        fn(now);
        return true;
    };
    tickers_.push_back(std::move(entry));
}

void FrameLoop::AddTickerUntil(std::shared_ptr<LifeToken> owner, std::function<bool(float)> tick) {
    if (!tick) return;
    auto entry = std::make_unique<TickerEntry>();
    entry->hasOwner = owner != nullptr;
    entry->owner = owner;
    entry->tick = std::move(tick);
    tickers_.push_back(std::move(entry));
}

}  // namespace plat
