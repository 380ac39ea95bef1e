#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Flags.h"
#include "app/Settings.h"
#include "platform/backend/Backend.h"
#include "platform/template/AssetResolver.h"

namespace kelvaro {

// What the root of the client is given when the app starts.
struct AppContext {
    const Flags& flags;
    const Settings& settings;
    plat::Backend& backend;             // canvas root, frame loop, input
    const plat::AssetResolver* assets;  // templates and textures packed with the app
};

// The root of what `kelvaro` runs. The factory builds it under the canvas
// root and sets the backend's root step; the root lives until the app ends.
class AppRoot {
public:
    virtual ~AppRoot() = default;
    // The open scene's type name for `expect-scene`; none when not known.
    virtual std::optional<std::string> SceneName() const { return std::nullopt; }
};

// Makes the root; null with *error set when it cannot start.
using RootFactory = std::function<std::unique_ptr<AppRoot>(AppContext&, std::string* error)>;

// The client's root factory. Until one is registered, `kelvaro` shows the
// template given with --template.
void SetRootFactory(RootFactory factory);
const RootFactory& GetRootFactory();

}  // namespace kelvaro
