/*
 * Builds the game's parts, then keeps a start-up gate open until a batch of replies is in. Init
 * asks for the player info; CheckIsInitFirst opens the gate and sends the batch, and
 * InitDataFinish counts replies until the last one shuts it. Run drives the parts and watches the
 * gate's time limit. A refusal or a timeout ends in InitDataFail, which shuts the gate and reports
 * the reason. isInitFirst lets the batch go out once per Init, while isInitData marks the gate as
 * open.
 */
#include "orvi/core/Orvi.h"

#include <cstdio>

#include "net/CommandMgr.h"
#include "net/DataNet.h"
#include "net/NetCheck.h"
#include "net/NetMgr.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/OrviCode.h"
#include "orvi/core/OrviResources.h"
#include "orvi/core/OrviSound.h"
#include "orvi/core/OrviStroyMessage.h"
#include "orvi/core/OrviTimer.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"

namespace {

CommandOrvi* Command() { return Kelvaro::commandMgr ? CommandOrvi::Of(*Kelvaro::commandMgr) : nullptr; }

SceneWaitMask* WaitMask() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->waitMask.get() : nullptr; }

}  // namespace

Orvi::Orvi() = default;
Orvi::~Orvi() = default;

// The cast gives null when the slot holds another kind of scene behaviour.
Orvi* Orvi::Current() {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->orvi) return nullptr;
    return dynamic_cast<Orvi*>(Kelvaro::sceneMgr->orvi.get());
}

OrviReplyScreens* Orvi::ReplyScreens() const { return replyScreens ? replyScreens : ui.get(); }

void Orvi::Init() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(false);
    if (resources) resources->Init();
    code = std::make_unique<OrviCode>(plat::RefOf(this));
    code->Init();
    data = std::make_unique<OrviData>();
    data->Init();
    timer = std::make_unique<OrviTimer>();
    timer->Init();
    stroyMsg = std::make_unique<OrviStroyMessage>();
    stroyMsg->Init();
    if (ui) ui->Init();
    sound = std::make_unique<OrviSound>();
    sound->Init();
    // The start-up state is reset before the request below goes out, so its reply finds a fresh
    // gate.
    isInitFirst = true;
    isInitData = false;
    initDataTotal = 0;
    initDataCount = 0;
    if (CommandOrvi* command = Command()) command->GetMyInfo();
}

void Orvi::Run(float time) {
    if (timer) timer->Run(time);
    if (stroyMsg) stroyMsg->Run(time);
    if (ui) ui->Run(time);
    if (!isInitData) return;
    // Both times must come from the same frame clock: with the limit of 30, a batch sent at 12.0
    // times out on the first frame at or past 42.0.
    if (time - initDataStartTime >= initDataTimeLimit) {
        InitDataTimeOut();
        return;
    }
    // Another screen may clear the shared mask (the invitation page does on
    // its reply); the start-up keeps it until the last reply while the
    // connection holds (a lost one shows the network tip instead).
    SceneWaitMask* mask = WaitMask();
    const bool connected = Kelvaro::dataMgr && Kelvaro::dataMgr->net && Kelvaro::dataMgr->net->IsConnect();
    if (mask && !mask->mask && resources && connected) {
        mask->SetData(resources->GetOrviRoot(), 0);
        mask->Open(INIT_DATA_TIP);
    }
}

void Orvi::CheckIsInitFirst() {
    if (!isInitFirst) return;
    if (SceneWaitMask* mask = WaitMask(); mask && resources) {
        mask->SetData(resources->GetOrviRoot(), 0);
        mask->Open(INIT_DATA_TIP);
    }
    // The flags and counters are set before any request goes out, so a reply that arrives during
    // the sending is already counted.
    isInitFirst = false;
    isInitData = true;
    initDataStartTime = plat::FrameLoop::Current().Now();
    // The channel checks the account's channel itself.
    if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get(); sdk && sdk->IsTolvInit()) sdk->TolvRoleInfo();
    initDataTotal = INIT_DATA_TOTAL;
    initDataCount = 0;
    CommandOrvi* command = Command();
    if (!command) return;
    // The number of requests must equal INIT_DATA_TOTAL, and each must lead to one InitDataFinish
    // call; with 14 of 15 counted, the start-up ends by timeout.
    command->GetEquipList();
    command->GetShopList();
    command->GetSignInfo();
    command->GetActivityList();
    command->GetWeiXinRecordList();
    command->GetPhoneRecordList();
    command->GetStroyLine();
    command->GetMailList();
    command->GetWardrobeList();
    command->GetCharacterList();
    command->GetChapterList();
    command->GetGalleryList();
    command->GetLastRankList();
    command->GetInvitationInfo();
    command->GetMoonCardInfo();
}

void Orvi::InitDataFinish() {
    // Replies that come after a timeout or a failure are ignored, so they cannot start the guide
    // or open the activity page.
    if (!isInitData) return;
    initDataCount += 1;
    if (initDataCount != initDataTotal) return;
    // With the gate still open, Run would put the cleared mask back on a later frame.
    isInitData = false;
    if (SceneWaitMask* mask = WaitMask()) mask->Clear();
    if (!ui) return;
    ui->IndexBottomMenuUpdateUi();
    ui->GuideStartGuide();
    if (!ui->GuideIsGuideNow()) ui->ActivityOpen();
}

void Orvi::InitDataTimeOut() {
    isInitData = false;
    char line[96];
    std::snprintf(line, sizeof line, "Orvi : start-up replies %d of %d after %.1f s", initDataCount, initDataTotal,
                  static_cast<double>(initDataTimeLimit));
    plat::Log(line);
    InitDataFail("超时");
}

void Orvi::InitDataFail(const std::string& reason) {
    // Clearing this too keeps a later CheckIsInitFirst from sending the batch after a failure.
    isInitFirst = false;
    isInitData = false;
    if (SceneWaitMask* mask = WaitMask()) mask->Clear();
    if (Kelvaro::netMgr && Kelvaro::netMgr->check) Kelvaro::netMgr->check->NetError(reason);
}

void Orvi::ExitToLogin() {
    if (data) data->Clear();
    if (timer) timer->Clear();
    if (stroyMsg) stroyMsg->Clear();
    if (ui) ui->EffectClear();
    if (sound) sound->Clear();
}
