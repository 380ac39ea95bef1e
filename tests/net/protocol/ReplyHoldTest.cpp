#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/LoginProtocolClient.h"
#include "tests/support/tcp/WireWriter.h"

using namespace LoginProtocolClient;
using DedudPexoDLL::OutStream;
using testsupport::WireWriter;

namespace {

std::shared_ptr<SC_NOTIFY> Notify(int type, const std::string& text) {
    auto frame = WireWriter().Int(type).String(text).Frame(256);
    OutStream s(frame.data(), frame.size());
    s.ReadShort();
    s.ReadShort();
    return netform::ReadReply<SC_NOTIFY>(s);
}

std::shared_ptr<SC_CheckProtocol> Check(bool match, int64_t version) {
    auto frame = WireWriter().Bool(match).Long(version).Frame(3074);
    OutStream s(frame.data(), frame.size());
    s.ReadShort();
    s.ReadShort();
    return netform::ReadReply<SC_CheckProtocol>(s);
}

// A reply someone still holds is never read over, however many of its type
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

// A weak holder keeps the object (and its shared count) out of reuse until
// it lets go too; a reply without strings stays its own as well.
TEST(ReplyHold, AWeakHolderKeepsTheObjectOutOfReuse) {
    auto strong = Notify(1, "one");
    const SC_NOTIFY* at = strong.get();
    std::weak_ptr<SC_NOTIFY> weak = strong;
    strong.reset();
    EXPECT_TRUE(weak.expired());
    for (int i = 0; i < 50; ++i) {
        auto other = Notify(i, "other");
        EXPECT_NE(other.get(), at);
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(weak.lock(), nullptr);
    }
    weak.reset();
    EXPECT_EQ(Notify(2, "two").get(), at);

    auto a = Check(true, 5);
    auto b = Check(false, 6);
    EXPECT_TRUE(a->match);
    EXPECT_EQ(a->xmlVersion, 5);
    EXPECT_FALSE(b->match);
    EXPECT_EQ(b->xmlVersion, 6);
}

}  // namespace
