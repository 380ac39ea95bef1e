/*
 * Takes a received frame, finds its reply by protocol number, reads that reply and hands it to the
 * matching handler operation, with the switch cases generated from the catalogue's reply list.
 */
#include "net/protocol/QuonGameProtocolClient.h"

namespace QuonGameProtocolClient {

void MessageHandler::parseMessage(void* session, DedudPexoDLL::OutStream& buffer) {
    // The first short of the frame is read only to step over it. Without this read the protocol
    // number would be taken from the wrong place.
    buffer.ReadShort();
    int16_t protocol = buffer.ReadShort();
    switch (protocol) {
// The reply is read while the operation's argument is being built, so a stream failure leaves the
// switch before the operation is entered. For example, number 3076 matches SC_Login::PROTOCOL,
// reads an SC_Login and calls onSC_Login. Two listed replies with the same number would not
// compile, since a switch cannot hold duplicate cases.
#define QUON_GAME_PARSE_CASE(Reply, operation)                 \
    case Reply::PROTOCOL:                                      \
        operation(session, netform::ReadReply<Reply>(buffer)); \
        break;
        // The list macro is defined at global scope with unqualified reply names. They resolve
        // here because the expansion stands inside the catalogue's namespace.
        QUON_GAME_REPLIES(QUON_GAME_PARSE_CASE)
#undef QUON_GAME_PARSE_CASE
        default:
            break;
    }
}

}  // namespace QuonGameProtocolClient
