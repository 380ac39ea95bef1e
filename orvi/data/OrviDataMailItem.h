#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "orvi/data/OrviDataMailItemEquip.h"

// One mail of the mailbox.
class OrviDataMailItem {
public:
    int ID = 0;
    std::string title;
    std::vector<OrviDataMailItemEquip> equip;
    int8_t state = 0;  // OrviDataMailDef
};
