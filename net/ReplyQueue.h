#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/IReadMessage.h"
#include "platform/net/SyncQueue.h"

class CommandMgr;

// The arguments of a reply method: the parsed reply.
using ReplyArgs = std::vector<std::shared_ptr<const DedudPexoDLL::IReadMessage>>;

// One queued reply: command number, reply-method name, arguments.
struct ReplyEntry {
    int command = 0;
    std::string method;
    ReplyArgs args;
};

// A handler's reply queue. The listener thread enqueues; once a frame the
// main thread drains: under a drain lock of its own it takes a snapshot,
// runs each entry's reply method in order and removes one entry per entry
// handled. Enqueueing never takes the drain lock, so a reply method may
// close the connection (which waits for the listener) without deadlock;
// entries enqueued during a drain wait for the next one.
class ReplyQueue {
public:
    void MethodViewResponse(int command, std::string method, ReplyArgs args);
    // A reply method that fails is logged and dropped, and ends this drain.
    void CheckParamQueue(CommandMgr* commandMgr);
    void Clear() { queue_.Clear(); }
    size_t Count() const { return queue_.Count(); }

private:
    plat::SyncQueue<ReplyEntry> queue_;
    std::mutex drainLock_;
};
