#pragma once

#include <cstdint>

namespace DedudPexoDLL {

class InStream;

// What every request offers: its fields in wire order and its number.
class IWriteMessage {
public:
    virtual ~IWriteMessage() = default;
    virtual void write(InStream& stream) const = 0;
    virtual int16_t getProtocol() const = 0;
};

}  // namespace DedudPexoDLL
