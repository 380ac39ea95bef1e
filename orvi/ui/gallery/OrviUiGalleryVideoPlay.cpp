/*
 * Plays a gallery video in two stages: PlayVideo checks that playback is possible, notes the name
 * and hands it to the download overlay, and the completion callback then runs VideoPlay, which
 * builds the player and the back button under the parent. Init has to supply that parent first, or
 * PlayVideo returns at once. The end of playback and the back button both run through End, which
 * restarts the music and clears the state. An empty videoName means that nothing is wanted, so
 * clearing it during a download keeps the finished load from starting a player.
 */
#include "orvi/ui/gallery/OrviUiGalleryVideoPlay.h"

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
#include "shell/SoundMgr.h"

namespace {

OrviUiLoadingRes* Overlay() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->loadingRes.get() : nullptr;
}

ResourcesLab* Lab() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr; }

// Asked before the download starts, so no file is fetched for a player that could not be built.
// VideoPlay tests the template again, because the download may take a while.
bool HasPlayerTemplate() {
    ResourcesLab* lab = Lab();
    return lab && lab->myRawImgVideoPlayerObj;
}

}  // namespace

void OrviUiGalleryVideoPlay::Init(plat::Object* parentObj) {
    // The references are only reset here and nothing is destroyed; discarding a live player and
    // button is the work of Clear.
    parent = parentObj ? plat::RefOf(parentObj) : plat::Ref<plat::Object>();
    backBtn.reset();
    videoPlayer.reset();
    isPhoneVideo = false;
    videoName.clear();
}

void OrviUiGalleryVideoPlay::Clear() {
    MyRawImgVideoPlayer::Discard(videoPlayer, backBtn);
    isPhoneVideo = false;
    videoName.clear();
}

void OrviUiGalleryVideoPlay::PlayVideo(const std::string& name, bool isPhone) {
    if (name.empty() || !parent || !HasPlayerTemplate()) return;
    // One video at a time: a second press while one plays changes nothing.
    if (videoPlayer) return;
    videoName = name;
    isPhoneVideo = isPhone;
    OrviUiLoadingRes* overlay = Overlay();
    if (!overlay) {
        plat::Log("OrviUiGalleryVideoPlay: no download overlay");
        return;
    }
    // Both callbacks are set before LoadingRes, so a load that finishes inside the call is heard
    // too.
    overlay->loadingCompleteFun.Set(SelfRef(), [this] { LoadingResComplete(); });
    overlay->loadingFailFun.Set(SelfRef(), [this] { LoadingResFail(); });
    overlay->LoadingRes({name}, {}, {}, true);
}

// The callbacks sit on the overlay, not on this object. They are removed as soon as either one
// fires, so a later load through the same overlay does not report here. Clear does not remove
// them.
void OrviUiGalleryVideoPlay::DropCallbacks() {
    if (OrviUiLoadingRes* overlay = Overlay()) {
        overlay->loadingCompleteFun.Clear();
        overlay->loadingFailFun.Clear();
    }
}

void OrviUiGalleryVideoPlay::LoadingResComplete() {
    DropCallbacks();
    // Cleared while the file was fetched: the name is gone, nothing starts.
    VideoPlay();
}

// The name stays set after a failure, but videoPlayer is still empty, so the next PlayVideo is not
// blocked and overwrites the name.
void OrviUiGalleryVideoPlay::LoadingResFail() {
    DropCallbacks();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(LOAD_FAIL_TEXT);
}

void OrviUiGalleryVideoPlay::VideoPlay() {
    ResourcesLab* lab = Lab();
    // The conditions of PlayVideo are tested again, since the parent, the template or the name may
    // have gone during the download.
    if (videoName.empty() || !parent || !lab || !lab->myRawImgVideoPlayerObj || videoPlayer) return;
    if (Kelvaro::sound) Kelvaro::sound->StopBgMusic();
    if (lab->canvasRoot) {
        std::string error;
        plat::Object* obj = lab->myRawImgVideoPlayerObj->Instantiate(parent.get(), {0, 0, 0}, lab->assets, &error);
        auto* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
        if (player) {
            obj->SetName("galleryVideoPlayer");
            videoPlayer = plat::RefOf(player);
            player->Init(MyVideoPlayerBase::SOURCE_URL);
            player->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
            // The picture takes the presses meant for the cards beneath it.
            if (player->videoImg) player->videoImg->SetRaycastTarget(true);
            // Without a scene manager this is false, so the picture is still passed to the scale
            // check; that check is static and needs no instance.
            const bool is43 = Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene();
            if (!is43 && player->videoImg) {
                const plat::Vec2 canvas = plat::RectTransform::Of(lab->canvasRoot.get())->size();
                SceneMgr::Check169Scale(plat::Vec3{canvas.x, canvas.y, 0}, player->videoImg.get());
            }
            // The manager needs no null test here: the lab was reached through it above.
            ResourcesLoad* load = Kelvaro::resourcesMgr->load.get();
            const std::string* url = load ? load->GetVideo(videoName) : nullptr;
            if (url && !url->empty()) {
                // Copied, so the calls on the player do not depend on the loader's string staying
                // in place.
                const std::string path = *url;
                player->SetUrlFrame(path, false, -1, -1);
                player->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
                player->SetIsUpdateCheckEnd(true);
                player->Play();
            } else {
                // The player object stays in videoPlayer even without a file. The code below still
                // tries to make the back button, and a press on it goes through End, which brings
                // the music back.
                plat::Log("OrviUiGalleryVideoPlay: no local video " + videoName);
            }
        } else {
            if (obj) obj->Destroy();
            plat::Log("OrviUiGalleryVideoPlay: no video player: " + error);
        }
    }
    // The button is placed at the position stored in the root of the chosen template, so gallery
    // and phone videos can have it in different places.
    const plat::TemplatePtr& tpl = isPhoneVideo ? phoneBackBtnObj : backBtnObj;
    if (backBtnObj && tpl && lab->canvasRoot) {
        std::string error;
        plat::Object* obj = tpl->Instantiate(parent.get(), tpl->root().position, OrviUiLinks::Assets(), &error);
        auto* btn = obj ? obj->GetComponent<plat::Button>() : nullptr;
        if (btn) {
            if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
            backBtn = plat::RefOf(btn);
            btn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
        } else {
            if (obj) obj->Destroy();
            plat::Log("OrviUiGalleryVideoPlay: no back button: " + error);
        }
    }
}

void OrviUiGalleryVideoPlay::End(const char* how) {
    // A back press landing in the frame the video ended finds nothing left.
    if (!videoPlayer && !backBtn && videoName.empty()) return;
    bool music = false;
    if (SoundMgr* sound = Kelvaro::sound.get()) {
        sound->PlayBgMusic();
        music = sound->bgMusic && sound->bgMusic->IsPlaying();
    }
    // Logged before Clear, which empties videoName.
    plat::Log("OrviUiGalleryVideoPlay : " + videoName + " " + how + ", music " + (music ? "on" : "off"));
    Clear();
}

void OrviUiGalleryVideoPlay::VideoPlayEnd(int64_t frame) {
    (void)frame;
    // The player goes away inside its own end call: it is freed after the frame.
    End("ended");
}

void OrviUiGalleryVideoPlay::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    End("left");
}
