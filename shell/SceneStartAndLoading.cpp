#include "shell/SceneStartAndLoading.h"

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/protocol/CommandLogin.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "shell/SoundMgr.h"

SceneStartAndLoading::GameCommands SceneStartAndLoading::orviCommands;
SceneStartAndLoading::GameCommands SceneStartAndLoading::suvexCommands;

SceneStartAndLoading::GameCommands& SceneStartAndLoading::Commands() {
    return Kelvaro::PlaysSuvex() ? suvexCommands : orviCommands;
}

namespace {

void Show(const plat::Component* widget, bool shown) {
    if (widget && widget->object()) widget->object()->SetActive(shown);
}

template <class T>
void Show(const plat::Ref<T>& widget, bool shown) {
    Show(widget.get(), shown);
}

void PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

}  // namespace

void SceneStartAndLoading::Init(int stroyID) {
    Show(bgImg, false);
    Show(loadingBar, false);
    loadingTipText->SetText("");
    Show(loadingTipText, false);
    selectStroyID = stroyID;

    startBtn->onClick.Set(SelfRef(), [this] { StartBtnClick(); });
    startAgainBtn->onClick.Set(SelfRef(), [this] { StartAgainBtnClick(); });
    Show(startAgainBtn, false);

    resources->Init();
    BuildBackground();
    isCanSelect = true;
}

void SceneStartAndLoading::BuildBackground() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (!lab || !lab->myVideoPlayerObj || !lab->canvasRoot) {
        Show(bgImg, true);
        return;
    }
    videoBg = plat::RefOf(SceneMgr::BuildBackgroundVideo(object()));
    plat::VideoClipPtr clip;
    if (resources && selectStroyID == 2) clip = resources->orviBgVideo;
    if (resources && selectStroyID == 1) clip = resources->suvexBgVideo;
    // Without a clip to play, the still background instead of a black screen.
    if (!videoBg || !clip) {
        Show(bgImg, true);
        return;
    }
    videoBg->SetVideoClip(clip, true, -1, -1);
    videoBg->Play();
}

void SceneStartAndLoading::StartBtnClick() {
    PlayBtnSound();
    if (!isCanSelect) return;
    // The select request belongs to the login server: never send it on a
    // game-server connection.
    if (!Kelvaro::netMgr || Kelvaro::netMgr->GetNetPhase() != NetDef::LOGIN) return;
    CommandLogin* command = Kelvaro::commandMgr ? CommandLogin::Of(*Kelvaro::commandMgr) : nullptr;
    if (!command) return;
    isCanSelect = false;
    command->SelectStroy(selectStroyID);
}

void SceneStartAndLoading::SelectFail() { isCanSelect = true; }

void SceneStartAndLoading::SelectComplete() {
    // The start button stays disarmed from here on: the connection is about
    // to become the game server's.
    isCanSelect = false;
    if (Kelvaro::netMgr) Kelvaro::netMgr->Close();
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->net->SetIsConnect(false);
    Connect();
}

void SceneStartAndLoading::Connect() {
    NetMgr* net = Kelvaro::netMgr.get();
    if (!net) return;
    net->connectComplete.Set(SelfRef(), [this] { ConnectSuccess(); });
    net->ConnectStroy();
}

void SceneStartAndLoading::ConnectSuccess() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->net->SetIsConnect(true);
    Commands().sessionOpen();
}

void SceneStartAndLoading::SessionOpen() {
    if (!Kelvaro::dataMgr) return;
    Commands().login(Kelvaro::dataMgr->stroy->GetSign());
}

void SceneStartAndLoading::LoginComplete() {
    Show(startBtn, false);
    waitingList_ = true;
    listSince_ = -1;  // counted from the next frame's time
}

void SceneStartAndLoading::Run(float time) {
    if (!waitingList_) return;
    if (listSince_ < 0) listSince_ = time;
    if (time - listSince_ < resourceListTimeLimit) return;
    waitingList_ = false;
    plat::Log("start-up: the resource list was not whole after " +
              std::to_string(static_cast<int>(resourceListTimeLimit)) + " s");
    // A connection already lost has shown its own tip.
    const bool connected = Kelvaro::dataMgr && Kelvaro::dataMgr->net && Kelvaro::dataMgr->net->IsConnect();
    if (connected && Kelvaro::netMgr && Kelvaro::netMgr->check) Kelvaro::netMgr->check->NetError("超时");
}

