#pragma once

#include <string>

namespace DedudPexoDLL {

// An error listener slot of the socket. Nothing implements it: every error
// goes to the socket-error latch instead.
class INetWorkSocketException {
public:
    virtual ~INetWorkSocketException() = default;
    virtual void OnNetWorkUnknowException(const std::string& text) = 0;
    virtual void OnConnectServiceException(const std::string& text) = 0;
    virtual void OnSendDataException(const std::string& text) = 0;
    virtual void OnReceviedDataException(const std::string& text) = 0;
    virtual void OnIPParseException(const std::string& text) = 0;
};

}  // namespace DedudPexoDLL
