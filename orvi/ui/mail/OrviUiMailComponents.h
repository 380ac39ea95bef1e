#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers the mailbox's component kinds and fields (once; a second call
// adds nothing).
void RegisterOrviUiMailComponents(plat::ComponentRegistry& registry);
