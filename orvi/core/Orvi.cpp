#include "orvi/core/Orvi.h"

#include "net/CommandMgr.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/OrviCode.h"
#include "orvi/core/OrviSound.h"
#include "orvi/core/OrviTimer.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"

Orvi::Orvi() = default;
Orvi::~Orvi() = default;

Orvi* Orvi::Current() {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->orvi) return nullptr;
    return dynamic_cast<Orvi*>(Kelvaro::sceneMgr->orvi.get());
}

void Orvi::Init() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(false);
    data = std::make_unique<OrviData>();
    data->Init();
    sound = std::make_unique<OrviSound>();
    isInitFirst = true;
    isInitData = false;
    initDataTotal = 0;
    initDataCount = 0;
    if (CommandOrvi* command = Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr)
        command->GetMyInfo();
}

void Orvi::Run(float time) { (void)time; }

void Orvi::CheckIsInitFirst() {}

void Orvi::InitDataFinish() {}

void Orvi::ExitToLogin() {}
