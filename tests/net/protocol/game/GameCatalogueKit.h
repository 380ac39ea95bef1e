#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/IReadMessage.h"
#include "net/InStream.h"
#include "net/OutStream.h"
#include "net/StreamException.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"

namespace gamekit {

// One handler call: the operation's name and the reply it was given.
struct Call {
    std::string operation;
    std::shared_ptr<DedudPexoDLL::IReadMessage> message;
};

// A reply held where tests copy it around: its owner is shared.
template <class Reply>
std::shared_ptr<DedudPexoDLL::IReadMessage> Share(DedudPexoDLL::ReplyPtr<Reply> reply) {
    auto owner = std::make_shared<DedudPexoDLL::ReplyPtr<Reply>>(std::move(reply));
    return std::shared_ptr<DedudPexoDLL::IReadMessage>(owner, owner->get());
}

// Records every call; safe to read from another thread under its lock.
class CallLog {
public:
    void Add(std::string operation, std::shared_ptr<DedudPexoDLL::IReadMessage> message) {
        std::lock_guard lock(mutex_);
        calls_.push_back({std::move(operation), std::move(message)});
    }
    std::vector<Call> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

// Handlers of both catalogues that record each operation they are called with.
class RecordingOrviHandler : public QuonGameProtocolClient::MessageHandler {
public:
    CallLog log;
#define GAMEKIT_ORVI(Reply, operation)                                                        \
    void operation(void*, DedudPexoDLL::ReplyPtr<QuonGameProtocolClient::Reply> m) override { \
        log.Add(#operation, Share(std::move(m)));                                             \
    }
    QUON_GAME_REPLIES(GAMEKIT_ORVI)
#undef GAMEKIT_ORVI
};

class RecordingSuvexHandler : public GameProtocolClient::MessageHandler {
public:
    CallLog log;
#define GAMEKIT_SUVEX(Reply, operation)                                                   \
    void operation(void*, DedudPexoDLL::ReplyPtr<GameProtocolClient::Reply> m) override { \
        log.Add(#operation, Share(std::move(m)));                                         \
    }
    SUVEX_GAME_REPLIES(GAMEKIT_SUVEX)
#undef GAMEKIT_SUVEX
};

// Gives every field a value that takes bytes on the wire: numbers count up
// from seed, strings are non-empty, arrays hold one element and optional
// records are present. A frame of such a reply has no field that reads
// nothing, so every shorter cut of it must fail.
class Filler {
public:
    template <class T>
    void Fill(T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            v = true;
        } else if constexpr (std::is_integral_v<T>) {
            v = static_cast<T>(++seed_ % 100 + 1);
        } else if constexpr (std::is_same_v<T, std::string>) {
            v = "s" + std::to_string(++seed_);
        } else if constexpr (netform::IsVector<T>::value) {
            v.resize(1);
            Fill(v[0]);
        } else if constexpr (netform::IsOptional<T>::value) {
            v.emplace();
            Fill(*v);
        } else {
            v.VisitFields([&](auto& field) { Fill(field); });
        }
    }

private:
    int seed_ = 0;
};

// The frame of a reply as the server would send it.
template <class Reply>
std::vector<uint8_t> EncodeFrame(const Reply& reply) {
    DedudPexoDLL::InStream s;
    s.WriteShort(0);
    s.WriteShort(Reply::PROTOCOL);
    netform::WriteFields(s, reply);
    s.WriteShort(0, static_cast<int16_t>(s.GetSize()));
    return s.GetByteStream();
}

template <class Reply>
std::vector<uint8_t> FilledFrame() {
    Reply reply;
    Filler().Fill(reply);
    return EncodeFrame(reply);
}

// The wire type of a reply's result: "sbyte", "int", "string" or "none".
template <class Reply>
std::string ResultType() {
    if constexpr (requires(Reply r) { r.result; }) {
        using T = decltype(Reply::result);
        if constexpr (std::is_same_v<T, int8_t>) return "sbyte";
        if constexpr (std::is_same_v<T, int32_t>) return "int";
        if constexpr (std::is_same_v<T, std::string>) return "string";
        return "other";
    } else {
        return "none";
    }
}

// One entry per reply of a catalogue, built from its reply list.
struct ReplyCase {
    std::string name;
    std::string operation;
    int16_t protocol;
    std::function<std::vector<uint8_t>()> frame;
    std::string result;
};

inline std::vector<ReplyCase> OrviReplies() {
    std::vector<ReplyCase> cases;
#define GAMEKIT_ORVI_CASE(Reply, operation)                                       \
    cases.push_back({#Reply, #operation, QuonGameProtocolClient::Reply::PROTOCOL, \
                     [] { return FilledFrame<QuonGameProtocolClient::Reply>(); }, \
                     ResultType<QuonGameProtocolClient::Reply>()});
    QUON_GAME_REPLIES(GAMEKIT_ORVI_CASE)
#undef GAMEKIT_ORVI_CASE
    return cases;
}

inline std::vector<ReplyCase> SuvexReplies() {
    std::vector<ReplyCase> cases;
#define GAMEKIT_SUVEX_CASE(Reply, operation)                                  \
    cases.push_back({#Reply, #operation, GameProtocolClient::Reply::PROTOCOL, \
                     [] { return FilledFrame<GameProtocolClient::Reply>(); }, \
                     ResultType<GameProtocolClient::Reply>()});
    SUVEX_GAME_REPLIES(GAMEKIT_SUVEX_CASE)
#undef GAMEKIT_SUVEX_CASE
    return cases;
}

// One entry per request: its name and number.
struct RequestCase {
    std::string name;
    int16_t protocol;
};

inline std::vector<RequestCase> OrviRequests() {
    std::vector<RequestCase> cases;
#define GAMEKIT_ORVI_REQUEST(Request) cases.push_back({#Request, QuonGameProtocolClient::Request::PROTOCOL});
    QUON_GAME_REQUESTS(GAMEKIT_ORVI_REQUEST)
#undef GAMEKIT_ORVI_REQUEST
    return cases;
}

inline std::vector<RequestCase> SuvexRequests() {
    std::vector<RequestCase> cases;
#define GAMEKIT_SUVEX_REQUEST(Request) cases.push_back({#Request, GameProtocolClient::Request::PROTOCOL});
    SUVEX_GAME_REQUESTS(GAMEKIT_SUVEX_REQUEST)
#undef GAMEKIT_SUVEX_REQUEST
    return cases;
}

// Parses one frame with a handler; the outcome of the call.
struct ParseOutcome {
    bool failed = false;      // a stream failure was raised
    std::string failure;      // its text
    std::vector<Call> calls;  // operations that ran
    int remain = 0;           // bytes left unread
};

template <class Handler>
ParseOutcome Parse(const std::vector<uint8_t>& frame) {
    Handler handler;
    DedudPexoDLL::OutStream s(frame);
    ParseOutcome out;
    try {
        handler.parseMessage(nullptr, s);
    } catch (const DedudPexoDLL::OutOfBoundException& e) {
        out.failed = true;
        out.failure = e.what();
    } catch (const DedudPexoDLL::InvalidStringException& e) {
        out.failed = true;
        out.failure = e.what();
    }
    out.calls = handler.log.Calls();
    out.remain = s.getRemain();
    return out;
}

}  // namespace gamekit
