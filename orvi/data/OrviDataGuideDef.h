/*
 * Numbers the screens a tutorial step can belong to from 1 to 6, so a zero matches none of them.
 */
#pragma once

// Screens of the tutorial steps.
class OrviDataGuideDef {
public:
    static constexpr int SCENE_TYPE_INDEX = 1;
    static constexpr int SCENE_TYPE_STROY_LINE = 2;
    static constexpr int SCENE_TYPE_SETTLEMENT = 3;
    static constexpr int SCENE_TYPE_LUCKDRAW = 4;
    static constexpr int SCENE_TYPE_COMPANY = 5;
    static constexpr int SCENE_TYPE_CHAPTER = 6;

    OrviDataGuideDef() {}
};
