/*
 * Gives the widgets one place to reach the running game, testing the links of each chain before
 * following them. Nothing is cached here, so each call sees the current state and callers must
 * test the pointer they get.
 */
#include "orvi/ui/OrviUiLinks.h"

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/ui/OrviUi.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SoundMgr.h"

OrviUi* OrviUiLinks::Ui() {
    Orvi* orvi = Orvi::Current();
    return orvi && orvi->ui ? orvi->ui.get() : nullptr;
}

OrviData* OrviUiLinks::Data() {
    Orvi* orvi = Orvi::Current();
    return orvi ? orvi->data.get() : nullptr;
}

const ConfigOrvi* OrviUiLinks::Config() { return ConfigOrviGame::Current(); }

CommandOrvi* OrviUiLinks::Command() { return Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr; }

const plat::AssetResolver* OrviUiLinks::Assets() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    return lab ? lab->assets : nullptr;
}

void OrviUiLinks::PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

// Both game tests are false while the story data is not there, so a caller must treat "neither
// game" as a case of its own and not take one as the opposite of the other.
bool OrviUiLinks::IsOrviGame() {
    return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy && Kelvaro::dataMgr->stroy->IsOrvi();
}

bool OrviUiLinks::IsSuvexGame() {
    return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy && Kelvaro::dataMgr->stroy->IsSuvex();
}
