/*
 * Turns one request into a frame, holding two bytes for the length until the fields are written.
 */
#include "net/Message.h"

#include "net/InStream.h"

namespace DedudPexoDLL {

std::vector<uint8_t> Message::ToBytes() const {
    InStream stream;
    stream.WriteShort(static_cast<int16_t>(0));
    stream.WriteShort(protocol);
    message->write(stream);
    stream.WriteShort(0, static_cast<int16_t>(stream.GetSize()));
    return stream.GetByteStream();
}

}  // namespace DedudPexoDLL
