#pragma once

namespace plat {
class ComponentRegistry;
}

namespace kelvaro {

// Registers the component kinds of every subsystem (shell, login front and
// both games), so any screen template can be read and shown. A subsystem
// that adds kinds adds its registration call here.
void RegisterAllComponents(plat::ComponentRegistry& registry);

}  // namespace kelvaro
