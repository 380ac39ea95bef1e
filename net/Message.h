#pragma once

#include <cstdint>
#include <vector>

#include "net/IWriteMessage.h"

namespace DedudPexoDLL {

// One request ready for framing.
class Message {
public:
    explicit Message(const IWriteMessage& message) : protocol(message.getProtocol()), message(&message) {}

    // The whole frame: length (written last, at index 0), number, fields.
    // Raises the stream failures when the request cannot be framed.
    std::vector<uint8_t> ToBytes() const;

    int16_t protocol;
    const IWriteMessage* message;
};

}  // namespace DedudPexoDLL
