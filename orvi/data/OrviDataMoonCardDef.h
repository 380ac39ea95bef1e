/*
 * Names the two moon-card states; OrviDataMoonCard::IsGetEquip treats each nonzero value like
 * TYPE_GET_EQUIP.
 */
#pragma once

// Moon-card reward states.
class OrviDataMoonCardDef {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_GET_EQUIP = 1;

    OrviDataMoonCardDef() {}
};
