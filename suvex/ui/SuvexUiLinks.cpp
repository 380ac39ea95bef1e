#include "suvex/ui/SuvexUiLinks.h"

#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"

SuvexUi* SuvexUiLinks::Ui() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->ui.get() : nullptr;
}

SuvexData* SuvexUiLinks::Data() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->data.get() : nullptr;
}

const ConfigSuvex* SuvexUiLinks::Config() { return ConfigSuvexGame::Current(); }

SuvexResources* SuvexUiLinks::Resources() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->resources.get() : nullptr;
}

CommandSuvex* SuvexUiLinks::Command() { return CommandSuvex::Current(); }

SceneTip* SuvexUiLinks::Tip() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->tip.get() : nullptr; }

SceneWaitMask* SuvexUiLinks::WaitMask() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->waitMask.get() : nullptr; }

void SuvexUiLinks::MoveWaitMask(plat::Object* page) {
    if (SceneWaitMask* mask = WaitMask()) {
        mask->SetData(page, 0);
        mask->Clear();
    }
}

const plat::AssetResolver* SuvexUiLinks::Assets() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    return lab ? lab->assets : nullptr;
}

void SuvexUiLinks::PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

std::string SuvexUiLinks::General(int index) { return Kelvaro::language ? Kelvaro::language->General(index) : ""; }

int SuvexUiLinks::StroyID() {
    return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy ? Kelvaro::dataMgr->stroy->GetStroyID() : 0;
}
