#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/CommandBase.h"
#include "net/IReadMessage.h"
#include "net/OutStream.h"
#include "net/ReplyQueue.h"
#include "net/ReplyReceiver.h"

namespace nettest {

// A reply carrying one int, read by the test catalogue below.
struct EchoReply : DedudPexoDLL::IReadMessage {
    int32_t value = 0;
    std::string_view ClassName() const override { return "EchoReply"; }
};

// A tiny catalogue: protocol 500 carries an int and is queued for "RtEcho"
// of command 1; any other number reads nothing more.
class TestReceiver : public ReplyReceiver {
public:
    static constexpr int16_t kEcho = 500;

    void ParseMessage(void*, DedudPexoDLL::OutStream& s) override {
        s.ReadShort();
        if (s.ReadShort() != kEcho) return;
        auto reply = DedudPexoDLL::MakeReply<EchoReply>();
        reply->value = s.ReadInt();
        queue.MethodViewResponse(1, "RtEcho", {std::move(reply)});
        parsed.fetch_add(1);
    }
    void CheckParamQueue(CommandMgr* mgr) override { queue.CheckParamQueue(mgr); }
    void Clear() override { queue.Clear(); }

    ReplyQueue queue;
    std::atomic<int> parsed{0};
};

// A command object whose "RtEcho" records the values and runs a hook.
class TestCommand : public CommandBase {
public:
    TestCommand() : CommandBase("TestCommand") { AddMethod("RtEcho", &TestCommand::RtEcho); }
    void RtEcho(const EchoReply& reply) {
        values.push_back(reply.value);
        if (onEcho) onEcho(reply);
    }
    std::vector<int> values;
    std::function<void(const EchoReply&)> onEcho;
};

// Polls until pred holds or the time is up.
inline bool WaitFor(const std::function<bool()>& pred, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nettest
