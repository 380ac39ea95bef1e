#pragma once

// The sign-in state, written by the sign-in reply: days signed so far, and
// 0 in signType while today's sign-in is open.
class SuvexDataSign {
public:
    int day = 0;
    int signType = 0;

    void Init() {}
    void Clear() {}
};
