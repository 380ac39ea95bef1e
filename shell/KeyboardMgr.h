#pragma once

#include "platform/core/Object.h"

// The back (Escape) key starts the publisher SDK's exit flow.
class KeyboardMgr : public plat::Component {
public:
    void Init() {}
    void Run(float time);
};
