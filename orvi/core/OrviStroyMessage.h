/*
 * Owns one chat engine and passes frame time and clearing on to it; before Init makes the engine,
 * both do nothing.
 */
#pragma once

#include <memory>

#include "orvi/core/OrviStroyMessageWeiXin.h"

// The in-story chat engine of the game root.
class OrviStroyMessage {
public:
    std::unique_ptr<OrviStroyMessageWeiXin> weiXin;

    void Init() {
        weiXin = std::make_unique<OrviStroyMessageWeiXin>();
        weiXin->Init();
    }
    void Run(float _time) {
        if (weiXin) weiXin->Run(_time);
    }
    void Clear() {
        if (weiXin) weiXin->Clear();
    }
};
