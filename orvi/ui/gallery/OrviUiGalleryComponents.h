#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the gallery's component kinds and fields (once; a second call
// adds nothing).
void RegisterOrviUiGalleryComponents(plat::ComponentRegistry& registry);
