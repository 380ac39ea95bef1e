#pragma once

namespace plat {
class ComponentRegistry;
}

// The luck draw page, its result pages and cells.
void RegisterOrviUiDrawComponents(plat::ComponentRegistry& registry);
