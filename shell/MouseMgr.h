#pragma once

#include "platform/core/Object.h"

// A timed click tip: it disappears TIP_TIME after it appeared.
class MouseMgr : public plat::Component {
public:
    static constexpr float TIP_TIME = 1.0f;

    plat::Ref<plat::Object> mouseTip;
    float startTime = 0;

    void Init() {}
    void Run(float time);
    void Clear();
};
