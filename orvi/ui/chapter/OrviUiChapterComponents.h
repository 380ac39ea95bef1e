#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the chapter screens' component kinds and their template fields.
void RegisterOrviUiChapterComponents(plat::ComponentRegistry& registry);
