/*
 * Passes the login replies the client uses on to named methods of the LOGIN command. Each
 * operation moves its reply into MethodViewResponse, while Install registers the class with
 * NetCallBack as a factory. The method names are plain strings, so the compiler does not check
 * them against the receiver.
 */
#include "net/protocol/NetCallbackLogin.h"

#include "net/CommandDef.h"
#include "net/NetCallBack.h"

using namespace LoginProtocolClient;

void NetCallbackLogin::Install(NetCallBack& callBack) {
    // The lambda captures nothing, so it can be kept after Install returns. Each call of it makes
    // a new handler owned by the caller.
    callBack.makeLogin = [] { return std::make_unique<NetCallbackLogin>(); };
}

void NetCallbackLogin::onSC_SESSION_OPEN(void*, DedudPexoDLL::ReplyPtr<SC_SESSION_OPEN> message) {
    // The reply has one owner, so it has to be moved into the argument list, and message must not
    // be used after this line. The session pointer is left out, so the receiving method is not
    // told which session the reply came from.
    MethodViewResponse(CommandDef::LOGIN, "RtSessionOpen", {std::move(message)});
}
void NetCallbackLogin::onSC_Login(void*, DedudPexoDLL::ReplyPtr<SC_Login> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtLogin", {std::move(message)});
}
void NetCallbackLogin::onSC_QuickLogin(void*, DedudPexoDLL::ReplyPtr<SC_QuickLogin> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtQuickLogin", {std::move(message)});
}
void NetCallbackLogin::onSC_SDKLogin(void*, DedudPexoDLL::ReplyPtr<SC_SDKLogin> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtSDKLogin", {std::move(message)});
}
// The method name does not follow from the message name: SC_MobilePhoneLogin goes out as
// RtPhoneLogin, just as SC_Register goes out as RtReg. Searching for the one will not find the
// other.
void NetCallbackLogin::onSC_MobilePhoneLogin(void*, DedudPexoDLL::ReplyPtr<SC_MobilePhoneLogin> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtPhoneLogin", {std::move(message)});
}
void NetCallbackLogin::onSC_SelectGame(void*, DedudPexoDLL::ReplyPtr<SC_SelectGame> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtSelectStroy", {std::move(message)});
}
void NetCallbackLogin::onSC_Register(void*, DedudPexoDLL::ReplyPtr<SC_Register> message) {
    MethodViewResponse(CommandDef::LOGIN, "RtReg", {std::move(message)});
}
