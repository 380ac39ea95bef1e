#pragma once

namespace plat {
class ComponentRegistry;
}

// The favour ranking pop-up and its rows.
void RegisterOrviUiRankComponents(plat::ComponentRegistry& registry);
