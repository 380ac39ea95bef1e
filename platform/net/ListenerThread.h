#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace plat {

// One background thread running a body once; Join waits for it to end.
// Joining from the thread itself is refused (it would never return).
class ListenerThread {
public:
    ListenerThread() = default;
    ~ListenerThread();
    ListenerThread(const ListenerThread&) = delete;
    ListenerThread& operator=(const ListenerThread&) = delete;

    // Starts the body; false when a thread is still attached.
    bool Start(std::function<void()> body);
    // Waits for the body to return; false when called on the thread itself.
    bool Join();
    bool Joinable() const { return thread_.joinable(); }
    bool IsCurrent() const { return running_.load() == std::this_thread::get_id(); }

private:
    std::thread thread_;
    // Set by the thread itself before the body runs.
    std::atomic<std::thread::id> running_{};
};

}  // namespace plat
