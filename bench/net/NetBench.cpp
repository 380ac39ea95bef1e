// Framing and parsing a 1 MB stream of mixed login replies, as the listener
// does (512-byte reads, cut, parse, queue), beside a plain copy of the bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "net/ClientSocket.h"
#include "net/OutStream.h"
#include "net/protocol/NetCallbackLogin.h"
#include "tests/support/tcp/WireWriter.h"

using testsupport::WireWriter;

namespace {

const std::vector<uint8_t>& Stream() {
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
        std::vector<uint8_t> out;
        for (size_t i = 0; out.size() < (1u << 20); ++i) {
            const auto& f = kinds[i % kinds.size()];
            out.insert(out.end(), f.begin(), f.end());
        }
        return out;
    }();
    return stream;
}

void BM_FrameAndParseLoginStream(benchmark::State& state) {
    const auto& bytes = Stream();
    DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    NetCallbackLogin handler;
    size_t replies = 0;
    socket.ana = [&](std::vector<uint8_t> frame) {
        DedudPexoDLL::OutStream s(std::move(frame));
        handler.parseMessage(nullptr, s);
        ++replies;
    };
    for (auto _ : state) {
        for (size_t at = 0; at < bytes.size(); at += 512) {
            int n = static_cast<int>(std::min<size_t>(512, bytes.size() - at));
            socket.receiveBufferPool.Write(bytes.data() + at, n);
            socket.GetBytePackage(socket.receiveBufferPool);
        }
        handler.Clear();
    }
    benchmark::DoNotOptimize(replies);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FrameAndParseLoginStream)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
    const auto& bytes = Stream();
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
