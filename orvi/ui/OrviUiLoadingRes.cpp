#include "orvi/ui/OrviUiLoadingRes.h"

#include <algorithm>

#include "hux/Hux_UtilNet.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingResNormal.h"
#include "orvi/ui/OrviUiTip.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"

namespace {

constexpr int kLocalNetwork = 2;

}  // namespace

LoadingMgr* OrviUiLoadingRes::Mgr() { return Kelvaro::loadingMgr ? Kelvaro::loadingMgr.get() : nullptr; }

std::string OrviUiLoadingRes::AskText(float sizeMB) {
    return std::string(ASK_PREFIX) + OrviUiLoadingResNormal::PlainDecimal(sizeMB) + ASK_SUFFIX;
}

void OrviUiLoadingRes::Init() {
    if (normal) normal->Init();
    object()->SetActive(false);
}

void OrviUiLoadingRes::Open() { object()->SetActive(true); }

void OrviUiLoadingRes::Clear() {
    videoList.clear();
    audioList.clear();
    pictureList.clear();
    totalLoad = 0;
    loadingProgress = 0;
    isTip = true;
    loadingCount = 0;
}

void OrviUiLoadingRes::Close() {
    Clear();
    running_ = false;
    ++run_;
    if (normal) normal->Close();
    object()->SetActive(false);
}

void OrviUiLoadingRes::LoadingRes(const List& videos, const List& audios, const List& pictures, bool tip) {
    if (normal) {
        normal->Clear();
        normal->Open();
    }
    isTip = tip;
    StartLoadingRes(videos, audios, pictures);
}

void OrviUiLoadingRes::Refuse() {
    Close();
    loadingFailFun();
}

void OrviUiLoadingRes::StartLoadingRes(const List& videos, const List& audios, const List& pictures) {
    // A question still open for an earlier call is answered for nothing.
    ++run_;
    running_ = false;
    LoadingMgr* mgr = Mgr();
    if (!mgr || !mgr->loadingRes) {
        plat::Log("OrviUiLoadingRes: no download manager");
        Refuse();
        return;
    }
    if (!mgr->loadingRes->IsLoadingRes(&videos, &audios, &pictures)) {
        Close();
        loadingCompleteFun();
        return;
    }
    videoList = videos;
    audioList = audios;
    pictureList = pictures;
    if (Hux_UtilNet::GetState() != kLocalNetwork) {
        const float size = mgr->loadingRes->GetDownloadResSize();
        // Without a known size (a name the tables lack) there is nothing to
        // ask about: what can be fetched is fetched, as on Wi-Fi.
        if (size > 0 && isTip) {
            OrviUi* ui = OrviUiLinks::Ui();
            OrviUiTip* tip = ui && ui->tip ? ui->tip.get() : nullptr;
            if (!tip) {
                // Never spend the player's mobile data without asking.
                plat::Log("OrviUiLoadingRes: no tip to ask before downloading");
                Refuse();
                return;
            }
            const unsigned run = run_;
            tip->Open2(AskText(size), true, true);
            tip->okBtnClickFun.Set(plat::RefOf(this), [this, run] {
                if (run == run_) LoadingRes();
            });
            tip->cancelBtnClickFun.Set(plat::RefOf(this), [this, run] {
                if (run == run_) Refuse();
            });
            return;
        }
    }
    LoadingRes();
}

void OrviUiLoadingRes::LoadingRes() {
    LoadingMgr* mgr = Mgr();
    if (!mgr || !mgr->loadingRes) {
        plat::Log("OrviUiLoadingRes: no download manager");
        Refuse();
        return;
    }
    loadingStartFun();
    totalLoad = 0;
    loadingProgress = 0;
    loadingCount = static_cast<float>(mgr->loadingRes->GetDownLoadCount());
    object()->SetActive(true);
    if (normal) {
        if (isTip)
            normal->Open();
        else
            normal->Close();
    }
    const unsigned run = ++run_;
    running_ = true;
    mgr->loadingComplete.Set(plat::RefOf(this), [this, run] {
        if (run == run_ && running_) LoadingResComplete();
    });
    mgr->loadingFail.Set(plat::RefOf(this), [this, run] {
        if (run == run_ && running_) LoadingResFail();
    });
    // The manager may finish inside the call (nothing left to fetch), which
    // closes the overlay and drops the lists: it is given copies.
    const List videos = videoList, audios = audioList, pictures = pictureList;
    mgr->StartLoading(&videos, &audios, &pictures);
}

void OrviUiLoadingRes::LoadingResComplete() {
    Close();
    loadingCompleteFun();
}

void OrviUiLoadingRes::LoadingResFail() {
    Close();
    loadingFailFun();
}

void OrviUiLoadingRes::Run(float time) {
    (void)time;
    LoadingMgr* mgr = Mgr();
    if (!running_ || !mgr || !mgr->IsHaveRequest()) return;
    const float p = mgr->GetProgress();
    if (p >= 1) {
        // The manager reads a finished file as 1 once: it counts whole,
        // and the next file starts from 0 even when it is already done.
        totalLoad += 1 - loadingProgress;
        loadingProgress = 0;
    } else if (p > loadingProgress) {
        totalLoad += p - loadingProgress;
        loadingProgress = p;
    } else if (p < loadingProgress && totalLoad > 0) {
        // A new file began without its predecessor's end being seen.
        totalLoad += p + (1 - loadingProgress);
        loadingProgress = p;
    }
    const float shown = loadingCount > 0 ? std::clamp(totalLoad / loadingCount, 0.0f, 1.0f) : 0.0f;
    if (normal) normal->SetProgress(shown);
}
