/*
 * Times one effect against the frame clock and flags it done, leaving the destruction to the list
 * that owns it.
 */
#include "orvi/ui/OrviUiEffectItem.h"

#include <limits>

#include "platform/core/FrameLoop.h"

void OrviUiEffectItem::Init() {
    effectType = 0;
    isDel = false;
    isLoop = false;
    effectTime = 0;
    startTime = 0;
}

float OrviUiEffectItem::StartNow() {
    const float now = plat::FrameLoop::Current().Now();
    // An effect started on the very first frame must still be timed.
    return now > 0 ? now : std::numeric_limits<float>::min();
}

void OrviUiEffectItem::StartEffect(float time, bool loop, int type) {
    isDel = false;
    effectTime = time;
    isLoop = loop;
    effectType = type;
    startTime = StartNow();
}

void OrviUiEffectItem::Step(float time) {
    if (isDel || isLoop || startTime == 0) return;
    // The time passed in must come from the same clock as StartNow. Started at 2.0 for 1.5, the
    // effect is done at the first step at 3.5 or later.
    if (time - startTime >= effectTime) {
        isDel = true;
        startTime = 0;
    }
}

void OrviUiEffectItem::Run(float time) { Step(time); }
