#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "net/InStream.h"
#include "net/OutStream.h"
#include "net/StreamException.h"
#include "net/protocol/MessageForm.h"

namespace testbench {

// The server's side of the client's own message declarations: a reply is
// framed from the same field list the client reads, and a request is read
// from the same field list the client writes.
template <class M>
std::vector<uint8_t> EncodeFrame(const M& message) {
    DedudPexoDLL::InStream stream;
    stream.WriteShort(static_cast<int16_t>(0));
    stream.WriteShort(M::PROTOCOL);
    netform::WriteFields(stream, message);
    stream.WriteShort(0, static_cast<int16_t>(stream.GetSize()));
    return stream.GetByteStream();
}

// Reads the fields of a received frame (length and number included) into
// out; false when the frame is too short for them or holds a bad string.
template <class M>
bool DecodeFrame(const std::vector<uint8_t>& frame, M& out) {
    try {
        DedudPexoDLL::OutStream stream(frame);
        stream.ReadShort();
        stream.ReadShort();
        netform::ReadFields(stream, out);
        return true;
    } catch (const DedudPexoDLL::OutOfBoundException&) {
        return false;
    } catch (const DedudPexoDLL::InvalidStringException&) {
        return false;
    }
}

}  // namespace testbench
