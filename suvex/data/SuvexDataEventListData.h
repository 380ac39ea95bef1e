#pragma once

#include <vector>

// One event of the pool: how many more times it can be placed, and the days
// and start hours it may take (an empty list: no restriction).
class SuvexDataEventListData {
public:
    int ID = 0;
    int count = 0;
    int type = 0;
    int isBg = 0;
    std::vector<int> dayList;
    std::vector<int> timeList;
};
