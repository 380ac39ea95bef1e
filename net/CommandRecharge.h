#pragma once

#include "net/CommandBase.h"

// The recharge command object (command number 3); nothing queues for it.
class CommandRecharge : public CommandBase {
public:
    CommandRecharge() : CommandBase("CommandRecharge") {
        AddMethod("RtRecharge", [] {});
        AddMethod("RtRechargeFinish", [] {});
    }
    void Init() override {}
    void Recharge() {}
};
