#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/QueuedReplyReceiver.h"
#include "net/protocol/GameProtocolClient.h"

class NetCallBack;

// The Suvex catalogue's handler: on the listener thread it queues each reply
// for its reply method of CommandSuvex (command 2) and drops the nine kinds
// the client does not use. One operation per reply of the catalogue.
class NetCallbackSuvex : public QueuedReplyReceiver<GameProtocolClient::MessageHandler> {
public:
    // Makes NetCallBack::Init create this handler as its Suvex receiver.
    static void Install(NetCallBack& callBack);

    // The reply method a reply of that protocol number reaches; null for a
    // dropped kind or a number that names no reply.
    static const char* MethodOf(int16_t protocol);

#define NET_CALLBACK_SUVEX_OPERATION(Reply, operation) \
    void operation(void* session, DedudPexoDLL::ReplyPtr<GameProtocolClient::Reply> message) override;
    SUVEX_GAME_REPLIES(NET_CALLBACK_SUVEX_OPERATION)
#undef NET_CALLBACK_SUVEX_OPERATION
};
