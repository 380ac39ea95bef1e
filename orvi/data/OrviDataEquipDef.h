/*
 * Holds three separate number sets for items, so a value means nothing without its set: 2 is both
 * MODE_USE and USE_TYPE_RENAME.
 */
#pragma once

// Item modes, uses and kinds.
class OrviDataEquipDef {
public:
    static constexpr int MODE_USE = 2;
    static constexpr int MODE_NOT_USE = 3;
    static constexpr int USE_TYPE_NORMAL = 0;
    static constexpr int USE_TYPE_WEIXIN = 1;
    static constexpr int USE_TYPE_RENAME = 2;
    static constexpr int TYPE_CARD = 4;
    static constexpr int TYPE_PIECE = 5;
    static constexpr int TYPE_EQUIP = 6;

    OrviDataEquipDef() {}
};
