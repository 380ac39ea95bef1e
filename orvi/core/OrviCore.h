#pragma once

struct KelvaroSetup;

namespace plat {
class ComponentRegistry;
}

// Registers the Orvi core's component kinds ("Orvi", the STROY scene's
// root, with its "OrviResources" holder and "OrviUi" screen root). Kinds
// already registered are left as they are.
void RegisterOrviCoreComponents(plat::ComponentRegistry& registry);

// Plugs the Orvi core into the root before it is created: registers the
// component kinds with the default registry, adds the Orvi command and reply
// handler makers to the setup (after whatever makers it already has), and
// points the start scene's game requests at the Orvi command.
void InstallOrvi(KelvaroSetup& setup);
