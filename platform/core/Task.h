#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace plat {

// A step-wise task: a coroutine resumed by the frame loop once per frame.
//
//   plat::Task Download() {
//       auto req = http.Get(url);
//       co_await plat::WaitUntil([&] { return req->IsDone(); });
//       ...
//       co_await plat::NextFrame();
//   }
//   plat::FrameLoop::Current().StartTask(RefOf(this), Download());
//
// The first segment runs inside StartTask; each later segment runs in the
// task phase of a frame, after the root's Run (see FrameLoop).
class Task {
public:
    struct promise_type {
        std::function<bool()> waitFor;  // empty: resume next frame
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes once if its wait condition holds; returns true when finished.
    bool Step();
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

// co_await NextFrame(): continue in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept { h.promise().waitFor = nullptr; }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): continue in the first later frame where pred() holds.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return pred && pred(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) { h.promise().waitFor = std::move(pred); }
    void await_resume() const noexcept {}
};

}  // namespace plat
