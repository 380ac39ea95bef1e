#pragma once

// Ending states of the role's isEnd.
struct SuvexDataRoleDef {
    static constexpr int END_TYPE_NORMAL = 0;
    static constexpr int END_TYPE_STROY_END = -2;
};
