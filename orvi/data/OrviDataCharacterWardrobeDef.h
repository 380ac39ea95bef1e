/*
 * Tells an ordinary card skin, 1, from a video skin, 2.
 */
#pragma once

// Card skin kinds.
class OrviDataCharacterWardrobeDef {
public:
    static constexpr int TYPE_NORMAL = 1;
    static constexpr int TYPE_VIDEO = 2;

    OrviDataCharacterWardrobeDef() {}
};
