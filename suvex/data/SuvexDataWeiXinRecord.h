#pragma once

#include <vector>

// One finished WeChat chat: its dialogue table and the lines chosen, in order.
class SuvexDataWeiXinRecord {
public:
    int eventID = 0;
    std::vector<int> selectList;
};
