#pragma once

namespace plat {
class ComponentRegistry;
}

// The daily routine page and its routine buttons.
void RegisterOrviUiDailyComponents(plat::ComponentRegistry& registry);
