#pragma once

#include <vector>

// One finished phone chat: its dialogue table and the lines chosen, in order.
class SuvexDataPhoneRecord {
public:
    int eventID = 0;
    std::vector<int> selectList;
};
