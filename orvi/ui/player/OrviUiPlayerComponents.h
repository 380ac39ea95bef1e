#pragma once

namespace plat {
class ComponentRegistry;
}

// The player panels: stats, settings, rename and account binding.
void RegisterOrviUiPlayerComponents(plat::ComponentRegistry& registry);
