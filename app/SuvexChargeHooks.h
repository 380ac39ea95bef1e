#pragma once

class SDKMgr;

namespace kelvaro {

// Connects the channel bridge to the Suvex game as well: while game 1 is
// selected the charge hooks answer with the Suvex player's account id and
// name and the Suvex shop rows, and a channel logout leaves the Suvex game
// through its settings panel; for any other game they ask the hooks that
// were installed before.
void InstallSuvexChargeHooks(SDKMgr& sdk);

}  // namespace kelvaro
