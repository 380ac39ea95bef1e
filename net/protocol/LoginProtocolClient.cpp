#include "net/protocol/LoginProtocolClient.h"

namespace LoginProtocolClient {

void MessageHandler::parseMessage(void* session, DedudPexoDLL::OutStream& buffer) {
    buffer.ReadShort();
    int16_t protocol = buffer.ReadShort();
    switch (protocol) {
        case SC_SESSION_OPEN::PROTOCOL:
            onSC_SESSION_OPEN(session, DedudPexoDLL::MakeReply<SC_SESSION_OPEN>(buffer));
            break;
        case SC_SESSION_CLOSE::PROTOCOL:
            onSC_SESSION_CLOSE(session, DedudPexoDLL::MakeReply<SC_SESSION_CLOSE>(buffer));
            break;
        case SESSION_HB::PROTOCOL:
            onSessionHB(session, DedudPexoDLL::MakeReply<SESSION_HB>(buffer));
            break;
        case SC_NOTIFY::PROTOCOL:
            onSC_NOTIFY(session, DedudPexoDLL::MakeReply<SC_NOTIFY>(buffer));
            break;
        case SC_SelectGame::PROTOCOL:
            onSC_SelectGame(session, DedudPexoDLL::MakeReply<SC_SelectGame>(buffer));
            break;
        case SC_BillBoard::PROTOCOL:
            onSC_BillBoard(session, DedudPexoDLL::MakeReply<SC_BillBoard>(buffer));
            break;
        case SC_CheckProtocol::PROTOCOL:
            onSC_CheckProtocol(session, DedudPexoDLL::MakeReply<SC_CheckProtocol>(buffer));
            break;
        case SC_Login::PROTOCOL:
            onSC_Login(session, DedudPexoDLL::MakeReply<SC_Login>(buffer));
            break;
        case SC_QuickLogin::PROTOCOL:
            onSC_QuickLogin(session, DedudPexoDLL::MakeReply<SC_QuickLogin>(buffer));
            break;
        case SC_Register::PROTOCOL:
            onSC_Register(session, DedudPexoDLL::MakeReply<SC_Register>(buffer));
            break;
        case SC_SDKLogin::PROTOCOL:
            onSC_SDKLogin(session, DedudPexoDLL::MakeReply<SC_SDKLogin>(buffer));
            break;
        case SC_MobilePhoneLogin::PROTOCOL:
            onSC_MobilePhoneLogin(session, DedudPexoDLL::MakeReply<SC_MobilePhoneLogin>(buffer));
            break;
        default:
            break;
    }
}

}  // namespace LoginProtocolClient
