#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the company's component kinds and fields (once; a second call
// adds nothing).
void RegisterOrviUiCompanyComponents(plat::ComponentRegistry& registry);
