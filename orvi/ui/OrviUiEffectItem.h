#pragma once

#include "platform/core/Object.h"

// The timing of one effect object, attached to that object. The effect list
// does the timing of its items itself; StartEffect and Run are for an effect
// that times itself.
class OrviUiEffectItem : public plat::Component {
public:
    int effectType = 0;
    bool isDel = false;
    bool isLoop = false;
    float effectTime = 0;
    // 0: not timing.
    float startTime = 0;

    void Init();
    // Starts the clock now.
    void StartEffect(float effectTime, bool isLoop, int effectType);
    void Run(float time);
    bool IsDel() const { return isDel; }
    int GetEffectType() const { return effectType; }

    // Marks a timed, non-looping effect done once its time has passed since
    // it started, and stops its clock.
    void Step(float time);
    // The clock now, never 0 (0 means "not timing").
    static float StartNow();
};
