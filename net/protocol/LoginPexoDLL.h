/*
 * Declares the records nested in the login replies, whose field order and types fix how they are
 * read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/protocol/MessageForm.h"

// Records of the login catalogue, always read inline.
namespace LoginPexoDLL {

// Element of the gamelist in the four login replies 3076, 3078, 3082 and 3084.
NET_RECORD(GameInfo, (int32_t, gameid), (int32_t, type), (std::string, content))

NET_RECORD(LoginInfo, (int32_t, accountId), (int32_t, playerId), (std::string, account), (std::string, chargeList),
           (int8_t, firstChangeType), (std::string, sign))

NET_RECORD(BillBoard, (int32_t, billid), (int32_t, type), (std::string, content), (int64_t, starttime),
           (int64_t, endtime))

}  // namespace LoginPexoDLL
