/*
 * Scans the command line once and applies the device settings it finds; a malformed value is
 * logged and leaves the setting unchanged.
 */
#include "platform/device/DeviceFlags.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/device/Reachability.h"
#include "platform/device/Screen.h"

namespace plat {

void ApplyDeviceFlags(int argc, const char* const* argv) {
    auto value = [&](int& i, std::string_view flag, std::string_view& out) {
        std::string_view arg = argv[i];
        // Moves the caller's i past the value, so it is not read as a flag. A flag in last place
        // has no value and is ignored.
        if (arg == flag && i + 1 < argc) {
            out = argv[++i];
            return true;
        }
        // For "--screen=800x600" the '=' is at index 8 and the value starts at 9; "--screens=1"
        // does not match.
        if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
            out = arg.substr(flag.size() + 1);
            return true;
        }
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view v;
        if (value(i, "--screen", v)) {
            if (!Screen::SetSize(v)) Log("--screen wants WxH, got " + std::string(v));
        } else if (value(i, "--reachability", v)) {
            if (v == "0" || v == "1" || v == "2")
                SetReachability(static_cast<Reachability>(v[0] - '0'));
            else
                Log("--reachability wants 0, 1 or 2, got " + std::string(v));
        }
    }
}

}  // namespace plat
