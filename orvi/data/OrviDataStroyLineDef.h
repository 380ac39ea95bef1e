/*
 * Integer codes that tell main story-line events from other ones.
 */
#pragma once

// Story-line event kinds.
class OrviDataStroyLineDef {
public:
    static constexpr int STROY_LINE_TYPE_MAIN = 1;
    static constexpr int STROY_LINE_TYPE_OTHER = 2;

    OrviDataStroyLineDef() {}
};
