#pragma once

namespace plat {

// Network reachability as the client sees it.
enum class Reachability { None = 0, Mobile = 1, LocalNetwork = 2 };

// Current reachability. Default LocalNetwork; settable for tests and by a flag.
Reachability GetReachability();
void SetReachability(Reachability value);

}  // namespace plat
