#include "net/ReplyQueue.h"

#include <cstring>
#include <exception>

#include "net/CommandMgr.h"
#include "net/NetService.h"

namespace {

// The entries one thread holds for one queue while a batch is open.
struct Held {
    ReplyQueue* queue = nullptr;
    uint64_t clears = 0;
    std::vector<ReplyEntry> entries;
};

// A thread's open batches and its held entries; the storage is kept for the
// next batch, so a steady stream allocates nothing.
struct BatchState {
    int depth = 0;
    std::vector<Held> held;

    Held& For(ReplyQueue* queue) {
        for (Held& h : held)
            if (h.queue == queue) return h;
        for (Held& h : held)
            if (!h.queue) return Start(h, queue);
        return Start(held.emplace_back(), queue);
    }
    static Held& Start(Held& h, ReplyQueue* queue) {
        h.queue = queue;
        h.clears = queue->Clears();
        return h;
    }
};

thread_local BatchState batchState;
// The thread's open batch state, null when none is open (a plain pointer,
// so a reply reaches it without the thread-local set-up check).
thread_local BatchState* openBatch = nullptr;

}  // namespace

ReplyQueue::Batch::Batch() {
    if (!openBatch) openBatch = &batchState;
    ++openBatch->depth;
}

ReplyQueue::Batch::~Batch() {
    BatchState& batch = *openBatch;
    if (--batch.depth > 0) return;
    openBatch = nullptr;
    for (Held& h : batch.held) {
        if (h.queue && !h.entries.empty()) h.queue->Append(h.entries, h.clears);
        h.queue = nullptr;
    }
}

void ReplyQueue::MethodViewResponse(int command, MethodName method, ReplyArgs args) {
    if (BatchState* batch = openBatch) {
        Held& h = batch->For(this);
        uint64_t clears = Clears();
        if (clears != h.clears) {
            // Cleared since these were held: they go as queued ones would have.
            h.entries.clear();
            h.clears = clears;
        }
        h.entries.emplace_back(command, method, std::move(args));
        return;
    }
    ReplyEntry entry(command, method, std::move(args));
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(entry));
}

void ReplyQueue::Append(std::vector<ReplyEntry>& held, uint64_t clears) {
    {
        std::lock_guard lock(mutex_);
        if (clears_.load(std::memory_order_relaxed) == clears) {
            if (items_.empty()) {
                items_.swap(held);
            } else {
                items_.insert(items_.end(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
            }
        }
    }
    held.clear();
}

void ReplyQueue::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();  // the storage stays for the next replies
    clears_.fetch_add(1, std::memory_order_release);
    drainLeft_.store(0, std::memory_order_relaxed);
}

size_t ReplyQueue::Count() const {
    std::lock_guard lock(mutex_);
    return items_.size() + drainLeft_.load(std::memory_order_relaxed);
}

void ReplyQueue::CheckParamQueue(CommandMgr* commandMgr) {
    // Only the main thread drains; a nested drain from a reply method is skipped.
    std::unique_lock lock(drainLock_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    uint64_t clears;
    {
        // Every entry now queued, in one step; later ones wait for the next drain.
        std::lock_guard take(mutex_);
        if (items_.empty()) return;
        draining_.swap(items_);
        drainLeft_.store(draining_.size(), std::memory_order_relaxed);
        clears = clears_.load(std::memory_order_relaxed);
    }
    size_t n = draining_.size();
    for (size_t i = 0; i < n; ++i) {
        // Removed before its method runs, whether or not it is dispatched;
        // its reply is released right after.
        ReplyEntry& entry = draining_[i];
        drainLeft_.store(n - i - 1, std::memory_order_relaxed);
        try {
            if (commandMgr) commandMgr->Analytical(entry.command, entry.method(), entry.args, entry.staticName());
            entry.args = ReplyArgs();
        } catch (const std::exception& e) {
            NetService::tools::DebugLog("reply method " + std::string(entry.method()) + " failed: " + e.what());
            std::lock_guard back(mutex_);
            if (clears_.load(std::memory_order_relaxed) == clears) {
                // The rest stay queued in front of what came meanwhile.
                items_.insert(items_.begin(),
                              std::make_move_iterator(draining_.begin() + static_cast<std::ptrdiff_t>(i + 1)),
                              std::make_move_iterator(draining_.end()));
            }
            drainLeft_.store(0, std::memory_order_relaxed);
            break;
        }
        // A reply method that cleared the queue removed the rest as well.
        if (clears_.load(std::memory_order_acquire) != clears) break;
    }
    draining_.clear();
    drainLeft_.store(0, std::memory_order_relaxed);
}
