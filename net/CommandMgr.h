#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "net/CommandBase.h"
#include "net/CommandRecharge.h"
#include "net/ReplyQueue.h"
#include "platform/core/Object.h"

// Routes each reply entry to the command object of its number (1 login,
// 2 Suvex, 3 recharge, 4 Orvi). The login, Suvex and Orvi objects live above
// this layer; the root sets their makers before Init.
class CommandMgr : public plat::Component {
public:
    using Maker = std::function<std::unique_ptr<CommandBase>()>;
    Maker makeLogin;
    Maker makeSuvex;
    Maker makeOrvi;

    // Makes login, recharge, Suvex and Orvi in this order and runs each Init.
    void Init();
    void Run(float time) { (void)time; }
    // Any other number is ignored. staticName: the name lives as long as
    // the process, unchanged (see CommandBase::Analytical). The reply ends
    // the wait of the request it answers first (CommandBase::Admit).
    void Analytical(int command, std::string_view name, const ReplyArgs& args, bool staticName = false);
    // The same for a reply that arrived on the connection (the queue's
    // drain): a stray reply of a method that acts only on awaited requests
    // is logged and dropped.
    void Dispatch(int command, std::string_view name, const ReplyArgs& args, bool staticName = false);

    std::unique_ptr<CommandBase> login;
    std::unique_ptr<CommandRecharge> recharge;
    std::unique_ptr<CommandBase> suvex;
    std::unique_ptr<CommandBase> orvi;

private:
    CommandBase* Target(int command) const;
    void Deliver(int command, std::string_view name, const ReplyArgs& args, bool staticName, bool dropStray);
};
