#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppRoot.h"
#include "platform/core/Ref.h"
#include "platform/device/DesktopActivityBridge.h"
#include "shell/GameAssets.h"
#include "shell/ShellAssets.h"

class Kelvaro;

namespace kelvaro {

// The client's real root: the shell's `Kelvaro` over the launcher's packed
// assets ("<packed dir>/launcher"), with the login front and the channel
// bridge. LOGIN is open once Create returns.
class ShellRoot : public AppRoot {
public:
    static std::unique_ptr<AppRoot> Create(AppContext& ctx, std::string* error);
    // The root's tree goes first: its components use the assets and the bridge.
    ~ShellRoot() override;
    std::optional<std::string> SceneName() const override;

private:
    std::unique_ptr<ShellAssets> assets_;
    // The downloaded content first, then the launcher's assets.
    std::unique_ptr<GameAssets> gameAssets_;
    plat::DesktopActivityBridge activity_;
    plat::Ref<Kelvaro> root_;
};

}  // namespace kelvaro
