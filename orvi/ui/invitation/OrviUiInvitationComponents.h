#pragma once

namespace plat {
class ComponentRegistry;
}

// The invitation pop-up and its outfit, label and ranking cells.
void RegisterOrviUiInvitationComponents(plat::ComponentRegistry& registry);
