#pragma once

#include <string>
#include <vector>

#include "orvi/data/OrviDataCharacterItemEquip.h"

// One owned character (card).
class OrviDataCharacterItem {
public:
    int ID = 0;  // orvi_character id
    int level = 0;
    int exp = 0;
    int isUnlock = 0;
    std::string skin;
    std::string videoSkin;
    std::vector<int> labelList;                         // derived, see OrviDataCharacter
    std::vector<OrviDataCharacterItemEquip> equipList;  // three slots, or none
};
