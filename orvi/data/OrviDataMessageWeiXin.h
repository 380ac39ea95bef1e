#pragma once

#include <vector>

// One recorded chat: its event, its story, its state and the steps shown.
struct OrviDataMessageWeiXin {
    int eventID = 0;
    int stroyID = 0;
    int state = 0;
    std::vector<int> stepList;
};
