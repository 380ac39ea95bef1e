/*
 * Numbers the card qualities from S at 1 to C at 4.
 */
#pragma once

// Card qualities.
class OrviDataCharacterDef {
public:
    static constexpr int QUALITY_S = 1;
    static constexpr int QUALITY_A = 2;
    static constexpr int QUALITY_B = 3;
    static constexpr int QUALITY_C = 4;

    OrviDataCharacterDef() {}
};
