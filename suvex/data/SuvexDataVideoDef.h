#pragma once

// Video kinds of the video rows' videotype.
struct SuvexDataVideoDef {
    static constexpr int TYPE_HY = 1;
    static constexpr int TYPE_FL = 2;
    static constexpr int TYPE_ZJM = 3;
    static constexpr int TYPE_QUON = 4;
};
