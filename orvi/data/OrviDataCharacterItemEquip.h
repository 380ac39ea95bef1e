#pragma once

// One equipment slot of a character.
class OrviDataCharacterItemEquip {
public:
    int ID = 0;  // orvi_equipment id
    int level = 0;
    int exp = 0;
};
