/*
 * Integer codes for the signType of OrviDataSign, whose default is 0.
 */
#pragma once

// Sign-in states.
class OrviDataSignDef {
public:
    static constexpr int TYPE_NOT_SIGN = 0;
    static constexpr int TYPE_ALREADY_SIGN = 1;
    static constexpr int TYPE_ALL_SIGN = 2;

    OrviDataSignDef() {}
};
