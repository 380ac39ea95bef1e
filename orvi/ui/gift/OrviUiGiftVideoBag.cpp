/*
 * Plays a gift page's preview video. A press on the play button asks the shared download overlay
 * for the file, and the overlay answers through the complete or the fail callback set just before.
 * On completion the local path is looked up and handed to the player; on failure a tip opens.
 * loading_ ties the answer to the press: Clear and Close reset it, so a late answer starts
 * nothing.
 */
#include "orvi/ui/gift/OrviUiGiftVideoBag.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

OrviUiLoadingRes* Overlay() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->loadingRes.get() : nullptr;
}

}  // namespace

void OrviUiGiftVideoBag::Init() {
    videoPlayer->Init(MyVideoPlayerBase::SOURCE_URL);
    playBtn->onClick.Set(SelfRef(), [this] { PlayBtnClick(); });
    OrviUiGiftBagPage::Init();
}

void OrviUiGiftVideoBag::Fill(const ConfigDefOrvi::OrviGift& gift, const ConfigDefOrvi::OrviShop& goods) {
    (void)goods;
    giftVideoName = gift.video;
}

// Runs on closing and at the video's natural end. It leaves loading_ alone, so the end of one
// video does not cancel a fetch asked for in the meantime.
void OrviUiGiftVideoBag::StopPlayer() {
    if (!videoPlayer) return;
    videoPlayer->Clear();
    videoPlayer->Hide();
}

void OrviUiGiftVideoBag::Clear() {
    StopPlayer();
    // A fetch still under way finds the page closed and plays nothing.
    loading_ = false;
}

void OrviUiGiftVideoBag::Close() {
    Clear();
    OrviUiGiftBagPage::Close();
}

void OrviUiGiftVideoBag::PlayBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (giftVideoName.empty()) return;
    OrviUiLoadingRes* overlay = Overlay();
    if (!overlay) {
        plat::Log("OrviUiGiftVideoBag: no download overlay");
        return;
    }
    // The overlay is shared, so a start handler left on it must not run for this fetch.
    overlay->loadingStartFun.Clear();
    overlay->loadingCompleteFun.Set(SelfRef(), [this] { LoadingResComplete(); });
    overlay->loadingFailFun.Set(SelfRef(), [this] { LoadingResFail(); });
    // Set before the request, so an answer given inside the call still counts as asked for.
    loading_ = true;
    overlay->LoadingRes({giftVideoName}, {}, {}, true);
}

void OrviUiGiftVideoBag::DropCallbacks() {
    if (OrviUiLoadingRes* overlay = Overlay()) {
        overlay->loadingCompleteFun.Clear();
        overlay->loadingFailFun.Clear();
    }
}

void OrviUiGiftVideoBag::LoadingResComplete() {
    // Dropped first, on success and failure alike, so later downloads through the shared overlay
    // do not call back into this page.
    DropCallbacks();
    const bool asked = loading_;
    loading_ = false;
    // Closed while the video was fetched: it waits for the next play.
    if (!asked || !IsOpen() || !videoPlayer) return;
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    const std::string* path = load ? load->GetVideo(giftVideoName) : nullptr;
    if (!path || path->empty()) {
        plat::Log("OrviUiGiftVideoBag: no local video " + giftVideoName);
        return;
    }
    // A copy of the path, so the player calls below do not depend on the loader's pointer staying
    // valid.
    const std::string file = *path;
    videoPlayer->Show();
    // The picture shows from the first frame on; the dark frame until then.
    plat::RawImage* img = videoPlayer->videoImg.get();
    if (img) img->object()->SetActive(false);
    videoPlayer->prepareFun.Set(SelfRef(), [img = videoPlayer->videoImg](int64_t) {
        if (img) img->object()->SetActive(true);
    });
    videoPlayer->SetUrlFrame(file, false, -1, -1);
    videoPlayer->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
    videoPlayer->SetIsUpdateCheckEnd(true);
    videoPlayer->Play();
}

void OrviUiGiftVideoBag::LoadingResFail() {
    DropCallbacks();
    loading_ = false;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(LOAD_FAIL_TEXT, true, true);
}

void OrviUiGiftVideoBag::VideoPlayEnd(int64_t frame) {
    (void)frame;
    StopPlayer();
}
