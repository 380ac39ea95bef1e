#include "app/AllComponents.h"

#include "login/LoginComponents.h"
#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUiComponents.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/ShellComponents.h"

namespace kelvaro {

void RegisterAllComponents(plat::ComponentRegistry& registry) {
    RegisterShellComponents(registry);
    RegisterLoginComponents(registry);
    RegisterOrviCoreComponents(registry);
    RegisterOrviUiComponents(registry);
}

}  // namespace kelvaro
