#pragma once

#include <utility>

#include "net/OutStream.h"
#include "net/ReplyQueue.h"
#include "net/ReplyReceiver.h"

// A catalogue handler whose replies wait in a queue for the main thread's
// drain: the parse runs the catalogue's parser (Handler's parseMessage) on
// the listener thread, and its operations queue through MethodViewResponse.
template <class Handler>
class QueuedReplyReceiver : public ReplyReceiver, public Handler {
public:
    void Init() override { _paramQueue.Clear(); }
    void ParseMessage(void* session, DedudPexoDLL::OutStream& stream) override { this->parseMessage(session, stream); }
    void CheckParamQueue(CommandMgr* commandMgr) override { _paramQueue.CheckParamQueue(commandMgr); }
    void Clear() override { _paramQueue.Clear(); }

    void MethodViewResponse(int command, MethodName method, ReplyArgs list) {
        _paramQueue.MethodViewResponse(command, method, std::move(list));
    }

    ReplyQueue _paramQueue;
};
