/*
 * Passes calls on to weiXin, which does not exist until Init has run.
 */
#include "orvi/core/OrviTimer.h"

void OrviTimer::Init() {
    weiXin = std::make_unique<OrviTimerWeiXin>();
    weiXin->Init();
}

void OrviTimer::Run(float time) {
    if (weiXin) weiXin->Run(time);
}

void OrviTimer::Clear() {
    if (weiXin) weiXin->Clear();
}
