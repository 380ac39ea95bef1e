#pragma once

#include <string>

// One download item: its kind (DataLoadingDef), its name and its version.
struct DataLoadingInfo {
    int type = 0;
    std::string address;
    int version = 0;
};
