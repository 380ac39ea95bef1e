#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the shop's and the item dialogs' component kinds and fields
// (once; a second call adds nothing).
void RegisterOrviUiShopComponents(plat::ComponentRegistry& registry);
