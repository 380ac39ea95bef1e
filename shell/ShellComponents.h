#pragma once

namespace plat {
class ComponentRegistry;
}

// Registers every shell component kind the launcher's templates may carry
// (the registry, the tip pages, the start scene and its clips, MyButton, the
// video players). Kinds already registered are left as they are.
void RegisterShellComponents(plat::ComponentRegistry& registry);
