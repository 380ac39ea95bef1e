#pragma once

namespace plat {
class ComponentRegistry;
}

// The company wardrobe panel, the wardrobe page and their outfit rows.
void RegisterOrviUiWardrobeComponents(plat::ComponentRegistry& registry);
