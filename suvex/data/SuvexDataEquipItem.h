#pragma once

// One owned item, and the item entry of prize lists, reward tips and item
// widgets.
class SuvexDataEquipItem {
public:
    int ID = 0;
    int count = 0;
    int type = 0;
};
