/*
 * Checks the path of a reply from MethodViewResponse, which queues it under a command number and
 * method name, to CheckParamQueue, which runs that method on the command object. The Drain tests
 * cover a single queue: order, failures, budgets and changes made by a reply method while the
 * drain runs. The ReplyBatch tests cover entries that a thread holds back until its batch closes,
 * and the last test covers the choice of queue by phase. Most results are read from
 * TestCommand::values, which lists the replies in the order they ran.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "net/ClientSocket.h"
#include "net/CommandMgr.h"
#include "net/NetCallBack.h"
#include "net/NetDef.h"
#include "platform/core/Log.h"
#include "tests/net/NetTestKit.h"

using nettest::EchoReply;
using nettest::TestCommand;
using nettest::TestReceiver;

namespace {

// Builds the argument list for one RtEcho entry; the reply is moved in, so the list is its owner.
ReplyArgs Echo(int v) {
    auto r = DedudPexoDLL::MakeReply<EchoReply>();
    r->value = v;
    return {std::move(r)};
}

struct Drain : testing::Test {
    CommandMgr mgr;
    // Borrowed from mgr.login and valid only until the next mgr.Init(), which replaces the object.
    TestCommand* cmd = nullptr;
    ReplyQueue queue;
    void SetUp() override {
        mgr.makeLogin = [] { return std::make_unique<TestCommand>(); };
        mgr.Init();
        cmd = static_cast<TestCommand*>(mgr.login.get());
    }
};

TEST_F(Drain, HandlesEntriesInArrivalOrder) {
    for (int v : {1, 2, 3}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(Drain, EntryQueuedDuringADrainWaitsForTheNextOneAndRunsOnce) {
    queue.MethodViewResponse(1, "RtEcho", Echo(1));
    cmd->onEcho = [&](const EchoReply& r) {
        if (r.value == 1) queue.MethodViewResponse(1, "RtEcho", Echo(2));
    };
    queue.CheckParamQueue(&mgr);
    // Reply 2 was queued while reply 1 ran, so it lies outside this drain and is still counted
    // below.
    EXPECT_EQ(cmd->values, (std::vector<int>{1}));
    EXPECT_EQ(queue.Count(), 1u);
    queue.CheckParamQueue(&mgr);
    // The extra drain finds nothing; a second 2 in values would mean the entry had not been
    // removed.
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2}));
}

TEST_F(Drain, UnknownTargetsAreRemovedAndIgnored) {
    plat::LogCapture log;
    queue.MethodViewResponse(9, "RtEcho", Echo(1));  // no command 9
    queue.MethodViewResponse(1, "RtNope", Echo(2));  // no such method
    queue.MethodViewResponse(1, "RtEcho", {});       // no argument
    queue.MethodViewResponse(3, "RtRecharge", {});   // the empty recharge command
    queue.MethodViewResponse(1, "RtEcho", Echo(5));
    // A target that cannot be called costs only its own entry: the drain goes on past all four and
    // still reaches 5.
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{5}));
    EXPECT_EQ(queue.Count(), 0u);

    queue.MethodViewResponse(1, "RtEcho", Echo(6));
    queue.CheckParamQueue(nullptr);  // no command manager: removed unhandled
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(Drain, AFailingReplyMethodIsDroppedAndEndsThisDrain) {
    plat::LogCapture log;
    for (int v : {1, 2, 3}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    cmd->onEcho = [](const EchoReply& r) {
        if (r.value == 2) throw std::runtime_error("boom");
    };
    queue.CheckParamQueue(&mgr);
    // Reply 1 ran, 2 threw and was dropped, and 3 is left. The exception stays inside
    // CheckParamQueue, which logs it.
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_TRUE(log.Contains("log:reply method RtEcho failed: boom"));
    queue.CheckParamQueue(&mgr);
    // The failed 2 is listed because RtEcho records the value before it calls the hook; it appears
    // once, so it was not tried again.
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2, 3}));
}

TEST_F(Drain, ANestedDrainFromAReplyMethodDoesNothing) {
    for (int v : {1, 2}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    // Called while the outer drain is still inside a reply method; each value must still be
    // recorded just once.
    cmd->onEcho = [&](const EchoReply&) { queue.CheckParamQueue(&mgr); };
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2}));
}

TEST_F(Drain, TheRestOfAFailedDrainStaysAheadOfEntriesQueuedMeanwhile) {
    plat::LogCapture log;
    for (int v : {1, 2, 3}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    cmd->onEcho = [&](const EchoReply& r) {
        if (r.value != 1) return;
        queue.MethodViewResponse(1, "RtEcho", Echo(9));
        throw std::runtime_error("boom");
    };
    queue.CheckParamQueue(&mgr);
    // Reply 1 is dropped, which leaves 2 and 3 from the failed drain plus the new 9.
    EXPECT_EQ(queue.Count(), 3u);
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2, 3, 9}));
}

TEST_F(Drain, ASpentBudgetLeavesTheRestForTheNextDrainInOrder) {
    for (int v = 1; v <= 7; ++v) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    // A clock that moves one step per reply run; three steps a frame.
    int ran = 0;
    cmd->onEcho = [&](const EchoReply& r) {
        ++ran;
        if (r.value == 2) queue.MethodViewResponse(1, "RtEcho", Echo(100));  // comes meanwhile
    };
    std::vector<size_t> left;
    for (int frame = 0; frame < 4; ++frame) {
        const int start = ran;
        // The budget is not passed to the drain: it applies to drains made while the object lives.
        // Measuring from start gives each frame three fresh steps.
        ReplyQueue::Budget budget([&] { return ran - start >= 3; });
        queue.CheckParamQueue(&mgr);
        // Stopped tells a drain cut short by the budget from one that ran out of entries.
        EXPECT_EQ(budget.Stopped(), queue.Count() > 0) << frame;
        left.push_back(queue.Count());
    }
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 100}));
    // Frame 0 runs 1 to 3 and gains 100, leaving 7 - 3 + 1 = 5. Frame 1 runs 4 to 6 and leaves 7
    // and 100. Frame 2 runs both, and frame 3 finds nothing.
    EXPECT_EQ(left, (std::vector<size_t>{5, 2, 0, 0}));

    // A budget spent before the drain still lets one reply through.
    queue.MethodViewResponse(1, "RtEcho", Echo(8));
    queue.MethodViewResponse(1, "RtEcho", Echo(9));
    ReplyQueue::Budget spent([] { return true; });
    queue.CheckParamQueue(&mgr);
    // Letting one reply through each time means the queue still moves forward when a frame has no
    // time left.
    EXPECT_EQ(cmd->values.back(), 8);
    EXPECT_EQ(queue.Count(), 1u);
}

TEST_F(Drain, AReplyMethodThatClearsTheQueueEndsTheDrain) {
    for (int v : {1, 2, 3}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
    // A value no correct run yields, so the check below also fails if the hook never ran.
    size_t countAfterClear = 99;
    cmd->onEcho = [&](const EchoReply& r) {
        if (r.value != 1) return;
        queue.Clear();
        countAfterClear = queue.Count();
        queue.MethodViewResponse(1, "RtEcho", Echo(4));  // after the clear: kept
    };
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(countAfterClear, 0u);
    queue.CheckParamQueue(&mgr);
    // Replies 2 and 3 were part of the running drain, yet the clear removed them too; 4 came after
    // it and survives.
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 4}));
}

// A command whose reply method has a name too long to sit in the entry.
class LongNameCommand : public CommandBase {
public:
    static constexpr const char* kName = "RtAReplyMethodWhoseNameIsLongerThanFortyBytes";
    LongNameCommand() {
        // The handler takes no argument, so entries for it carry an empty list.
        AddMethod(kName, [this] { ++calls; });
    }
    int calls = 0;
};

TEST_F(Drain, RecreatedCommandObjectsGetTheRepliesQueuedAfterwards) {
    queue.MethodViewResponse(1, "RtEcho", Echo(1));
    // Running one reply first means the method has already been found on the old object; nothing
    // remembered from that may be used once Init has replaced it.
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(cmd->values, (std::vector<int>{1}));
    mgr.Init();  // the old command object is gone
    auto* fresh = static_cast<TestCommand*>(mgr.login.get());
    queue.MethodViewResponse(1, "RtEcho", Echo(2));
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(fresh->values, (std::vector<int>{2}));
}

TEST_F(Drain, ANameThatIsNotStaticIsCopiedByItsEntry) {
    {
        std::string name = "RtEcho";
        queue.MethodViewResponse(1, name, Echo(1));
        name = "RtNope";
        queue.MethodViewResponse(1, std::string_view(name), Echo(2));
        // Entries that only pointed into this string would now see other characters, or storage no
        // longer in use.
        name = "RtEchoAndSomeMoreSoThatTheStorageIsReplaced";
    }
    // Static is for names that outlive their entry, as this constant does; the two calls above
    // pass a string that changes.
    queue.MethodViewResponse(1, MethodName::Static(LongNameCommand::kName), Echo(3));  // no such method here
    std::thread listener([&] {
        ReplyQueue::Batch batch;
        // Declared after the batch and so destroyed before it: the held entries are handed over
        // when the name is already gone.
        std::string name = "RtEcho";
        for (int v : {4, 5}) queue.MethodViewResponse(1, name, Echo(v));
    });
    listener.join();
    EXPECT_EQ(queue.Count(), 5u);
    queue.CheckParamQueue(&mgr);
    // Reply 2 was queued as RtNope and 3 under a name this command lacks, so both are removed
    // without running.
    EXPECT_EQ(cmd->values, (std::vector<int>{1, 4, 5}));
}

TEST(ReplyBatch, EntriesHeldOnAThreadArriveTogetherInOrderWhenItCloses) {
    CommandMgr mgr;
    mgr.makeLogin = [] { return std::make_unique<TestCommand>(); };
    mgr.makeOrvi = [] { return std::make_unique<LongNameCommand>(); };
    mgr.Init();
    ReplyQueue queue;
    queue.MethodViewResponse(1, "RtEcho", Echo(1));  // queued before the batch

    std::mutex m;
    std::condition_variable cv;
    // Handshake between the threads: 1 means the entries are held, 2 that the main thread has
    // counted them, 3 that the outer batch has closed.
    int step = 0;
    auto waitFor = [&](int s) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return step >= s; });
    };
    auto advance = [&](int s) {
        std::lock_guard lock(m);
        step = s;
        cv.notify_all();
    };
    std::thread listener([&] {
        {
            ReplyQueue::Batch batch;
            for (int v : {2, 3}) queue.MethodViewResponse(1, "RtEcho", Echo(v));
            {
                ReplyQueue::Batch inner;  // a nested batch hands nothing over
                queue.MethodViewResponse(4, LongNameCommand::kName, {});
            }
            advance(1);
            waitFor(2);
        }
        advance(3);
    });
    waitFor(1);
    EXPECT_EQ(queue.Count(), 1u) << "held entries are not queued yet";
    advance(2);
    waitFor(3);
    listener.join();
    // One entry from before the batch, two from the outer batch and one from the inner.
    EXPECT_EQ(queue.Count(), 4u);
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(static_cast<TestCommand&>(*mgr.login).values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(static_cast<LongNameCommand&>(*mgr.orvi).calls, 1);
}

TEST(ReplyBatch, AClearDropsTheEntriesHeldBeforeItOnly) {
    CommandMgr mgr;
    mgr.makeLogin = [] { return std::make_unique<TestCommand>(); };
    mgr.Init();
    ReplyQueue queue;
    {
        ReplyQueue::Batch batch;
        queue.MethodViewResponse(1, "RtEcho", Echo(1));
        queue.Clear();  // as the main thread does on a socket failure
        queue.MethodViewResponse(1, "RtEcho", Echo(2));
    }
    queue.CheckParamQueue(&mgr);
    // The clear also reaches entries still held in the open batch, so closing it hands over 2 but
    // not 1.
    EXPECT_EQ(static_cast<TestCommand&>(*mgr.login).values, (std::vector<int>{2}));
    {
        ReplyQueue::Batch batch;
        queue.MethodViewResponse(1, "RtEcho", Echo(3));
        queue.Clear();  // nothing held after it
    }
    EXPECT_EQ(queue.Count(), 0u);
}

// Two listener-like threads close many batches while the main thread
// drains: each batch arrives whole, every entry once, each thread's in order.
TEST(ReplyBatch, ManyBatchesInFlightArriveWholeOnceAndInOrder) {
    CommandMgr mgr;
    mgr.makeLogin = [] { return std::make_unique<TestCommand>(); };
    mgr.Init();
    ReplyQueue queue;
    constexpr int kBatches = 300, kPerBatch = 5;
    std::atomic<int> running{2};
    auto listener = [&](int thread) {
        for (int b = 0; b < kBatches; ++b) {
            ReplyQueue::Batch batch;
            // Each value encodes its origin: thread 1, batch 12, entry 3 gives 100123. The part
            // below the thread stays under 3000, so dividing by 100000 gives back the thread.
            for (int k = 0; k < kPerBatch; ++k)
                queue.MethodViewResponse(1, "RtEcho", Echo(thread * 100000 + b * 10 + k));
        }
        // Reached after the thread's last batch has closed, so at zero nothing is held any more.
        running.fetch_sub(1);
    };
    std::thread a(listener, 0), b(listener, 1);
    while (running.load() > 0) queue.CheckParamQueue(&mgr);
    a.join();
    b.join();
    // Picks up batches that closed after the loop's last drain had begun.
    queue.CheckParamQueue(&mgr);
    EXPECT_EQ(queue.Count(), 0u);

    const auto& values = static_cast<TestCommand&>(*mgr.login).values;
    // An assertion, since the loop below reads whole groups of five and would run past the end of
    // a short list.
    ASSERT_EQ(values.size(), size_t{2 * kBatches * kPerBatch});
    int last[2] = {-1, -1};
    // Batches may alternate between threads but not mix, so each group of five must be consecutive
    // values from one batch.
    for (size_t i = 0; i < values.size(); i += kPerBatch) {
        int thread = values[i] / 100000;
        for (int k = 0; k < kPerBatch; ++k) EXPECT_EQ(values[i + static_cast<size_t>(k)], values[i] + k) << i;
        EXPECT_GT(values[i], last[thread]);
        last[thread] = values[i];
    }
}

TEST(ReplyBatch, TheFramesOfOneReadAreQueuedWhenTheCutEnds) {
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    TestReceiver receiver;
    std::vector<size_t> seen;
    socket.ana = [&](const uint8_t* frame, size_t size) {
        DedudPexoDLL::OutStream s(frame, size);
        receiver.ParseMessage(nullptr, s);
        seen.push_back(receiver.queue.Count());
    };
    std::vector<uint8_t> bytes;
    for (int v : {1, 2, 3}) {
        // Length 8, counting the length field itself, then protocol 0x01F4, which is 500 or kEcho,
        // then the value as a four-byte integer, high byte first.
        auto f = std::vector<uint8_t>{0, 8, 0x01, 0xF4, 0, 0, 0, static_cast<uint8_t>(v)};
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    // The bytes go straight into the receive pool, so the frames can be cut without a connection.
    socket.receiveBufferPool.Write(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(socket.GetBytePackage(socket.receiveBufferPool));
    // ana queues a reply for each frame but still counts none: the entries are held until
    // GetBytePackage has cut all three.
    EXPECT_EQ(seen, (std::vector<size_t>{0, 0, 0}));
    EXPECT_EQ(receiver.queue.Count(), 3u);
}

TEST(ReplyDispatch, PhaseChoosesTheQueue) {
    CommandMgr mgr;
    mgr.makeLogin = [] { return std::make_unique<TestCommand>(); };
    mgr.makeOrvi = [] { return std::make_unique<TestCommand>(); };
    mgr.Init();
    NetCallBack cb;
    cb.makeLogin = [] { return std::make_unique<TestReceiver>(); };
    cb.makeSuvex = [] { return std::make_unique<TestReceiver>(); };
    cb.makeOrvi = [] { return std::make_unique<TestReceiver>(); };
    cb.Init();
    auto& login = static_cast<TestReceiver&>(*cb.login);
    auto& orvi = static_cast<TestReceiver&>(*cb.orvi);
    login.queue.MethodViewResponse(1, "RtEcho", Echo(1));
    orvi.queue.MethodViewResponse(4, "RtEcho", Echo(4));

    cb.CheckParamQueue(NetDef::NULL_, &mgr);
    // SelectGame has not been called, so the GAME phase means the orvi receiver.
    cb.CheckParamQueue(NetDef::GAME, &mgr);
    // A login reply not drained before the phase became GAME stays queued.
    EXPECT_EQ(login.queue.Count(), 1u);
    EXPECT_EQ(static_cast<TestCommand&>(*mgr.orvi).values, (std::vector<int>{4}));
    cb.CheckParamQueue(NetDef::LOGIN, &mgr);
    EXPECT_EQ(static_cast<TestCommand&>(*mgr.login).values, (std::vector<int>{1}));

    login.queue.MethodViewResponse(1, "RtEcho", Echo(2));
    static_cast<TestReceiver&>(*cb.suvex).queue.MethodViewResponse(2, "RtEcho", Echo(2));
    cb.Clear();
    // Clear empties queues whatever the phase or selected game, including that of suvex, which was
    // never drained here.
    EXPECT_EQ(login.queue.Count() + static_cast<TestReceiver&>(*cb.suvex).queue.Count(), 0u);

    auto frame = std::vector<uint8_t>{0, 8, 0x01, 0xF4, 0, 0, 0, 9};
    DedudPexoDLL::OutStream nothing(frame);
    cb.ParseMessage(NetDef::NULL_, nullptr, nothing);
    EXPECT_EQ(nothing.getRemain(), 8) << "phase NULL reads nothing";
}

}  // namespace
