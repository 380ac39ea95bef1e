#pragma once

namespace plat {
class ComponentRegistry;
}

// The gift shelf, its pages and the moon card.
void RegisterOrviUiGiftComponents(plat::ComponentRegistry& registry);
