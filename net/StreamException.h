#pragma once

#include <stdexcept>
#include <string>

namespace DedudPexoDLL {

// A read past the end of a frame, or a write past the writer's limit.
class OutOfBoundException : public std::runtime_error {
public:
    OutOfBoundException() : std::runtime_error("Exceeds the size of the buf") {}
};

// A string that may not be written or read; detail says which and why.
class InvalidStringException : public std::runtime_error {
public:
    explicit InvalidStringException(const std::string& detail)
        : std::runtime_error("invalid string length[" + detail + "]") {}
};

}  // namespace DedudPexoDLL
