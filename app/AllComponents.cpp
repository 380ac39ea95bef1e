/*
 * Passes the one registry given by the caller through the registration call of each subsystem in
 * turn, so it ends up holding the kinds of all four.
 */
#include "app/AllComponents.h"

#include "login/LoginComponents.h"
#include "orvi/core/OrviCore.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/ShellComponents.h"
#include "suvex/core/SuvexCore.h"

namespace kelvaro {

void RegisterAllComponents(plat::ComponentRegistry& registry) {
    RegisterShellComponents(registry);
    RegisterLoginComponents(registry);
    RegisterOrviCoreComponents(registry);
    RegisterSuvexCoreComponents(registry);
}

}  // namespace kelvaro
