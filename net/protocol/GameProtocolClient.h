#pragma once

#include <cstdint>

#include "net/protocol/MessageForm.h"

// The Suvex catalogue. The network heartbeat is its one request in use.
namespace GameProtocolClient {

NET_REQUEST(CS_SESSION_HB, 230, (int64_t, time))

}  // namespace GameProtocolClient
