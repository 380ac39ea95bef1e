#pragma once

#include <string>
#include <string_view>

#include "shell/Kelvaro.h"

namespace plat {
class Backend;
class AssetResolver;
}  // namespace plat

// The name of the root template among the launcher's assets.
inline constexpr std::string_view KELVARO_ROOT_TEMPLATE = "kelvaro";

// Builds the app's root: registers the shell's component kinds, builds the
// root template (which carries the scene registry) under the canvas root,
// points the registry at the backend's canvas and scaler where the template
// leaves them unset, adds the root component, runs root creation and root
// start (LOGIN is open when this returns) and makes the root's frame step
// the backend's. Null with *error set when the root template is missing or
// carries no registry. The assets must outlive the root.
Kelvaro* CreateKelvaroRoot(plat::Backend& backend, const plat::AssetResolver* assets, KelvaroSetup setup,
                           std::string* error, std::string_view rootTemplate = KELVARO_ROOT_TEMPLATE);
