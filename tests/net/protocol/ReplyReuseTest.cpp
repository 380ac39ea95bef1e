#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "net/ReplyShelf.h"
#include "net/StreamException.h"
#include "net/protocol/LoginProtocolClient.h"
#include "tests/support/tcp/WireWriter.h"

using namespace LoginProtocolClient;
using DedudPexoDLL::OutStream;
using testsupport::WireWriter;

namespace {

template <class Reply>
DedudPexoDLL::ReplyPtr<Reply> Parse(const std::vector<uint8_t>& frame) {
    OutStream s(frame.data(), frame.size());
    s.ReadShort();
    s.ReadShort();
    auto r = netform::ReadReply<Reply>(s);
    EXPECT_EQ(s.getRemain(), 0);
    return r;
}

std::vector<uint8_t> LoginFrame(const std::vector<LoginPexoDLL::GameInfo>& games) {
    WireWriter w;
    w.Int(7).Short(static_cast<int16_t>(games.size()));
    for (const auto& g : games) w.Int(g.gameid).Int(g.type).String(g.content);
    return w.Frame(3076);
}

std::vector<LoginPexoDLL::GameInfo> Games(std::initializer_list<const char*> contents) {
    std::vector<LoginPexoDLL::GameInfo> out;
    int id = 1;
    for (const char* c : contents) out.push_back({id, id * 10, c}), ++id;
    return out;
}

bool Same(const std::vector<LoginPexoDLL::GameInfo>& a, const std::vector<LoginPexoDLL::GameInfo>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].gameid != b[i].gameid || a[i].type != b[i].type || a[i].content != b[i].content) return false;
    return true;
}

// A reply read into a kept one shows only what its own frame says, however
// the earlier reply in that object looked.
TEST(ReplyReuse, AReusedReplyHoldsExactlyItsOwnFrame) {
    const std::vector<std::vector<LoginPexoDLL::GameInfo>> lists = {
        Games({"a rather long first game description", "second 遊戲內容說明", "third"}),
        Games({"x"}),  // fewer and shorter
        Games({}),
        Games({"one", "two", "three", "four"}),  // more than ever before
        Games({"", "遊戲"}),
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& games : lists) {
            auto r = Parse<SC_Login>(LoginFrame(games));
            EXPECT_EQ(r->result, 7);
            EXPECT_TRUE(Same(r->gamelist, games)) << games.size();
        }
    }

    // An optional record present, then absent, then present with other texts.
    auto present = [](const char* account) {
        return WireWriter()
            .SByte(1)
            .Short(1)
            .Int(4)
            .SByte(1)
            .Int(1)
            .Int(2)
            .String(account)
            .String("c")
            .SByte(3)
            .String("s")
            .Frame(3080);
    };
    auto r = Parse<SC_Register>(present("a long account name over sixteen bytes"));
    ASSERT_TRUE(r->info);
    r.reset();
    r = Parse<SC_Register>(WireWriter().SByte(2).Short(0).SByte(0).Frame(3080));
    EXPECT_EQ(r->result, 2);
    EXPECT_TRUE(r->gameid.empty());
    EXPECT_FALSE(r->info);
    r.reset();
    r = Parse<SC_Register>(present("b"));
    ASSERT_TRUE(r->info);
    EXPECT_EQ(r->info->account, "b");
    EXPECT_EQ(r->gameid, (std::vector<int32_t>{4}));
}

