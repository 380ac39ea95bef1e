#pragma once

struct KelvaroSetup;

namespace plat {
class ComponentRegistry;
}

// Registers the Suvex core's component kinds ("Suvex", the Suvex game
// scene's root, with its "SuvexResources" holder and "SuvexUi" screen root).
// Kinds already registered are left as they are.
void RegisterSuvexCoreComponents(plat::ComponentRegistry& registry);

// Plugs the Suvex core into the root before it is created: registers the
// component kinds with the default registry, makes the Suvex client play
// game 1 (setup.suvexClient), installs the Suvex table store,
// adds the Suvex command and reply handler makers to the setup (after
// whatever makers it already has), and points the start scene's requests
// for game 1 at the Suvex command.
void InstallSuvex(KelvaroSetup& setup);
