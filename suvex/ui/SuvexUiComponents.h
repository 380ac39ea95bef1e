#pragma once

namespace plat {
class ComponentRegistry;
}

// The Suvex screen components that templates carry, with their fields.
void RegisterSuvexUiComponents(plat::ComponentRegistry& registry);
