// Framing and parsing a 1 MB stream of mixed replies, as the listener does
// (512-byte reads, cut, parse, queue; then the main thread's drain), beside
// a plain copy of the same bytes in the same run. Allocations are counted
// by the operator new below and reported per message.
// The counting operator new below pairs with free(); GCC cannot see that
// the replaced operators match once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "net/ClientSocket.h"
#include "net/CommandMgr.h"
#include "net/OutStream.h"
#include "net/ReplyQueue.h"
#include "net/protocol/NetCallbackLogin.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "tests/support/tcp/WireWriter.h"

namespace {
// Per thread and plain, so counting costs next to nothing; the benchmarks
// run on one thread.
thread_local uint64_t allocations = 0;
thread_local uint64_t allocatedBytes = 0;
}  // namespace

void* operator new(size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

using testsupport::WireWriter;

namespace {

std::vector<uint8_t> Repeat(const std::vector<std::vector<uint8_t>>& kinds) {
    std::vector<uint8_t> out;
    for (size_t i = 0; out.size() < (1u << 20); ++i) {
        const auto& f = kinds[i % kinds.size()];
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

// Login replies as a session brings them: game lists, a selected game,
// session open, notices, bill boards, a register answer.
const std::vector<uint8_t>& LoginStream() {
    static const std::vector<uint8_t> stream = [] {
        std::vector<std::vector<uint8_t>> kinds;
        WireWriter login;
        login.Int(0).Short(3);
        for (int i = 1; i <= 3; ++i) login.Int(i).Int(0).String("遊戲內容說明");
        kinds.push_back(login.Frame(3076));
        kinds.push_back(WireWriter()
                            .Int(0)
                            .Int(2)
                            .String("10.0.0.2")
                            .String("http://res.example/AndroidResGG2p4/")
                            .String("http://pay.example")
                            .Int(22001)
                            .String("http://dl.example/")
                            .String("4b2f0c9d7e")
                            .Int(1)
                            .Frame(258));
        kinds.push_back(WireWriter().SByte(0).String("session-0123456789").Short(4).Int(0x01020304).Int(0).Frame(226));
        kinds.push_back(WireWriter().Int(1).String("系統公告：伺服器維護").Frame(256));
        WireWriter bill;
        bill.SByte(0).Short(2);
        for (int i = 0; i < 2; ++i) bill.Int(i).Int(1).String("活動").Long(1700000000).Long(1800000000);
        kinds.push_back(bill.Frame(260));
        kinds.push_back(WireWriter()
                            .SByte(0)
                            .Short(1)
                            .Int(2)
                            .SByte(1)
                            .Int(1)
                            .Int(2)
                            .String("acc")
                            .String("")
                            .SByte(0)
                            .String("s")
                            .Frame(3080));
        return Repeat(kinds);
    }();
    return stream;
}

// Game replies that carry no string and no list.
const std::vector<uint8_t>& ScalarGameStream() {
    static const std::vector<uint8_t> stream = Repeat({
        WireWriter().Int(0).Int(7).Int(2).Frame(298),
        WireWriter().Int(0).Int(1).Int(2).Frame(398),
        WireWriter().Int(0).Int(1).Int(2).Int(3).Int(4).Frame(275),
        WireWriter().SByte(0).Int(1).Int(12).Frame(290),
        WireWriter().Int(0).Int(2).Long(30).Frame(404),
    });
    return stream;
}

// Queues every game reply for one reply method, as the game's handler does.
class QueueingGameHandler : public QuonGameProtocolClient::MessageHandler {
public:
#define NET_BENCH_QUEUE(Reply, operation)                                                     \
    void operation(void*, DedudPexoDLL::ReplyPtr<QuonGameProtocolClient::Reply> m) override { \
        queue.MethodViewResponse(4, "RtBench", {std::move(m)});                               \
    }
    QUON_GAME_REPLIES(NET_BENCH_QUEUE)
#undef NET_BENCH_QUEUE
    ReplyQueue queue;
};

// A command object whose reply methods do nothing.
class NullCommand : public CommandBase {
public:
    NullCommand() {
        for (const char* name :
             {"RtLogin", "RtReg", "RtQuickLogin", "RtSDKLogin", "RtPhoneLogin", "RtSessionOpen", "RtSelectStroy"})
            AddMethod(name, [] {});
    }
};

// Feeds the stream to the cutter in 512-byte reads; every drainEvery bytes
// (and at the end) runs drain, as the main thread's frame loop would.
template <class Drain>
void Feed(DedudPexoDLL::ClientSocket& socket, const std::vector<uint8_t>& bytes, size_t drainEvery, Drain drain) {
    size_t sinceDrain = 0;
    for (size_t at = 0; at < bytes.size(); at += 512) {
        int n = static_cast<int>(std::min<size_t>(512, bytes.size() - at));
        socket.receiveBufferPool.Write(bytes.data() + at, n);
        socket.GetBytePackage(socket.receiveBufferPool);
        sinceDrain += static_cast<size_t>(n);
        if (sinceDrain >= drainEvery) {
            drain();
            sinceDrain = 0;
        }
    }
    drain();
}
void Feed(DedudPexoDLL::ClientSocket& socket, const std::vector<uint8_t>& bytes) {
    Feed(socket, bytes, bytes.size(), [] {});
}

// Each frame the cutter hands over is parsed by the handler and counted.
template <class Handler>
void ParseInto(DedudPexoDLL::ClientSocket& socket, Handler& handler, uint64_t*& count) {
    socket.ana = [&handler, &count](const uint8_t* frame, size_t size) {
        DedudPexoDLL::OutStream s(frame, size);
        handler.parseMessage(nullptr, s);
        ++*count;
    };
}

// Runs body once per iteration and reports allocations per message: in the
// measured passes, and cold, in this benchmark's first pass of the process
// (kept replies are process-wide, so only the first benchmark of a
// catalogue starts truly cold).
template <class Body>
void Measure(benchmark::State& state, size_t bytes, Body body) {
    static double cold = -1;  // one per benchmark function
    uint64_t messages = 0;
    uint64_t c0 = allocations;
    body(messages);  // warm up
    if (cold < 0) cold = static_cast<double>(allocations - c0) / static_cast<double>(messages ? messages : 1);
    state.counters["cold allocs/msg"] = cold;
    messages = 0;
    uint64_t a0 = allocations, b0 = allocatedBytes;
    for (auto _ : state) body(messages);
    double n = messages ? static_cast<double>(messages) : 1;
    state.counters["allocs/msg"] = static_cast<double>(allocations - a0) / n;
    state.counters["bytes/msg"] = static_cast<double>(allocatedBytes - b0) / n;
    state.counters["msgs"] = n / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_MemcpySameBytes(benchmark::State& state) {
    const auto& bytes = LoginStream();
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

void BM_FrameLoginStream(benchmark::State& state) {
    const auto& bytes = LoginStream();
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    uint64_t* count = nullptr;
    socket.ana = [&](const uint8_t* frame, size_t size) {
        benchmark::DoNotOptimize(frame);
        benchmark::DoNotOptimize(size);
        ++*count;
    };
    Measure(state, bytes.size(), [&](uint64_t& messages) {
        count = &messages;
        Feed(socket, bytes);
    });
}
BENCHMARK(BM_FrameLoginStream)->Unit(benchmark::kMicrosecond);

void BM_FrameAndParseLoginStream(benchmark::State& state) {
    const auto& bytes = LoginStream();
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    NetCallbackLogin handler;
    uint64_t* count = nullptr;
    ParseInto(socket, handler, count);
    Measure(state, bytes.size(), [&](uint64_t& messages) {
        count = &messages;
        Feed(socket, bytes);
        handler.Clear();
    });
}
BENCHMARK(BM_FrameAndParseLoginStream)->Unit(benchmark::kMicrosecond);

void BM_FrameParseAndDrainLoginStream(benchmark::State& state) {
    const auto& bytes = LoginStream();
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    NetCallbackLogin handler;
    CommandMgr commands;
    commands.makeLogin = [] { return std::make_unique<NullCommand>(); };
    commands.Init();
    uint64_t* count = nullptr;
    ParseInto(socket, handler, count);
    Measure(state, bytes.size(), [&](uint64_t& messages) {
        count = &messages;
        Feed(socket, bytes, static_cast<size_t>(state.range(0)), [&] { handler.CheckParamQueue(&commands); });
    });
}
// The argument: bytes received between two drains.
BENCHMARK(BM_FrameParseAndDrainLoginStream)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);

void BM_FrameParseAndDrainScalarGameStream(benchmark::State& state) {
    const auto& bytes = ScalarGameStream();
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    QueueingGameHandler handler;
    CommandMgr commands;
    uint64_t* count = nullptr;
    ParseInto(socket, handler, count);
    Measure(state, bytes.size(), [&](uint64_t& messages) {
        count = &messages;
        Feed(socket, bytes, static_cast<size_t>(state.range(0)), [&] { handler.queue.CheckParamQueue(&commands); });
    });
}
BENCHMARK(BM_FrameParseAndDrainScalarGameStream)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);

// A command whose reply method does a start-up list's worth of work.
class BusyCommand : public CommandBase {
public:
    BusyCommand() {
        AddMethod("RtBench", [] {
            uint64_t h = 1469598103934665603ull;
            for (int i = 0; i < 20000; ++i) h = (h ^ static_cast<uint64_t>(i)) * 1099511628211ull;
            benchmark::DoNotOptimize(h);
        });
    }
};

// 10,000 start-up replies arrive at once; frames drain them as NetMgr does,
// each frame against its reply budget (argument 1) or with none (0). The
// counters: the worst frame, the frames it took, and the worst frame as a
// multiple of one reply's cost (the anchor of the same run).
void BM_FloodWorstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool budgeted = state.range(0) != 0;
    constexpr int kReplies = 10000;
    constexpr double kBudget = 0.008;  // NetMgr's default
    CommandMgr commands;
    commands.makeLogin = [] { return std::make_unique<BusyCommand>(); };
    commands.Init();
    ReplyQueue queue;
    double worst = 0, oneReply = 0;
    size_t frames = 0;
    for (auto _ : state) {
        queue.MethodViewResponse(1, "RtBench", {});
        const auto a = Clock::now();
        queue.CheckParamQueue(&commands);
        oneReply = std::chrono::duration<double>(Clock::now() - a).count();
        for (int i = 0; i < kReplies; ++i) queue.MethodViewResponse(1, "RtBench", {});
        worst = 0;
        frames = 0;
        while (queue.Count() > 0) {
            const auto start = Clock::now();
            const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count() >= kBudget; };
            if (budgeted) {
                ReplyQueue::Budget budget(spent);
                queue.CheckParamQueue(&commands);
            } else {
                queue.CheckParamQueue(&commands);
            }
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
            ++frames;
        }
    }
    state.counters["worst frame ms"] = worst * 1000;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["worst / one reply"] = oneReply > 0 ? worst / oneReply : 0;
}
BENCHMARK(BM_FloodWorstFrame)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
