#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/ReplyQueue.h"
#include "net/ReplyReceiver.h"
#include "net/protocol/GameProtocolClient.h"

class NetCallBack;

// The Suvex catalogue's handler: on the listener thread it queues each reply
// for its reply method of CommandSuvex (command 2) and drops the nine kinds
// the client does not use. One operation per reply of the catalogue.
class NetCallbackSuvex : public ReplyReceiver, public GameProtocolClient::MessageHandler {
public:
    // Makes NetCallBack::Init create this handler as its Suvex receiver.
    static void Install(NetCallBack& callBack);

    // The reply method a reply of that protocol number reaches; null for a
    // dropped kind or a number that names no reply.
    static const char* MethodOf(int16_t protocol);

    void Init() override { _paramQueue.Clear(); }
    void ParseMessage(void* session, DedudPexoDLL::OutStream& stream) override { parseMessage(session, stream); }
    void CheckParamQueue(CommandMgr* commandMgr) override { _paramQueue.CheckParamQueue(commandMgr); }
    void Clear() override { _paramQueue.Clear(); }

    void MethodViewResponse(int command, MethodName method, ReplyArgs list) {
        _paramQueue.MethodViewResponse(command, method, std::move(list));
    }

#define NET_CALLBACK_SUVEX_OPERATION(Reply, operation) \
    void operation(void* session, DedudPexoDLL::ReplyPtr<GameProtocolClient::Reply> message) override;
    SUVEX_GAME_REPLIES(NET_CALLBACK_SUVEX_OPERATION)
#undef NET_CALLBACK_SUVEX_OPERATION

    ReplyQueue _paramQueue;
};