void SceneStartAndLoading::StartLoading() {
    waitingList_ = false;
    DataLoading* loading = Kelvaro::dataMgr ? Kelvaro::dataMgr->loading.get() : nullptr;
    if (!loading) return;
    loadingTipText->SetText(loading->IsLoadingFirst() ? LOADING_TEXT_AGAIN : LOADING_TEXT_FIRST);
    if (loading->IsCloseLoadingBar() == 1) {
        Show(loadingTipText, true);
        Show(loadingBar, false);
    } else {
        Show(loadingTipText, false);
        Show(loadingBar, true);
        barImg->SetFillAmount(0);
    }
    SetLoadingCallbacks();
    if (Kelvaro::loadingMgr) Kelvaro::loadingMgr->StartLoading();
}

void SceneStartAndLoading::SetLoadingCallbacks() {
    LoadingMgr* mgr = Kelvaro::loadingMgr.get();
    if (!mgr) return;
    mgr->loadingComplete.Set(SelfRef(), [this] { LoadingComplete(); });
    mgr->loadingFail.Set(SelfRef(), [this] { LoadingFail(); });
    mgr->loadingProgress.Set(SelfRef(), [this](float current, float total) { LoadingProgress(current, total); });
}

void SceneStartAndLoading::LoadingProgress(float current, float total) {
    if (total != 0 && barImg) barImg->SetFillAmount(current / total);
}

void SceneStartAndLoading::LoadingComplete() {
    if (Kelvaro::dataMgr) Kelvaro::dataMgr->loading->SaveIsLoadingFirst();
    if (LoadingMgr* mgr = Kelvaro::loadingMgr.get()) {
        mgr->loadingComplete = nullptr;
        mgr->loadingFail = nullptr;
        mgr->loadingProgress = nullptr;
    }
    barImg->SetFillAmount(1);
    barFullFrame_ = plat::FrameLoop::Current().FrameCount();
    if (Kelvaro::configMgr) Kelvaro::configMgr->Analytical();
    Commands().loadingFinish();
}

void SceneStartAndLoading::LoadingFail() {
    // Offer the download again rather than waiting for nothing; a new run
    // skips what is already cached.
    Show(startAgainBtn, true);
}

void SceneStartAndLoading::StartStroy() {
    // The full bar is drawn at least once before the scene goes.
    if (barFullFrame_ >= 0 && plat::FrameLoop::Current().FrameCount() == barFullFrame_) {
        plat::FrameLoop::Current().StartTask(SelfRef(), OpenStroyNextFrame());
        return;
    }
    if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::STROY, 0);
}

plat::Task SceneStartAndLoading::OpenStroyNextFrame() {
    co_await plat::NextFrame();
    if (Kelvaro::sceneMgr) Kelvaro::sceneMgr->OpenScene(SceneDef::STROY, 0);
}

void SceneStartAndLoading::TipLoadingSizeOk() {
    bool first = Kelvaro::dataMgr && Kelvaro::dataMgr->loading->IsLoadingFirst();
    Show(loadingBar, !first);
    if (!first && barImg) barImg->SetFillAmount(0);
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->tip) {
        Kelvaro::sceneMgr->tip->okBtnClickFun = nullptr;
        Kelvaro::sceneMgr->tip->cancelBtnClickFun = nullptr;
    }
    SetLoadingCallbacks();
    if (Kelvaro::loadingMgr) Kelvaro::loadingMgr->StartLoading();
}

void SceneStartAndLoading::TipLoadingSizeCancel() {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->tip) {
        Kelvaro::sceneMgr->tip->okBtnClickFun = nullptr;
        Kelvaro::sceneMgr->tip->cancelBtnClickFun = nullptr;
    }
    Show(startAgainBtn, true);
    Show(loadingBar, false);
}

void SceneStartAndLoading::StartAgainBtnClick() {
    PlayBtnSound();
    Show(startAgainBtn, false);
    StartLoading();
}
