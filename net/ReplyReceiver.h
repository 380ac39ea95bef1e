#pragma once

#include "net/OutStream.h"

class CommandMgr;

// A catalogue's reply handler as the dispatcher sees it: parse a frame on
// the listener thread, drain or empty its queue on the main thread.
class ReplyReceiver {
public:
    virtual ~ReplyReceiver() = default;
    virtual void Init() {}
    // Raises the stream failures of a frame that cannot be read.
    virtual void ParseMessage(void* session, DedudPexoDLL::OutStream& stream) = 0;
    virtual void CheckParamQueue(CommandMgr* commandMgr) = 0;
    virtual void Clear() = 0;
};
