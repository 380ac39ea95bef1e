#include "orvi/core/Orvi.h"

#include "net/CommandMgr.h"
#include "orvi/core/CommandOrvi.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"

Orvi* Orvi::Current() {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->orvi) return nullptr;
    return dynamic_cast<Orvi*>(Kelvaro::sceneMgr->orvi.get());
}

void Orvi::Init() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(false);
    isInitFirst = true;
    isInitData = false;
    initDataTotal = 0;
    initDataCount = 0;
    if (CommandOrvi* command = Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr)
        command->GetMyInfo();
}

void Orvi::Run(float time) { (void)time; }
