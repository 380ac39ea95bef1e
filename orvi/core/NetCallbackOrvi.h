#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/QueuedReplyReceiver.h"
#include "net/protocol/QuonGameProtocolClient.h"

class NetCallBack;

// The Orvi catalogue's handler: on the listener thread it queues each reply
// for its reply method of CommandOrvi (command 4) and drops the kinds the
// client does not use. One operation per reply of the catalogue.
class NetCallbackOrvi : public QueuedReplyReceiver<QuonGameProtocolClient::MessageHandler> {
public:
    // Makes NetCallBack::Init create this handler as its Orvi receiver.
    static void Install(NetCallBack& callBack);

    // The reply method a reply of that protocol number reaches; null for a
    // dropped kind or a number that names no reply.
    static const char* MethodOf(int16_t protocol);

#define NET_CALLBACK_ORVI_OPERATION(Reply, operation) \
    void operation(void* session, DedudPexoDLL::ReplyPtr<QuonGameProtocolClient::Reply> message) override;
    QUON_GAME_REPLIES(NET_CALLBACK_ORVI_OPERATION)
#undef NET_CALLBACK_ORVI_OPERATION
};
