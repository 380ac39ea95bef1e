#include "net/ReplyQueue.h"

#include <exception>

#include "net/CommandMgr.h"
#include "net/NetService.h"

void ReplyQueue::MethodViewResponse(int command, std::string method, ReplyArgs args) {
    queue_.Enqueue(ReplyEntry{command, std::move(method), std::move(args)});
}

void ReplyQueue::CheckParamQueue(CommandMgr* commandMgr) {
    // Only the main thread drains; a nested drain from a reply method is skipped.
    std::unique_lock lock(drainLock_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    if (queue_.Count() == 0) return;
    std::vector<ReplyEntry> snapshot = queue_.Snapshot();
    for (const ReplyEntry& entry : snapshot) {
        try {
            if (commandMgr) commandMgr->Analytical(entry.command, entry.method, entry.args);
        } catch (const std::exception& e) {
            NetService::tools::DebugLog("reply method " + entry.method + " failed: " + e.what());
            queue_.Dequeue();
            return;
        }
        queue_.Dequeue();
    }
}
