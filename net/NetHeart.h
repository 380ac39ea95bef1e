#pragma once

#include <functional>

#include "platform/core/Slot.h"

// The 5-second heartbeat timer of a game session. It fires while armed;
// only while the Suvex story (game id 1) is selected does it send.
class NetHeart {
public:
    static constexpr float kPeriod = 5.0f;

    explicit NetHeart(const float* clock = nullptr) : clock_(clock) {}

    void Init() {
        isHeart = false;
        startTime = 0;
    }
    // Arms the timer from the current frame time.
    void Start() { Start(clock_ ? *clock_ : 0.0f); }
    void Start(float now) {
        startTime = now;
        isHeart = true;
    }
    void End() { isHeart = false; }
    void Run(float time) {
        if (!isHeart || time - startTime < kPeriod) return;
        startTime = time;
        if (isSuvex && isSuvex()) heart();
    }

    bool isHeart = false;
    float startTime = 0;

    // Hooks: the heartbeat request (CommandSuvex.Heart) and the selected-game
    // test (DataStroy.IsSuvex).
    plat::Slot<> heart;
    std::function<bool()> isSuvex;

private:
    const float* clock_;
};
