#pragma once

// Node kinds of the story-line rows.
struct SuvexDataStroyLineDef {
    static constexpr int STROY_LINE_TYPE_MAIN = 1;
    static constexpr int STROY_LINE_TYPE_OTHER = 2;
};
