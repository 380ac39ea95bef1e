/*
 * Defines the messages exchanged with the login server and the abstract handler for its replies.
 * Most reply numbers are the request's number plus one, for example 3075 and 3076. An incoming
 * frame is identified by parseMessage, which builds the matching reply and calls one of the
 * operations below. Names and numbers overlap with GameProtocolClient but layouts differ, so a
 * frame has to go to the handler of the connection it came from.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/OutStream.h"
#include "net/ReplyPtr.h"
#include "net/protocol/LoginPexoDLL.h"
#include "net/protocol/MessageForm.h"

// The login server's catalogue: requests, replies and the reply handler.
namespace LoginProtocolClient {

// Requests.
NET_REQUEST(CS_SESSION_OPEN, 225, (int8_t, openType), (std::string, sessionId), (std::string, packagename))
NET_REQUEST(CS_SelectGame, 257, (int32_t, gameid))
NET_REQUEST(CS_Login, 3075, (std::string, username), (std::string, password), (int64_t, version),
            (std::string, packagename), (std::string, useInfoId))
NET_REQUEST(CS_QuickLogin, 3077, (std::string, deviceId), (std::string, useInfoId), (int64_t, version),
            (std::string, packagename), (int32_t, role))
NET_REQUEST(CS_Register, 3079, (std::string, username), (std::string, password), (int32_t, role),
            (std::string, useInfoId))
NET_REQUEST(CS_SDKLogin, 3081, (std::string, deviceId), (std::string, useInfoId), (int64_t, version),
            (std::string, packagename), (int32_t, role), (std::string, token))
NET_REQUEST(CS_MobilePhoneLogin, 3083, (std::string, deviceId), (std::string, password), (std::string, authcode),
            (std::string, useInfoId), (int64_t, version), (std::string, packagename), (int32_t, role))

// Both directions (the client reads it and never sends it).
NET_MESSAGE(SESSION_HB, 235, (int64_t, timestamp))

// Replies.
NET_REPLY(SC_SESSION_OPEN, 226, (int8_t, openType), (std::string, sessionId), (std::vector<int8_t>, key),
          (int32_t, loadingclose))
NET_REPLY(SC_SESSION_CLOSE, 229, (int8_t, type))
NET_REPLY(SC_NOTIFY, 256, (int32_t, type), (std::string, message))
NET_REPLY(SC_SelectGame, 258, (int32_t, result), (int32_t, gameid), (std::string, host), (std::string, resourcepath),
          (std::string, paypath), (int32_t, port), (std::string, downloadpath), (std::string, sign),
          (int32_t, loadingclose))
NET_REPLY(SC_BillBoard, 260, (int8_t, result), (std::vector<LoginPexoDLL::BillBoard>, BillBoardlist))
NET_REPLY(SC_CheckProtocol, 3074, (bool, match), (int64_t, xmlVersion))
NET_REPLY(SC_Login, 3076, (int32_t, result), (std::vector<LoginPexoDLL::GameInfo>, gamelist))
NET_REPLY(SC_QuickLogin, 3078, (int32_t, result), (std::vector<LoginPexoDLL::GameInfo>, gamelist))
NET_REPLY(SC_Register, 3080, (int8_t, result), (std::vector<int32_t>, gameid),
          (std::optional<LoginPexoDLL::LoginInfo>, info))
NET_REPLY(SC_SDKLogin, 3082, (int32_t, result), (std::vector<LoginPexoDLL::GameInfo>, gamelist))
NET_REPLY(SC_MobilePhoneLogin, 3084, (int32_t, result), (std::vector<LoginPexoDLL::GameInfo>, gamelist))

// The reply handler: parseMessage builds the reply of a frame and calls its
// operation; a number that names no reply reads nothing more.
class MessageHandler {
public:
    // Lets a derived handler be destroyed through a base pointer.
    virtual ~MessageHandler() = default;

    // Raises the stream failures of a frame that cannot be read.
    void parseMessage(void* session, DedudPexoDLL::OutStream& buffer);

    // The operations take the session pointer exactly as parseMessage received it; this class
    // neither uses nor stores it.
    virtual void onSessionHB(void* session, DedudPexoDLL::ReplyPtr<SESSION_HB> message) = 0;
    // Besides the session id, this reply delivers key as a list of bytes and the loadingclose
    // value.
    virtual void onSC_SESSION_OPEN(void* session, DedudPexoDLL::ReplyPtr<SC_SESSION_OPEN> message) = 0;
    virtual void onSC_NOTIFY(void* session, DedudPexoDLL::ReplyPtr<SC_NOTIFY> message) = 0;
    virtual void onSC_SESSION_CLOSE(void* session, DedudPexoDLL::ReplyPtr<SC_SESSION_CLOSE> message) = 0;
    // Reports a match flag and a 64-bit version, in that order.
    virtual void onSC_CheckProtocol(void* session, DedudPexoDLL::ReplyPtr<SC_CheckProtocol> message) = 0;
    // The quick, SDK and mobile phone logins return the same two fields, but each has its own type
    // and operation, so shared treatment has to be added in the derived class.
    virtual void onSC_Login(void* session, DedudPexoDLL::ReplyPtr<SC_Login> message) = 0;
    // Brings the host, port and paths for the chosen gameid, together with a sign string.
    virtual void onSC_SelectGame(void* session, DedudPexoDLL::ReplyPtr<SC_SelectGame> message) = 0;
    // Unlike the login replies, this one has an int8_t result, plain game ids instead of GameInfo
    // records, and an optional LoginInfo that must be tested before use.
    virtual void onSC_Register(void* session, DedudPexoDLL::ReplyPtr<SC_Register> message) = 0;
    virtual void onSC_QuickLogin(void* session, DedudPexoDLL::ReplyPtr<SC_QuickLogin> message) = 0;
    virtual void onSC_SDKLogin(void* session, DedudPexoDLL::ReplyPtr<SC_SDKLogin> message) = 0;
    virtual void onSC_MobilePhoneLogin(void* session, DedudPexoDLL::ReplyPtr<SC_MobilePhoneLogin> message) = 0;
    // Number 260 has no request in this catalogue. The list may hold several boards, or none.
    virtual void onSC_BillBoard(void* session, DedudPexoDLL::ReplyPtr<SC_BillBoard> message) = 0;
};

}  // namespace LoginProtocolClient
