/*
 * Start takes the current frame time as the base, and Run, given the time on the same clock, asks
 * for the player info whenever the wait is over.
 */
#include "suvex/core/SuvexTimeController.h"

#include "platform/core/FrameLoop.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"

void SuvexTimeController::Start() {
    isStartRefreshPower = true;
    startRefreshPower = plat::FrameLoop::Current().Now();
}

void SuvexTimeController::Run(float time) {
    const ConfigSuvex* config = ConfigSuvexGame::Current();
    if (!config || !Kelvaro::dataMgr || !Kelvaro::dataMgr->stroy) return;
    const ConfigDefSuvex::SuvexBase* base = config->GetBase(Kelvaro::dataMgr->stroy->GetStroyID());
    if (!base || !isStartRefreshPower || base->refreshPower < 1) return;
    // With refreshPower 300 the wait is 360 seconds.
    if (time - startRefreshPower < static_cast<float>(base->refreshPower) + 60.0f) return;
    // Moved forward before the request, so the next call waits a full interval again, even when
    // there is no command to ask.
    startRefreshPower = time;
    if (CommandSuvex* command = CommandSuvex::Current()) command->GetMyInfo();
}
