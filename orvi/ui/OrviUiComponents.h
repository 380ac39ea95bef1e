#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the Orvi screen root and the shared Orvi widgets with their fields.
void RegisterOrviUiComponents(plat::ComponentRegistry& registry);
