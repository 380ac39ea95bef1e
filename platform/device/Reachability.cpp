/*
 * Keeps the reachability in one atomic int, so any thread may read or set it without a lock.
 */
#include "platform/device/Reachability.h"

#include <atomic>

namespace plat {

namespace {
std::atomic<int> current{static_cast<int>(Reachability::LocalNetwork)};
}

Reachability GetReachability() { return static_cast<Reachability>(current.load()); }
void SetReachability(Reachability value) { current.store(static_cast<int>(value)); }

}  // namespace plat
