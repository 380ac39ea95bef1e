#pragma once

#include <cstdint>
#include <string>

// A purchase handed to the Tolv channel.
struct TolvChargeOrder {
    std::string equipName;
    std::string payID;
    int32_t price = 0;
    float priceUSD = 0;
    int32_t buyID = 0;
};
