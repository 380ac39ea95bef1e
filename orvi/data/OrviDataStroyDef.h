#pragma once

// Where an event plays, and the story scene layouts.
class OrviDataStroyDef {
public:
    static constexpr int SCENE_NORMAL = 1;
    static constexpr int SCENE_PHONE = 2;
    static constexpr int SCENE_WEIXIN = 3;
    static constexpr int STROY_SCENE_HORIZONTAL = 1;
    static constexpr int STROY_SCENE_VERTICAL = 2;

    OrviDataStroyDef() {}
};
