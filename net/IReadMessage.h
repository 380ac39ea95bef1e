#pragma once

#include <string_view>

namespace DedudPexoDLL {

// Base of every parsed reply, so a reply-queue entry can carry any of them.
class IReadMessage {
public:
    virtual ~IReadMessage() = default;
    // The reply's class name ("SC_Login"), for log lines.
    virtual std::string_view ClassName() const = 0;
};

}  // namespace DedudPexoDLL
