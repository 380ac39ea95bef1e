#pragma once

// Connection phases. NULL is a macro in C++, so the empty phase is NULL_.
struct NetDef {
    enum NetPhase : int { NULL_ = 0, LOGIN = 1, GAME = 2 };
};
