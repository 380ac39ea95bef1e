// Every game reply parser over arbitrary frames. The first byte picks the
// catalogue (even: Orvi, odd: Suvex); the rest is one frame as the
// listener cuts it. Stream failures are the expected outcome of bad input.

#include <cstddef>
#include <cstdint>

#include "net/OutStream.h"
#include "net/StreamException.h"
#include "net/protocol/GameProtocolClient.h"
#include "net/protocol/QuonGameProtocolClient.h"

namespace {

// The constructors have read every field by now; the sink only uses the reply.
template <class Reply>
void Consume(const Reply& reply) {
    volatile size_t sink = reply.ClassName().size();
    (void)sink;
}

class OrviSink : public QuonGameProtocolClient::MessageHandler {
public:
#define FUZZ_ORVI(Reply, operation) \
    void operation(void*, DedudPexoDLL::ReplyPtr<QuonGameProtocolClient::Reply> m) override { Consume(*m); }
    QUON_GAME_REPLIES(FUZZ_ORVI)
#undef FUZZ_ORVI
};

class SuvexSink : public GameProtocolClient::MessageHandler {
public:
#define FUZZ_SUVEX(Reply, operation) \
    void operation(void*, DedudPexoDLL::ReplyPtr<GameProtocolClient::Reply> m) override { Consume(*m); }
    SUVEX_GAME_REPLIES(FUZZ_SUVEX)
#undef FUZZ_SUVEX
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 32768) return 0;
    DedudPexoDLL::OutStream stream(data + 1, size - 1);
    try {
        if (data[0] % 2 == 0) {
            OrviSink().parseMessage(nullptr, stream);
        } else {
            SuvexSink().parseMessage(nullptr, stream);
        }
    } catch (const DedudPexoDLL::OutOfBoundException&) {
    } catch (const DedudPexoDLL::InvalidStringException&) {
    }
    return 0;
}
