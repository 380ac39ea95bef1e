#include "net/ReplyQueue.h"

#include <algorithm>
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

// The main thread's innermost open budget.
thread_local ReplyQueue::Budget* openBudget = nullptr;

}  // namespace

ReplyQueue::Budget::Budget(std::function<bool()> spent) : spent_(std::move(spent)), outer_(openBudget) {
    openBudget = this;
}

ReplyQueue::Budget::~Budget() { openBudget = outer_; }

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
    if (runs_.empty()) {
        if (spare_.empty()) {
            runs_.emplace_back();
        } else {
            spareEntries_ -= spare_.back().capacity();
            runs_.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
    }
    runs_.back().push_back(std::move(entry));
    ++queued_;
}

void ReplyQueue::Append(std::vector<ReplyEntry>& held, uint64_t clears) {
    size_t handed = 0;
    {
        std::lock_guard lock(mutex_);
        if (clears_.load(std::memory_order_relaxed) == clears && !held.empty()) {
            handed = held.size();
            queued_ += handed;
            runs_.push_back(std::move(held));
            held = Run();
            if (!spare_.empty()) {
                spareEntries_ -= spare_.back().capacity();
                held.swap(spare_.back());
                spare_.pop_back();
                return;
            }
        }
    }
    if (handed > 0) {
        // No storage to hand back yet: room for twice what this batch held.
        held.reserve(std::max<size_t>(2 * handed, 16));
        return;
    }
    held.clear();
}

void ReplyQueue::Recycle(std::vector<Run>& runs) {
    for (Run& run : runs) run.clear();
    {
        std::lock_guard lock(mutex_);
        for (Run& run : runs)
            if (run.capacity() > 0 && spareEntries_ + run.capacity() <= kSpareEntries) {
                spareEntries_ += run.capacity();
                spare_.push_back(std::move(run));
            }
    }
    runs.clear();
}

void ReplyQueue::Clear() {
    std::vector<Run> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(runs_);
        queued_ = 0;
        clears_.fetch_add(1, std::memory_order_release);
        drainLeft_.store(0, std::memory_order_relaxed);
    }
    Recycle(dropped);
    std::lock_guard lock(mutex_);
    if (runs_.empty() && runs_.capacity() < dropped.capacity()) runs_.swap(dropped);  // keeps the list's storage
}

size_t ReplyQueue::Count() const {
    std::lock_guard lock(mutex_);
    return queued_ + drainLeft_.load(std::memory_order_relaxed);
}

void ReplyQueue::CheckParamQueue(CommandMgr* commandMgr) {
    // Only the main thread drains; a nested drain from a reply method is skipped.
    std::unique_lock lock(drainLock_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    uint64_t clears;
    size_t left;
    {
        // Every entry now queued, in one step; later ones wait for the next drain.
        std::lock_guard take(mutex_);
        if (queued_ == 0) return;
        draining_.swap(runs_);
        left = queued_;
        queued_ = 0;
        drainLeft_.store(left, std::memory_order_relaxed);
        clears = clears_.load(std::memory_order_relaxed);
    }
    // Puts the entries after run r's i-th back in front of what came
    // meanwhile (unless the queue was cleared since).
    auto putBack = [&](size_t r, size_t i) {
        std::lock_guard back(mutex_);
        if (clears_.load(std::memory_order_relaxed) == clears && left > 0) {
            Run& run = draining_[r];
            run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(i + 1));
            auto from = draining_.begin() + static_cast<std::ptrdiff_t>(run.empty() ? r + 1 : r);
            runs_.insert(runs_.begin(), std::make_move_iterator(from), std::make_move_iterator(draining_.end()));
            queued_ += left;
        }
        drainLeft_.store(0, std::memory_order_relaxed);
    };
    Budget* budget = openBudget;
    bool stop = false;
    for (size_t r = 0; r < draining_.size() && !stop; ++r) {
        Run& run = draining_[r];
        for (size_t i = 0; i < run.size(); ++i) {
            // Removed before its method runs, whether or not it is dispatched;
            // its reply is let go right after.
            ReplyEntry& entry = run[i];
            drainLeft_.store(--left, std::memory_order_relaxed);
            try {
                if (commandMgr) commandMgr->Dispatch(entry.command, entry.method(), entry.args, entry.staticName());
                entry.args = ReplyArgs();
            } catch (const std::exception& e) {
                NetService::tools::DebugLog("reply method " + std::string(entry.method()) + " failed: " + e.what());
                putBack(r, i);
                stop = true;
                break;
            }
            // A reply method that cleared the queue removed the rest as well.
            if (clears_.load(std::memory_order_acquire) != clears) {
                stop = true;
                break;
            }
            if (left > 0 && budget && budget->spent_ && budget->spent_()) {
                budget->stopped_ = true;
                putBack(r, i);
                stop = true;
                break;
            }
        }
    }
    drainLeft_.store(0, std::memory_order_relaxed);
    Recycle(draining_);
}
