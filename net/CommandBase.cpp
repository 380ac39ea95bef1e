#include "net/CommandBase.h"

#include <exception>

#include "net/Message.h"
#include "net/NetService.h"
#include "net/StreamException.h"

void CommandBase::SendCmd(const DedudPexoDLL::IWriteMessage& message) {
    std::vector<uint8_t> bytes;
    try {
        bytes = DedudPexoDLL::Message(message).ToBytes();
    } catch (const DedudPexoDLL::InvalidStringException&) {
        NetService::tools::DebugLog("request " + std::to_string(message.getProtocol()) +
                                    " not sent: invalid string length");
        return;
    } catch (const std::exception& e) {
        NetService::tools::DebugLog("request " + std::to_string(message.getProtocol()) + " not sent: " + e.what());
        return;
    }
    auto* service = NetService::LoginService::Existing();
    if (!service) {
        NetService::tools::DebugLog("request " + std::to_string(message.getProtocol()) + " dropped: no connection");
        return;
    }
    service->SendCmd(bytes);
}
