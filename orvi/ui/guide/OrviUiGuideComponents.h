#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the tutorial's component kinds and fields (once; a second call
// adds nothing).
void RegisterOrviUiGuideComponents(plat::ComponentRegistry& registry);
