/*
 * Polls Escape once per Run and passes it on only when an SDK bridge exists and is initialised.
 */
#include "shell/KeyboardMgr.h"

#include "platform/ui/Input.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"

void KeyboardMgr::Run(float time) {
    (void)time;
    if (!plat::Input::Current().GetKeyDown(plat::Key::Escape)) return;
    SDKMgrSlot* sdk = Kelvaro::sdkMgr.get();
    if (sdk && sdk->IsTolvInit()) sdk->TolvExitOut();
}
