#pragma once

class SDKMgr;

namespace kelvaro {

// Connects the channel bridge to the Orvi game: the player's account id and
// name, the Orvi shop rows, and leaving the game when a channel logs out.
// Each hook answers nothing (or does nothing) while no Orvi game runs.
void InstallOrviChargeHooks(SDKMgr& sdk);

}  // namespace kelvaro
