#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace plat {

// A first-in first-out queue shared between threads. Each operation takes
// the queue's own lock for its duration only, so none waits on a caller.
template <class T>
class SyncQueue {
public:
    void Enqueue(T value) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(value));
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    // A copy of every entry now in the queue, head first.
    std::vector<T> Snapshot() const {
        std::lock_guard lock(mutex_);
        return std::vector<T>(items_.begin(), items_.end());
    }
    // Removes the head entry; none when empty.
    std::optional<T> Dequeue() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T head = std::move(items_.front());
        items_.pop_front();
        return head;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace plat
