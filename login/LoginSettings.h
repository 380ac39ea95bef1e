#pragma once

#include <cstdint>
#include <string>

// What the login front takes from the app's settings: the package id the
// login server knows this build by, and the client version.
struct LoginSettings {
    std::string packageName;
    int64_t clientVersion = 104;
};
