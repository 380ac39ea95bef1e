#pragma once

namespace plat {
class ComponentRegistry;
}

// The stat bars, heroine badges, attribute page and live notice.
void RegisterSuvexUiInfoComponents(plat::ComponentRegistry& registry);
