/*
 * Runs one call's playback from the fetch to the clean-up. PlayVideo records the call and hands
 * its video name to the download overlay, whose two callbacks lead either to VideoPlay, which
 * builds the player, or to a failure tip. The end of the video and the back button both finish in
 * EndPlayVideo. The stored name doubles as the sign that a call is still open: Clear empties it,
 * and the callbacks test it before they start a player or add the back button.
 */
#include "orvi/ui/message/OrviUiMessageVideo.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviDataMessageDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

namespace {

// Looked up again for each use and null without a screen root, so callers test the result.
OrviUiLoadingRes* Overlay() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->loadingRes.get() : nullptr;
}

ResourcesLab* Lab() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr; }

}  // namespace

void OrviUiMessageVideo::EndPlayVideo() {
    Clear();
    object()->SetActive(false);
}

void OrviUiMessageVideo::Clear() {
    MyRawImgVideoPlayer::Discard(videoPlayer, backBtn);
    girlID = eventID = stroyID = 0;
    // The resting state is the finished one, for which VideoPlayEnd reports nothing.
    phoneState = OrviDataMessageDef::PHONE_STATE_FINISH;
    videoName.clear();
}

void OrviUiMessageVideo::PlayVideo(const std::string& name, int girl, int event, int stroy, int state) {
    // A call without a video has nothing to fetch, and a request made while a player exists is
    // dropped instead of replacing it.
    if (name.empty() || videoPlayer) return;
    Clear();
    object()->SetActive(true);
    // Filled after Clear, which would wipe them; the callbacks and VideoPlayEnd read them later.
    videoName = name;
    girlID = girl;
    eventID = event;
    stroyID = stroy;
    phoneState = state;
    OrviUiLoadingRes* overlay = Overlay();
    if (!overlay) {
        plat::Log("OrviUiMessageVideo: no download overlay");
        return;
    }
    // Both handlers are in place before LoadingRes, so an answer given inside that call already
    // finds them.
    overlay->loadingCompleteFun.Set(SelfRef(), [this] { LoadingResComplete(); });
    overlay->loadingFailFun.Set(SelfRef(), [this] { LoadingResFail(); });
    overlay->LoadingRes({name}, {}, {}, true);
}

// The overlay belongs to the screen root, not to this panel. Handlers left on it would answer a
// later download that has nothing to do with this call.
void OrviUiMessageVideo::DropCallbacks() {
    if (OrviUiLoadingRes* overlay = Overlay()) {
        overlay->loadingCompleteFun.Clear();
        overlay->loadingFailFun.Clear();
    }
}

void OrviUiMessageVideo::LoadingResComplete() {
    DropCallbacks();
    // Ended while the video was fetched: no name, nothing starts.
    VideoPlay();
}

void OrviUiMessageVideo::LoadingResFail() {
    DropCallbacks();
    // Still shown for this call: the back button is the way out of the panel.
    if (!videoName.empty()) ShowBackBtn();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(LOAD_FAIL_TEXT);
}

void OrviUiMessageVideo::VideoPlay() {
    if (videoName.empty()) return;
    const bool playing = StartPlayer();
    // A call seen before can be left; with nothing to play the panel would
    // cover the screen for good, so it gets the way back too.
    if (!playing || phoneState == OrviDataMessageDef::PHONE_STATE_FINISH) ShowBackBtn();
}

bool OrviUiMessageVideo::StartPlayer() {
    ResourcesLab* lab = Lab();
    if (!lab || !lab->myRawImgVideoPlayerObj || !lab->canvasRoot) return false;
    // A non-null lab already proves that the resource manager exists, so only its loader needs a
    // test.
    ResourcesLoad* load = Kelvaro::resourcesMgr->load.get();
    const std::string* url = load ? load->GetVideo(videoName) : nullptr;
    if (!url || url->empty()) {
        plat::Log("OrviUiMessageVideo: no local video " + videoName);
        return false;
    }
    const std::string path = *url;
    std::string error;
    plat::Object* obj = lab->myRawImgVideoPlayerObj->Instantiate(object(), {0, 0, 0}, lab->assets, &error);
    auto* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
    if (!player) {
        // An object without the player component is destroyed here, or it would stay under the
        // panel with nothing referring to it.
        if (obj) obj->Destroy();
        plat::Log("OrviUiMessageVideo: no video player: " + error);
        return false;
    }
    videoPlayer = plat::RefOf(player);
    player->Init(MyVideoPlayerBase::SOURCE_URL);
    // Without a scene manager this is false, so the picture is still fitted to the canvas size.
    const bool is43 = Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene();
    if (!is43 && player->videoImg) {
        const plat::Vec2 canvas = plat::RectTransform::Of(lab->canvasRoot.get())->size();
        SceneMgr::Check169Scale(plat::Vec3{canvas.x, canvas.y, 0}, player->videoImg.get());
    }
    player->SetUrlFrame(path, false, -1, -1);
    // The end handler is attached before Play, so an early end is not missed.
    player->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
    player->SetIsUpdateCheckEnd(true);
    player->Play();
    return true;
}

void OrviUiMessageVideo::ShowBackBtn() {
    if (backBtn || !backBtnObj) return;
    std::string error;
    plat::Object* obj = backBtnObj->Instantiate(object(), backBtnObj->root().position, OrviUiLinks::Assets(), &error);
    auto* btn = obj ? obj->GetComponent<plat::Button>() : nullptr;
    if (!btn) {
        if (obj) obj->Destroy();
        plat::Log("OrviUiMessageVideo: no back button: " + error);
        return;
    }
    backBtn = plat::RefOf(btn);
    btn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
}

void OrviUiMessageVideo::VideoPlayEnd(int64_t frame) {
    (void)frame;
    if (videoPlayer) videoPlayer->Stop();
    // Reported before EndPlayVideo, which sets the three ids back to 0. A call in another state
    // just closes.
    if (phoneState == OrviDataMessageDef::PHONE_STATE_RUNING)
        if (CommandOrvi* command = OrviUiLinks::Command()) command->PhoneFinish(girlID, eventID, stroyID);
    // The player goes away inside its own end call: it is freed after the frame.
    EndPlayVideo();
}
