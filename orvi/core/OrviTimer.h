#pragma once

#include <memory>

#include "orvi/core/OrviTimerWeiXin.h"

// The game's timer shell: it creates, ticks and clears its WeChat timer.
class OrviTimer {
public:
    std::unique_ptr<OrviTimerWeiXin> weiXin;

    void Init();
    void Run(float time);
    void Clear();
};
