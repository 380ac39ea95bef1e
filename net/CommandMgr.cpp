/*
 * Looks up the command object for a number and passes it a reply once that object admits it.
 * Analytical and Dispatch share Deliver and differ only in the dropStray flag. A number whose
 * object was not made is ignored just like an unknown one.
 */
#include "net/CommandMgr.h"

#include "net/CommandDef.h"

void CommandMgr::Init() {
    if (makeLogin) login = makeLogin();
    recharge = std::make_unique<CommandRecharge>();
    if (makeSuvex) suvex = makeSuvex();
    if (makeOrvi) orvi = makeOrvi();
    // The cast gives the braced list a single element type; CommandRecharge* beside CommandBase*
    // would not compile here.
    for (CommandBase* c : {login.get(), static_cast<CommandBase*>(recharge.get()), suvex.get(), orvi.get()})
        if (c) c->Init();
}

CommandBase* CommandMgr::Target(int command) const {
    switch (command) {
        case CommandDef::LOGIN:
            return login.get();
        case CommandDef::SUVEX:
            return suvex.get();
        case CommandDef::RECHARGE:
            return recharge.get();
        case CommandDef::ORVI:
            return orvi.get();
        default:
            return nullptr;
    }
}

void CommandMgr::Deliver(int command, std::string_view name, const ReplyArgs& args, bool staticName, bool dropStray) {
    CommandBase* target = Target(command);
    if (target && target->Admit(name, staticName, dropStray)) target->Analytical(name, args, staticName);
}

void CommandMgr::Analytical(int command, std::string_view name, const ReplyArgs& args, bool staticName) {
    Deliver(command, name, args, staticName, false);
}

void CommandMgr::Dispatch(int command, std::string_view name, const ReplyArgs& args, bool staticName) {
    Deliver(command, name, args, staticName, true);
}
