#pragma once

namespace plat {
class ComponentRegistry;
}

// The activity and sign-in pop-ups and their rows and cells.
void RegisterOrviUiActivityComponents(plat::ComponentRegistry& registry);
