#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppRoot.h"
#include "shell/ShellAssets.h"

class Kelvaro;

namespace kelvaro {

// The client's real root: the shell's `Kelvaro` over the launcher's packed
// assets ("<packed dir>/launcher"). LOGIN is open once Create returns.
class ShellRoot : public AppRoot {
public:
    static std::unique_ptr<AppRoot> Create(AppContext& ctx, std::string* error);
    std::optional<std::string> SceneName() const override;

private:
    std::unique_ptr<ShellAssets> assets_;
    Kelvaro* root_ = nullptr;
};

}  // namespace kelvaro
