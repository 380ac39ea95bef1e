#pragma once

#include <cstdint>
#include <string>

// A purchase handed to the WeChat channel.
struct WeiXinChargeOrder {
    std::string equipName;
    std::string payID;
    int32_t price = 0;
    int32_t buyID = 0;
};
