/*
 * Builds the Suvex scene and carries it through its start-up. Init creates the parts and asks for
 * the player info, Run watches how long the answer takes, and GetMyInfoFinish ends the wait and,
 * the first time, requests the lists. They share initStartTime_, which is negative when nothing is
 * awaited, and isInitFirst, which separates the first answer from later ones.
 */
#include "suvex/core/Suvex.h"

#include <cstdio>

#include "net/NetCheck.h"
#include "net/NetMgr.h"
#include "net/RechargeMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SDKMgrSlot.h"
#include "shell/SceneMgr.h"
#include "shell/SoundMgr.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexCode.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/core/SuvexTimeController.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"

Suvex::Suvex() = default;
// Defined here because the owned types are only forward-declared in the header, and unique_ptr
// needs them complete to delete them.
Suvex::~Suvex() = default;

Suvex* Suvex::Current() {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->suvex) return nullptr;
    // Gives null as well when the slot holds some other kind of scene.
    return dynamic_cast<Suvex*>(Kelvaro::sceneMgr->suvex.get());
}

void Suvex::Init() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->login->SetIsBackToSceneLogin(false);
    recharge = std::make_unique<RechargeMgr>();
    recharge->Init();
    timeController = std::make_unique<SuvexTimeController>();
    timeController->Init();
    code = std::make_unique<SuvexCode>(plat::RefOf(this));
    code->Init();
    data = std::make_unique<SuvexData>();
    data->Init();
    if (resources) resources->Init();
    if (ui) {
        ui->Init();
        // Needs both the model and the screens to be set up, so it comes after data->Init and
        // ui->Init.
        data->roleCopy->tips = ui->PrizeTips();
    }
    BgMusic();
    isInitFirst = true;
    // The clock starts even if there is no command to send the request, so that case also ends in
    // the time limit.
    initStartTime_ = plat::FrameLoop::Current().Now();
    if (CommandSuvex* command = CommandSuvex::Current()) command->GetMyInfo();
}

SuvexReplyScreens* Suvex::ReplyScreens() const { return replyScreens ? replyScreens : ui.get(); }

void Suvex::Run(float time) {
    if (ui) ui->Run(time);
    if (timeController) timeController->Run(time);
    // With Init at 12.0 and a limit of 30, frame time 41.5 still returns and 42.0 goes on. The
    // start time is then made negative, so the error is raised once and not on each later frame.
    if (initStartTime_ < 0 || time - initStartTime_ < initTimeLimit) return;
    // The first player info never came: the start-up cannot go on.
    initStartTime_ = -1;
    char line[64];
    std::snprintf(line, sizeof line, "Suvex : no player info after %.1f s", static_cast<double>(initTimeLimit));
    plat::Log(line);
    if (Kelvaro::netMgr && Kelvaro::netMgr->check) Kelvaro::netMgr->check->NetError("超时");
}

void Suvex::GetMyInfoFinish() {
    initStartTime_ = -1;
    if (SuvexReplyScreens* screens = ReplyScreens()) screens->UpdateRoleInfo();
    // The channel checks the account's channel itself.
    if (SDKMgrSlot* sdk = Kelvaro::sdkMgr.get(); sdk && sdk->IsTolvInit()) sdk->TolvRoleInfo();
    // Later answers have only refreshed the role display and the channel; the lists are not
    // requested again.
    if (!isInitFirst) return;
    isInitFirst = false;
    if (SuvexReplyScreens* screens = ReplyScreens()) {
        screens->GameSetUpdateUi();
        screens->IndexCheckFirstVideo();
    }
    CommandSuvex* command = CommandSuvex::Current();
    if (!command) return;
    command->GetStroyLine();
    // The week is read from the role, which is why this waits for the player info; without a role
    // it asks for week 0.
    command->GetCalendar(data && data->role ? data->role->week : 0);
    command->GetEventList();
    command->GetWeiXinRecordList();
    command->GetPhoneRecordList();
    command->GetEquipList();
    command->GetSignInfo();
    command->GetMemoryList();
    command->GetMemorandumList();
    command->GetEventDataList();
    command->GetShopList();
    command->GetActivityList();
    command->GetLiveInfo();
    command->GetWardrobeList();
}

void Suvex::BgMusic() {
    if (resources && resources->bgMusic && Kelvaro::sound) Kelvaro::sound->SetBgMusic(resources->bgMusic);
}

void Suvex::OnEndGuide() {
    if (SuvexReplyScreens* screens = ReplyScreens()) screens->GuideEndGuide();
}
