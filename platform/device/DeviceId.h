#pragma once

#include <string>

namespace plat {

class Preferences;

// A random identifier of this installation: 32 hex digits, made on first use
// and kept in the preference store (flushed at once), then the same forever.
class DeviceId {
public:
    static std::string Get();  // in the app's preference store
    static std::string Get(Preferences& prefs);
    static constexpr const char* kKey = "kelvaro.device_id";
};

}  // namespace plat
