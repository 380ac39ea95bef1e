/*
 * Runs queued tasks on threads that are started on demand and end after five idle seconds. One
 * mutex guards the queue, the thread lists and the idle count, and it is released while a task
 * runs. A retiring worker cannot join itself, so it leaves its thread in finished_ for the next
 * one to retire or for shutdown.
 */
#include "tests/support/server/ElasticPool.h"

#include <algorithm>
#include <chrono>

namespace testbench {

// A cap of zero would leave tasks queued with no worker to run them.
ElasticPool::ElasticPool(size_t maxWorkers) : max_(std::max<size_t>(maxWorkers, 1)) {}

ElasticPool::~ElasticPool() { shutdown(); }

void ElasticPool::enqueue(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    // Tasks that arrive after shutdown has begun are dropped without running.
    if (stopping_) return;
    tasks_.push_back(std::move(task));
    // The count includes the task just queued. With one idle worker and one task already waiting
    // for it, a second task makes 1 < 2 and starts another worker. At the cap the notification may
    // find nobody waiting; a busy worker then sees the task when it next tests the queue.
    if (idle_ < tasks_.size() && workers_.size() < max_) {
        workers_.emplace_back([this] { Work(); });
    } else {
        changed_.notify_one();
    }
}

void ElasticPool::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        // The threads are joined without the lock, because workers need it to drain the queue
        // before they end. A second call finds the lists empty and does nothing.
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
    std::lock_guard lock(mutex_);
    for (auto& w : finished_)
        if (w.joinable()) w.join();
    finished_.clear();
}

void ElasticPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        // The result is the condition's value, not whether time ran out: a task that arrives just
        // at the timeout still counts as woken and gets run.
        const bool woke =
            changed_.wait_for(lock, std::chrono::seconds(5), [&] { return stopping_ || !tasks_.empty(); });
        --idle_;
        if (stopping_ && tasks_.empty()) return;
        if (!woke) {
            // Idle long enough: leave, handing the thread to whoever joins.
            RetireSelf();
            return;
        }
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

void ElasticPool::RetireSelf() {
    for (auto it = workers_.begin(); it != workers_.end(); ++it) {
        if (it->get_id() != std::this_thread::get_id()) continue;
        // Those retired before have let go of the lock (this one holds it),
        // so they are only ending.
        for (auto& old : finished_)
            if (old.joinable()) old.join();
        finished_.clear();
        finished_.push_back(std::move(*it));
        workers_.erase(it);
        return;
    }
}

}  // namespace testbench
