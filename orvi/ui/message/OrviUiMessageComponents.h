#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the message screen's kinds and their fields (once).
void RegisterOrviUiMessageComponents(plat::ComponentRegistry& registry);
