/*
 * Checks that SyncQueue hands items out in the order they came in, on one thread and between a
 * producer and a consumer.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/net/SyncQueue.h"

namespace {

TEST(SyncQueue, KeepsOrderAndEachOperationStandsAlone) {
    plat::SyncQueue<int> q;
    EXPECT_FALSE(q.Dequeue());
    for (int i = 1; i <= 3; ++i) q.Enqueue(i);
    EXPECT_EQ(q.Snapshot(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.Dequeue(), 1);
    q.Enqueue(4);
    EXPECT_EQ(q.Snapshot(), (std::vector<int>{2, 3, 4}));
    q.Clear();
    EXPECT_EQ(q.Count(), 0u);
}

TEST(SyncQueue, ConcurrentProducerLosesNothing) {
    plat::SyncQueue<int> q;
    constexpr int kCount = 20000;
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) q.Enqueue(i);
    });
    std::vector<int> taken;
    while (static_cast<int>(taken.size()) < kCount) {
        auto snap = q.Snapshot();
        // Only this thread dequeues, so at least the items of the snapshot are still there and
        // each `*q.Dequeue()` has a value.
        for (size_t i = 0; i < snap.size(); ++i) taken.push_back(*q.Dequeue());
    }
    producer.join();
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(taken[i], i);
}

}  // namespace
