/*
 * Splits the login replies into used and ignored ones by the way each operation is overridden: an
 * operation with an empty body here lets its reply go, and one defined in the source file passes
 * it on. The base class, given the login catalogue's handler as its template argument, supplies
 * the interface to override and the means to pass replies on. To start using an ignored reply, its
 * empty body is replaced by a declaration here and a definition there.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/QueuedReplyReceiver.h"
#include "net/protocol/LoginProtocolClient.h"

// A forward declaration is enough because Install only takes a reference here. The source file
// includes the full class before it sets a member.
class NetCallBack;

// The login catalogue's handler: on the listener thread it queues each used
// reply for its reply method of CommandLogin (command 1) and drops the rest.
class NetCallbackLogin : public QueuedReplyReceiver<LoginProtocolClient::MessageHandler> {
public:
    // Makes NetCallBack::Init create this handler as its login receiver.
    static void Install(NetCallBack& callBack);

    // The reply arrives by value, so even with an empty body its ReplyPtr is destroyed when the
    // call ends and the reply is let go at once.
    void onSessionHB(void*, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SESSION_HB>) override {}
    void onSC_SESSION_OPEN(void* session,
                           DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_SESSION_OPEN> message) override;
    void onSC_NOTIFY(void*, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_NOTIFY>) override {}
    void onSC_SESSION_CLOSE(void*, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_SESSION_CLOSE>) override {}
    void onSC_CheckProtocol(void*, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_CheckProtocol>) override {}
    void onSC_Login(void* session, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_Login> message) override;
    void onSC_SelectGame(void* session, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_SelectGame> message) override;
    void onSC_Register(void* session, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_Register> message) override;
    void onSC_QuickLogin(void* session, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_QuickLogin> message) override;
    void onSC_SDKLogin(void* session, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_SDKLogin> message) override;
    void onSC_MobilePhoneLogin(void* session,
                               DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_MobilePhoneLogin> message) override;
    void onSC_BillBoard(void*, DedudPexoDLL::ReplyPtr<LoginProtocolClient::SC_BillBoard>) override {}
};
