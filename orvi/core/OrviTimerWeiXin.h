#pragma once

// The WeChat timer shell; every step does nothing.
class OrviTimerWeiXin {
public:
    void Init() {}
    void Run(float time) { (void)time; }
    void Clear() {}
};
