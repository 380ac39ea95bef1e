#pragma once

namespace plat {

// Reads the device flags: --screen WxH and --reachability 0|1|2 (also
// --flag=value). Other arguments are left for their owners.
void ApplyDeviceFlags(int argc, const char* const* argv);

}  // namespace plat
