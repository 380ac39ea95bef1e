/*
 * Integer codes for the videotype that OrviDataVideo::IsNewType compares with the table rows.
 */
#pragma once

// Gallery video categories (no 5).
class OrviDataVideoDef {
public:
    static constexpr int TYPE_HY = 1;
    static constexpr int TYPE_FL = 2;
    static constexpr int TYPE_ZJM = 3;
    static constexpr int TYPE_QUON = 4;
    static constexpr int TYPE_DH = 6;

    OrviDataVideoDef() {}
};
