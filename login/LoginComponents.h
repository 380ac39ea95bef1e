#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the login front's component kinds (the LOGIN scene and its
// panels, the game list and its carousel) with their template fields.
// Kinds already registered are left as they are.
void RegisterLoginComponents(plat::ComponentRegistry& registry);
