#include "net/CommandMgr.h"

#include "net/CommandDef.h"

void CommandMgr::Init() {
    if (makeLogin) login = makeLogin();
    recharge = std::make_unique<CommandRecharge>();
    if (makeSuvex) suvex = makeSuvex();
    if (makeOrvi) orvi = makeOrvi();
    for (CommandBase* c : {login.get(), static_cast<CommandBase*>(recharge.get()), suvex.get(), orvi.get()})
        if (c) c->Init();
}

void CommandMgr::Analytical(int command, std::string_view name, const ReplyArgs& args, bool staticName) {
    CommandBase* target = nullptr;
    switch (command) {
        case CommandDef::LOGIN:
            target = login.get();
            break;
        case CommandDef::SUVEX:
            target = suvex.get();
            break;
        case CommandDef::RECHARGE:
            target = recharge.get();
            break;
        case CommandDef::ORVI:
            target = orvi.get();
            break;
        default:
            break;
    }
    if (target && target->Admit(name, staticName)) target->Analytical(name, args, staticName);
}
