/*
 * Reads the number of a login frame and forwards the typed reply to its operation. The switch is
 * written by hand, so a new reply needs a case here as well as a declaration and an operation in
 * the header.
 */
#include "net/protocol/LoginProtocolClient.h"

namespace LoginProtocolClient {

void MessageHandler::parseMessage(void* session, DedudPexoDLL::OutStream& buffer) {
    // Its value is not used, but skipping the read would make the next line take the wrong short
    // as the message number.
    buffer.ReadShort();
    int16_t protocol = buffer.ReadShort();
    switch (protocol) {
        // As in the other cases, the reply is fully read before the operation runs, so a read that
        // throws never reaches the handler.
        case SC_SESSION_OPEN::PROTOCOL:
            onSC_SESSION_OPEN(session, netform::ReadReply<SC_SESSION_OPEN>(buffer));
            break;
        case SC_SESSION_CLOSE::PROTOCOL:
            onSC_SESSION_CLOSE(session, netform::ReadReply<SC_SESSION_CLOSE>(buffer));
            break;
        case SESSION_HB::PROTOCOL:
            onSessionHB(session, netform::ReadReply<SESSION_HB>(buffer));
            break;
        case SC_NOTIFY::PROTOCOL:
            onSC_NOTIFY(session, netform::ReadReply<SC_NOTIFY>(buffer));
            break;
        case SC_SelectGame::PROTOCOL:
            onSC_SelectGame(session, netform::ReadReply<SC_SelectGame>(buffer));
            break;
        case SC_BillBoard::PROTOCOL:
            onSC_BillBoard(session, netform::ReadReply<SC_BillBoard>(buffer));
            break;
        case SC_CheckProtocol::PROTOCOL:
            onSC_CheckProtocol(session, netform::ReadReply<SC_CheckProtocol>(buffer));
            break;
        case SC_Login::PROTOCOL:
            onSC_Login(session, netform::ReadReply<SC_Login>(buffer));
            break;
        case SC_QuickLogin::PROTOCOL:
            onSC_QuickLogin(session, netform::ReadReply<SC_QuickLogin>(buffer));
            break;
        case SC_Register::PROTOCOL:
            onSC_Register(session, netform::ReadReply<SC_Register>(buffer));
            break;
        case SC_SDKLogin::PROTOCOL:
            onSC_SDKLogin(session, netform::ReadReply<SC_SDKLogin>(buffer));
            break;
        case SC_MobilePhoneLogin::PROTOCOL:
            onSC_MobilePhoneLogin(session, netform::ReadReply<SC_MobilePhoneLogin>(buffer));
            break;
        // An unmatched number, 257 for instance, calls no operation and raises no error.
        default:
            break;
    }
}

}  // namespace LoginProtocolClient
