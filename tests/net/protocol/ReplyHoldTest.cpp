#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/CommandMgr.h"
#include "net/ReplyQueue.h"
#include "net/protocol/LoginProtocolClient.h"
#include "platform/core/Log.h"
#include "tests/support/tcp/WireWriter.h"

using namespace LoginProtocolClient;
using DedudPexoDLL::OutStream;
using testsupport::WireWriter;

namespace {

DedudPexoDLL::ReplyPtr<SC_NOTIFY> Notify(int type, const std::string& text) {
    auto frame = WireWriter().Int(type).String(text).Frame(256);
    OutStream s(frame.data(), frame.size());
    s.ReadShort();
    s.ReadShort();
    return netform::ReadReply<SC_NOTIFY>(s);
}

DedudPexoDLL::ReplyPtr<SC_CheckProtocol> Check(bool match, int64_t version) {
    auto frame = WireWriter().Bool(match).Long(version).Frame(3074);
    OutStream s(frame.data(), frame.size());
    s.ReadShort();
    s.ReadShort();
    return netform::ReadReply<SC_CheckProtocol>(s);
}

// A reply someone still owns is never read over, however many of its type
// come and go meanwhile; once let go, its object serves the next reply.
TEST(ReplyHold, AHeldReplyStaysIntactAndALetGoOneIsReused) {
    auto held = Notify(1, "系統公告：伺服器維護");
    const SC_NOTIFY* heldAt = held.get();
    for (int i = 0; i < 200; ++i) {
        auto other = Notify(i + 2, "notice " + std::to_string(i));
        EXPECT_NE(other.get(), heldAt);
        EXPECT_EQ(other->message, "notice " + std::to_string(i));
    }
    EXPECT_EQ(held->type, 1);
    EXPECT_EQ(held->message, "系統公告：伺服器維護");

    held.reset();
    auto next = Notify(9, "next");
    EXPECT_EQ(next.get(), heldAt);  // the last one let go on this thread comes first
    EXPECT_EQ(next->type, 9);
    EXPECT_EQ(next->message, "next");
}

// Ownership moves from handle to handle; only the last owner gives the
// reply back, once, and a moved-from handle gives back nothing.
TEST(ReplyHold, TheLastOwnerGivesTheReplyBackExactlyOnce) {
    auto first = Notify(1, "one");
    const SC_NOTIFY* at = first.get();
    auto second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), at);
    DedudPexoDLL::AnyReply any(std::move(second));
    EXPECT_FALSE(second);
    EXPECT_EQ(any.get(), at);
    first.reset();  // moved from: nothing to give back
    second.reset();
    const SC_NOTIFY* temporary = Notify(3, "three").get();
    EXPECT_NE(temporary, at) << "still owned by any";
    auto held = Notify(4, "four");
    EXPECT_EQ(held.get(), temporary) << "a temporary goes back at once";
    any.reset();
    any.reset();
    // Given back once: two replies held together are two objects.
    auto a = Notify(5, "five");
    auto b = Notify(6, "six");
    EXPECT_EQ(a.get(), at);
    EXPECT_NE(b.get(), at);
    EXPECT_NE(b.get(), held.get());
    EXPECT_EQ(a->message, "five");
    EXPECT_EQ(b->message, "six");

    // Replies without strings take pool blocks, given back the same way.
    auto c = Check(true, 5);
    auto d = Check(false, 6);
    EXPECT_NE(c.get(), d.get());
    EXPECT_TRUE(c->match);
    EXPECT_EQ(c->xmlVersion, 5);
    EXPECT_FALSE(d->match);
    EXPECT_EQ(d->xmlVersion, 6);
    const SC_CheckProtocol* block = d.get();
    DedudPexoDLL::AnyReply(std::move(d)).reset();
    EXPECT_EQ(Check(true, 7).get(), block);
}

// Records the notices it is given; the one of type failOn throws.
class NoticeCommand : public CommandBase {
public:
    NoticeCommand() { AddMethod("RtNotice", &NoticeCommand::RtNotice); }
    void RtNotice(const SC_NOTIFY& m) {
        seen.push_back(std::to_string(m.type) + " " + m.message);
        if (m.type == failOn) throw std::runtime_error("boom");
    }
    std::vector<std::string> seen;
    int failOn = 0;
};

// A reply left queued by a failed drain stays intact while the listener
// reads and lets go of many more, and goes back to its shelf once, on the
// thread of the drain that finally runs it.
TEST(ReplyHold, AReplyKeptPastADrainIsReleasedOnceOnAnotherThread) {
    CommandMgr mgr;
    mgr.makeLogin = [] { return std::make_unique<NoticeCommand>(); };
    mgr.Init();
    auto& command = static_cast<NoticeCommand&>(*mgr.login);
    command.failOn = 2;
    ReplyQueue queue;
    std::thread([&] {
        ReplyQueue::Batch batch;
        for (int i = 1; i <= 3; ++i) queue.MethodViewResponse(1, "RtNotice", {Notify(i, "公告 " + std::to_string(i))});
    }).join();
    {
        plat::LogCapture log;
        queue.CheckParamQueue(&mgr);
    }
    EXPECT_EQ(queue.Count(), 1u);
    std::thread([] {
        for (int i = 0; i < 100; ++i) Notify(100 + i, "churn " + std::to_string(i));
    }).join();

    std::thread([&] { queue.CheckParamQueue(&mgr); }).join();
    EXPECT_EQ(command.seen, (std::vector<std::string>{"1 公告 1", "2 公告 2", "3 公告 3"}));
    EXPECT_EQ(queue.Count(), 0u);

    // Every reply went back once: those taken together are all distinct.
    std::vector<DedudPexoDLL::ReplyPtr<SC_NOTIFY>> held;
    std::set<const void*> objects;
    for (int i = 0; i < 300; ++i) {
        held.push_back(Notify(i, "again " + std::to_string(i)));
        EXPECT_TRUE(objects.insert(held.back().get()).second);
    }
    for (int i = 0; i < 300; ++i) EXPECT_EQ(held[static_cast<size_t>(i)]->message, "again " + std::to_string(i));
}

}  // namespace
