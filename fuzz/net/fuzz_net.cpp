// Feeds arbitrary server bytes through the listener's frame cutter in
// chunks of varying size, parses every cut frame with the login catalogue,
// and reads each frame as every login reply. The bytes are also read as
// texts, whose verdict must match the UTF-8 library's.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "net/ClientSocket.h"
#include "net/OutStream.h"
#include "net/StreamException.h"
#include "net/protocol/LoginProtocolClient.h"
#include "net/protocol/NetCallbackLogin.h"
#include "platform/core/Log.h"

namespace {

template <class Reply>
void TryRead(const std::vector<uint8_t>& frame) {
    try {
        DedudPexoDLL::OutStream s(frame);
        s.ReadShort();
        s.ReadShort();
        Reply r(s);
        (void)r;
    } catch (const std::exception&) {
    }
}

void ReadAsEveryReply(const std::vector<uint8_t>& frame) {
    using namespace LoginProtocolClient;
    TryRead<SC_SESSION_OPEN>(frame);
    TryRead<SC_SESSION_CLOSE>(frame);
    TryRead<SESSION_HB>(frame);
    TryRead<SC_NOTIFY>(frame);
    TryRead<SC_SelectGame>(frame);
    TryRead<SC_BillBoard>(frame);
    TryRead<SC_CheckProtocol>(frame);
    TryRead<SC_Login>(frame);
    TryRead<SC_QuickLogin>(frame);
    TryRead<SC_Register>(frame);
    TryRead<SC_SDKLogin>(frame);
    TryRead<SC_MobilePhoneLogin>(frame);
}

// Cuts the bytes into texts (each byte below 0x20 ends one), reads them as
// the fields of one message, and traps when the stream accepts or refuses
// them otherwise than the library does, text by text.
void CompareTexts(const uint8_t* data, size_t size) {
    std::vector<std::string> texts(1);
    for (size_t i = 0; i < size && i < 4 * DedudPexoDLL::BaseStream::MAX_STRING_SIZE; ++i) {
        if (data[i] < 0x20 && !texts.back().empty()) {
            texts.emplace_back();
        } else {
            texts.back() += static_cast<char>(data[i]);
        }
    }
    bool valid = true;
    std::vector<uint8_t> frame;
    for (const auto& t : texts) {
        if (t.size() > static_cast<size_t>(DedudPexoDLL::BaseStream::MAX_STRING_SIZE)) continue;
        valid = valid && simdjson::validate_utf8(t.data(), t.size());
        frame.push_back(static_cast<uint8_t>(t.size() >> 8));
        frame.push_back(static_cast<uint8_t>(t.size()));
        frame.insert(frame.end(), t.begin(), t.end());
    }
    DedudPexoDLL::OutStream s(frame.data(), frame.size());
    bool read = true;
    std::string out;
    try {
        while (s.getRemain() > 0) s.ReadText(out);
        s.CheckTexts();
    } catch (const DedudPexoDLL::InvalidStringException&) {
        read = false;
    }
    if (read != valid) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CompareTexts(data, size);
    plat::LogCapture quiet;  // parse failures are logged; keep them off stderr
    static DedudPexoDLL::ClientSocket socket("127.0.0.1", 1, plat::AddressFamily::IPv4);
    static NetCallbackLogin handler;
    socket.receiveBufferPool = DedudPexoDLL::__Buffer();
    socket.ana = [](const uint8_t* bytes, size_t size) {
        std::vector<uint8_t> frame(bytes, bytes + size);
        ReadAsEveryReply(frame);
        DedudPexoDLL::OutStream s(bytes, size);
        handler.parseMessage(nullptr, s);  // failures reach the cutter, which logs and goes on
    };
    // The first byte picks the read sizes, as a socket would deliver them.
    size_t chunk = 1 + data[0] % 97;
    for (size_t at = 1; at < size; at += chunk) {
        size_t n = at + chunk <= size ? chunk : size - at;
        socket.receiveBufferPool.Write(data + at, static_cast<int>(n));
        if (!socket.GetBytePackage(socket.receiveBufferPool)) break;  // broken length ends the connection
        if (socket.receiveBufferPool.GetLength() > 2 * DedudPexoDLL::ClientSocket::kMaxFrame) __builtin_trap();
    }
    handler.Clear();
    return 0;
}