// A byte list is read whole into a kept reply, longer or shorter than the
// one before; one that runs past its frame is refused.
TEST(ReplyReuse, AByteListIsReadWholeAndBoundedByItsFrame) {
    auto open = [](std::vector<int8_t> key) {
        WireWriter w;
        w.SByte(0).String("s").Short(static_cast<int16_t>(key.size()));
        for (int8_t b : key) w.SByte(b);
        return w.Int(0).Frame(226);
    };
    for (const std::vector<int8_t>& key : {std::vector<int8_t>{1, -2, 3, 4, 5, 6}, std::vector<int8_t>{-128},
                                           std::vector<int8_t>{}, std::vector<int8_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}}) {
        auto r = Parse<SC_SESSION_OPEN>(open(key));
        EXPECT_EQ(r->key, key);
    }
    // Four bytes promised, two there.
    std::vector<uint8_t> cut = WireWriter().SByte(0).String("s").Short(4).SByte(1).SByte(2).Frame(226);
    OutStream s(cut.data(), cut.size());
    s.ReadShort();
    s.ReadShort();
    EXPECT_THROW(netform::ReadReply<SC_SESSION_OPEN>(s), DedudPexoDLL::OutOfBoundException);
}

// A reply still held is never handed out again, on any thread.
TEST(ReplyReuse, HeldRepliesAreNeverReadOver) {
    std::vector<DedudPexoDLL::ReplyPtr<SC_NOTIFY>> held;
    auto frame = [](int i) { return WireWriter().Int(i).String("notice number " + std::to_string(i)).Frame(256); };
    for (int i = 0; i < 100; ++i) held.push_back(Parse<SC_NOTIFY>(frame(i)));
    // Half are let go on this thread, then a listener-like thread reads more.
    for (size_t i = 0; i < held.size(); i += 2) held[i].reset();
    std::thread([&] {
        for (int i = 100; i < 200; ++i) held.push_back(Parse<SC_NOTIFY>(frame(i)));
    }).join();
    held.push_back(Parse<SC_NOTIFY>(frame(200)));

    std::set<const void*> objects;
    for (const auto& r : held) {
        if (!r) continue;
        EXPECT_TRUE(objects.insert(r.get()).second);
        EXPECT_EQ(r->message, "notice number " + std::to_string(r->type));
    }
    EXPECT_EQ(objects.size(), 151u);
}

// A frame that fails mid-way hands nothing out; the next one reads whole.
TEST(ReplyReuse, AFailedReadLeavesNoTraceInTheNextReply) {
    auto good = Games({"first game", "second game"});
    Parse<SC_Login>(LoginFrame(good));
    auto cut = LoginFrame(good);
    cut.resize(cut.size() - 3);
    cut[1] = static_cast<uint8_t>(cut.size());
    EXPECT_THROW(Parse<SC_Login>(cut), DedudPexoDLL::OutOfBoundException);
    auto bad = WireWriter().Int(7).Short(1).Int(1).Int(2).Short(2).Raw({0xFF, 0xFE}).Frame(3076);
    EXPECT_THROW(Parse<SC_Login>(bad), DedudPexoDLL::InvalidStringException);

    auto one = Games({"only"});
    auto r = Parse<SC_Login>(LoginFrame(one));
    EXPECT_TRUE(Same(r->gamelist, one));
}

// Kept replies are bounded by the bytes they read: letting go of more than
// the shelf keeps deletes the rest.
TEST(ReplyReuse, TheSharedShelfStaysBounded) {
    using Shelf = DedudPexoDLL::ReplyShelf<SC_BillBoard>;
    WireWriter w;
    w.SByte(0).Short(8);
    for (int i = 0; i < 8; ++i) w.Int(i).Int(1).String(std::string(1000, 'b')).Long(1).Long(2);
    const auto frame = w.Frame(260);
    std::vector<DedudPexoDLL::ReplyPtr<SC_BillBoard>> held;
    std::thread([&] {
        while (held.size() * frame.size() < 3 * Shelf::kKeepBytes) held.push_back(Parse<SC_BillBoard>(frame));
    }).join();
    std::thread([&] { held.clear(); }).join();
    EXPECT_LE(Shelf::SharedBytes(), Shelf::kKeepBytes);
    EXPECT_GT(Shelf::SharedBytes(), Shelf::kKeepBytes / 2);
}

}  // namespace
