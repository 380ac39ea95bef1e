#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the bag's component kinds and fields (once; a second call adds
// nothing).
void RegisterOrviUiBagComponents(plat::ComponentRegistry& registry);
