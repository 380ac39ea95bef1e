#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "net/ReplyPtr.h"
#include "tests/net/NetTestKit.h"

using nettest::EchoReply;

namespace {

using Replies = std::vector<DedudPexoDLL::ReplyPtr<EchoReply>>;

Replies Make(int count, int first) {
    Replies out;
    for (int i = 0; i < count; ++i) {
        auto r = DedudPexoDLL::MakeReply<EchoReply>();
        r->value = first + i;
        out.push_back(std::move(r));
    }
    return out;
}

Replies MakeOnAThread(int count, int first) {
    Replies out;
    std::thread([&] { out = Make(count, first); }).join();
    return out;
}

// Replies are made on the listener thread and freed on the main thread;
// the listener thread ends with every connection.
TEST(ReplyPool, BlocksMovingBetweenThreadsAreNeverHandedOutTwice) {
    Replies first = MakeOnAThread(700, 0);
    first.clear();  // freed here, on another thread than the one that took them
    Replies second = MakeOnAThread(700, 1000);
    Replies third = Make(700, 2000);
    Replies fourth = MakeOnAThread(700, 3000);

    std::set<const void*> blocks;
    int expected = 1000;
    for (const Replies* rs : {&second, &third, &fourth}) {
        for (size_t i = 0; i < rs->size(); ++i) {
            EXPECT_TRUE(blocks.insert((*rs)[i].get()).second);
            EXPECT_EQ((*rs)[i]->value, expected + static_cast<int>(i));
        }
        expected += 1000;
    }
}

}  // namespace
