/*
 * Turns one incoming frame into a typed game reply and hands it to the matching virtual operation,
 * using a switch generated from SUVEX_GAME_REPLIES.
 */
#include "net/protocol/GameProtocolClient.h"

namespace GameProtocolClient {

void MessageHandler::parseMessage(void* session, DedudPexoDLL::OutStream& buffer) {
    // Discarded, but it must be read to reach the message number.
    buffer.ReadShort();
    int16_t protocol = buffer.ReadShort();
    switch (protocol) {
#define SUVEX_GAME_PARSE_CASE(Reply, operation)                \
    case Reply::PROTOCOL:                                      \
        operation(session, netform::ReadReply<Reply>(buffer)); \
        break;
        SUVEX_GAME_REPLIES(SUVEX_GAME_PARSE_CASE)
#undef SUVEX_GAME_PARSE_CASE
        default:
            break;
    }
}

}  // namespace GameProtocolClient
