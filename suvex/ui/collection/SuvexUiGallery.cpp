/*
 * Drives the gallery page: a tab fills the strip with cards, a card can be enlarged, and its video
 * is played, bought or set as the index background. Playback and background changes first check
 * that the file is here and otherwise go through a question and a download, so playVideoName and
 * changeIndexBgID carry the request across those callbacks. Purchases go out as commands and come
 * back through the complete and fail methods. Init must run before Show, since it records the
 * strip size and position that later resets return to.
 */
#include "suvex/ui/collection/SuvexUiGallery.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyButton.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataVideo.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/collection/SuvexUiCollectionFetch.h"
#include "suvex/ui/collection/SuvexUiGalleryBtnBar.h"
#include "suvex/ui/collection/SuvexUiGalleryBuyPage.h"
#include "suvex/ui/collection/SuvexUiGalleryItem.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"

namespace {

ResourcesLab* Lab() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr; }

// Gives {0, 0} without a canvas; Init then leaves the scroll view at its own size.
plat::Vec2 CanvasSize() {
    ResourcesLab* lab = Lab();
    plat::RectTransform* rect = lab && lab->canvasRoot ? plat::RectTransform::Of(lab->canvasRoot.get()) : nullptr;
    return rect ? rect->size() : plat::Vec2{0, 0};
}

// A template the resources name, else the page's own of that name.
plat::TemplatePtr TemplateOf(const plat::TemplatePtr& named, const char* fallback) {
    if (named) return named;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(fallback) : nullptr;
}

// True calls ShopShow(1, 0, 0) and false calls ShopShow(0, 1, 0).
void OpenShop(bool rmb) {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->ShopShow(rmb ? 1 : 0, rmb ? 0 : 1, 0);
}

void PlayBgMusic() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
}

}  // namespace

// Config types differ from the enum's own values, so a cast will not do: Quon is 3 in the enum but
// 4 in the config.
int SuvexUiGallery::VideoTypeOf(GalleryVideoType tab) {
    switch (tab) {
        case GalleryVideoType::HY:
            return 1;
        case GalleryVideoType::FL:
            return 2;
        case GalleryVideoType::Quon:
            return 4;
        default:
            return 0;
    }
}

plat::RectTransform* SuvexUiGallery::Content() const { return videoScroll ? videoScroll->Content() : nullptr; }

void SuvexUiGallery::Init() {
    scrollWidth = CanvasSize().x;
    if (plat::RectTransform* content = Content()) {
        // Height and position are taken once, before any cards exist, as the baseline that
        // ResetContent restores.
        scrollHeight = content->height();
        if (plat::RectTransform* view = plat::RectTransform::Of(videoScroll->object()); view && scrollWidth > 0)
            view->SetSize(scrollWidth, scrollHeight);
        scrollPos = content->localPosition();
    }
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    if (!myInfo) {
        // The stat bar is its own template, laid along the top of the page.
        const plat::AssetResolver* assets = SuvexUiLinks::Assets();
        plat::TemplatePtr tpl = assets ? assets->FindTemplate(GALLERY_MY_INFO) : nullptr;
        plat::Object* made = tpl ? tpl->Instantiate(object(), {250, 320, 0}, assets) : nullptr;
        SuvexUiGalleryMyInfo* bar = made ? made->GetComponentInChildren<SuvexUiGalleryMyInfo>() : nullptr;
        // An instance without the stat bar component is of no use to the page, so it is destroyed
        // instead of being left as a stray child.
        if (made && !bar) made->Destroy();
        if (bar) myInfo = plat::RefOf(bar);
    }
    buyPage->Init();
    if (myInfo) {
        myInfo->Init();
        // Registered with the main UI as well, so that the bar can be reached without going
        // through this page.
        if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->galleryMyInfo = myInfo;
    }
    if (btnBar) {
        btnBar->gallery = plat::RefOf(this);
        btnBar->Init();
    }
    galleryVideoType = GalleryVideoType::NULL_;
    changeIndexBgID = 0;
    playVideoName.clear();
    Hide();
}

// Moves the strip back to its recorded start and height. Callers pass a width of 0, and
// CreateVideoList then widens it card by card.
void SuvexUiGallery::ResetContent(float width) {
    if (plat::RectTransform* content = Content()) {
        content->SetLocalPosition(scrollPos);
        content->SetSize(width, scrollHeight);
    }
}

void SuvexUiGallery::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    // With no tab current, the first one chosen after opening builds its list even if it was also
    // the last one open; SelectTab ignores the current tab.
    galleryVideoType = GalleryVideoType::NULL_;
    changeIndexBgID = 0;
    scrollCurrentWidth = 0;
    playVideoName.clear();
    // A download started in an earlier visit must not begin playback in this one.
    loadPending_ = false;
    SuvexUiLinks::MoveWaitMask(object());
    if (ui) ui->IndexVideoBgPause();
    ResetContent(0);
    if (myInfo) myInfo->UpdateUi();
    btnBar->Show();
    object()->SetActive(true);
}

void SuvexUiGallery::Hide() { object()->SetActive(false); }

void SuvexUiGallery::DestroyItems() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
}

void SuvexUiGallery::DestroyPlayer() { MyRawImgVideoPlayer::Discard(myVideoPlayer, videoPlayerBackBtn); }

// Empties the page for leaving: tab, request, player and cards all go. Lowering loadPending_ makes
// a download still running end without playback. Hiding is left to the caller.
void SuvexUiGallery::Clear() {
    galleryVideoType = GalleryVideoType::NULL_;
    changeIndexBgID = 0;
    scrollCurrentWidth = 0;
    playVideoName.clear();
    loadPending_ = false;
    btnBar->Clear();
    ResetContent(0);
    DestroyPlayer();
    DestroyItems();
}

void SuvexUiGallery::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

void SuvexUiGallery::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexData* data = SuvexUiLinks::Data();
    if (data && data->viedo) data->viedo->ClearAddList();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    Clear();
    Hide();
    if (ui) ui->BackToIndex();
}

bool SuvexUiGallery::SelectTab(GalleryVideoType tab) {
    // Pressing the open tab keeps its cards and any selection; the false result tells the caller
    // that nothing was rebuilt.
    if (galleryVideoType == tab) return false;
    galleryVideoType = tab;
    CreateVideoList();
    return true;
}

// Builds the strip for the current tab from left to right. The old cards go first, so when a
// template, the config or the rows are missing the strip is left empty.
void SuvexUiGallery::CreateVideoList() {
    DestroyItems();
    ResetContent(0);
    scrollCurrentWidth = 0;
    SuvexResources* resources = SuvexUiLinks::Resources();
    plat::TemplatePtr tpl = TemplateOf(resources ? resources->galleryItem : nullptr, GALLERY_ITEM);
    plat::RectTransform* content = Content();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (!tpl || !content || !config || galleryVideoType == GalleryVideoType::NULL_) return;
    const auto rows = config->GetVideoList(VideoTypeOf(galleryVideoType));
    if (!rows || rows->empty()) return;
    float x = 0;
    for (const auto* row : *rows) {
        plat::Object* obj = tpl->Instantiate(content->object(), {x, 0, 0}, SuvexUiLinks::Assets());
        auto* item = obj ? obj->GetComponentInChildren<SuvexUiGalleryItem>() : nullptr;
        // All rows share one template, so if it lacks a card component the remaining rows would
        // fail as well and the build stops.
        if (!item) {
            plat::Log("SuvexUiGallery: template " + tpl->name() + " has no gallery card");
            if (obj) obj->Destroy();
            return;
        }
        // Named after the video, so automation can tell the cards apart.
        obj->SetName(std::string(GALLERY_CARD_NAME) + "_" + std::to_string(row->id));
        if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
        item->gallery = plat::RefOf(this);
        item->Init();
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        // Each card starts ITEM_OVERLAP before the end of the previous one. With cards 400 wide
        // they start at 0, 300 and 600, and x ends at 900, which becomes the content width.
        x += item->GetItemWidth() - ITEM_OVERLAP;
        if (x > content->width()) content->SetSize(x, scrollHeight);
    }
    const float bar = btnBar ? btnBar->GetBarWidth() : 0;
    // Leaves room for the button bar once the strip would reach it. With a 1000 wide view, a 200
    // wide bar and content of 900, 900 is over 800, so the width becomes 900 + 200 + 100 = 1200.
    // The 100 makes up for the overlap taken off after the last card, whose right edge is at 1000.
    if (content->width() > scrollWidth - bar) content->SetSize(content->width() + bar + 100, scrollHeight);
    // Kept as the unselected width, which UnSelectItem returns to after SelectItem has widened the
    // content.
    scrollCurrentWidth = content->width();
}

// Every card is told to unselect, not just the one given, so no caller has to know which is
// enlarged. A null item only restores the width.
void SuvexUiGallery::UnSelectItem(SuvexUiGalleryItem* item) {
    if (item)
        for (auto& card : itemList)
            if (card) card->UnSelect();
    if (plat::RectTransform* content = Content()) content->SetSize(scrollCurrentWidth, scrollHeight);
}

// Makes room for the enlarged card. The extra width is added to the current content width, so an
// earlier selection has to be undone through UnSelectItem first or the additions pile up.
void SuvexUiGallery::SelectItem(SuvexUiGalleryItem* item) {
    if (!item) return;
    float extra = 0;
    for (auto& card : itemList) {
        if (!card) continue;
        plat::RectTransform* rect = plat::RectTransform::Of(card->object());
        if (card.get() == item) {
            // Measured before Select changes the card. With a width of 400 and a scale of 1.5,
            // extra is 200: this card moves right by 40, each later one by 140, and the content
            // grows by 140. Cards before it stay put because extra is still 0 when the loop passes
            // them.
            extra = card->GetItemWidth() * card->GetSelectScale() - card->GetItemWidth();
            card->Select();
            if (rect) rect->SetLocalX(rect->localX() + extra * 0.2f);
        } else if (extra != 0 && rect) {
            rect->SetLocalX(rect->localX() + extra * 0.7f);
        }
    }
    if (plat::RectTransform* content = Content()) content->SetSize(content->width() + extra * 0.7f, scrollHeight);
}

void SuvexUiGallery::VideoPlay(const std::string& videoName) {
    if (videoName.empty()) return;
    // Stored before the check because the OK handler and the download callbacks take no arguments
    // and read the name from here.
    playVideoName = videoName;
    const SuvexUiCollectionFetch::List videos{videoName};
    // Only PLAY goes on at once. ASK continues in LoadingRes after OK, and STOP ends the request.
    if (SuvexUiCollectionFetch::Decide(&videos, nullptr, *this, [this] { LoadingRes(); }) ==
        SuvexUiCollectionFetch::Need::PLAY)
        VideoPlay();
}

void SuvexUiGallery::LoadingRes() {
    // Clear empties the name, so OK on a question that outlived the visit starts no download.
    if (playVideoName.empty()) return;
    const SuvexUiCollectionFetch::List videos{playVideoName};
    // Raised before Load so that a download completing inside the call is still accepted; lowered
    // again when there is no overlay to report back.
    loadPending_ = true;
    if (!SuvexUiCollectionFetch::Load(
            &videos, nullptr, false, *this, [this] { LoadingResComplete(); }, [this] { LoadingResFail(); }))
        loadPending_ = false;
}

void SuvexUiGallery::LoadingResComplete() {
    // A gallery left while the file came in stays closed.
    if (!loadPending_) return;
    loadPending_ = false;
    VideoPlay();
}

void SuvexUiGallery::LoadingResFail() {
    loadPending_ = false;
    SuvexUiCollectionFetch::Tell(LanguageSuvex().Gallery(3));
}

void SuvexUiGallery::VideoPlay() {
    // Closing any earlier player also clears the mask and restarts the music, so this must come
    // before the mask is opened and the music stopped below.
    VideoPlayerBackBtnClick();
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open("");
    if (Kelvaro::sound) Kelvaro::sound->StopBgMusic();
    ResourcesLab* lab = Lab();
    const plat::Vec2 canvas = CanvasSize();
    if (lab && lab->myRawImgVideoPlayerObj && lab->canvasRoot) {
        plat::Object* obj = lab->myRawImgVideoPlayerObj->Instantiate(object(), {0, 0, 0}, lab->assets);
        auto* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
        if (player) {
            obj->SetName("galleryVideoPlayer");
            myVideoPlayer = plat::RefOf(player);
            player->Init(MyVideoPlayerBase::SOURCE_URL);
            player->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
            // The picture takes touches itself, so they do not fall through to the cards behind
            // it.
            if (player->videoImg) player->videoImg->SetRaycastTarget(true);
            // In this case the player keeps its x and y scale and only z is set to 1; otherwise
            // the picture is fitted by Check169Scale from the canvas size.
            if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene()) {
                if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) {
                    const plat::Vec3 s = rect->localScale();
                    rect->SetLocalScale(plat::Vec3{s.x, s.y, 1});
                }
            } else if (player->videoImg) {
                SceneMgr::Check169Scale(plat::Vec3{canvas.x, canvas.y, 0}, player->videoImg.get());
            }
            ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
            const std::string* url = load ? load->GetVideo(playVideoName) : nullptr;
            if (url && !url->empty()) {
                // Copied so that the path does not depend on the loader's own string while the
                // player starts.
                const std::string path = *url;
                player->SetUrlFrame(path, false, -1, -1);
                // Set once more after SetUrlFrame, so the end of the video is reported even if
                // that call replaced the handler.
                player->endFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayEnd(frame); });
                player->SetIsUpdateCheckEnd(true);
                player->Play();
            } else {
                plat::Log("SuvexUiGallery: no local video " + playVideoName);
            }
        } else if (obj) {
            obj->Destroy();
        }
    }
    // The close button does not depend on the player: it is made even when no player or local file
    // was found, so the mask and music can still be restored by hand.
    SuvexResources* resources = SuvexUiLinks::Resources();
    plat::TemplatePtr tpl = TemplateOf(resources ? resources->backBtn : nullptr, GALLERY_BACK_BTN);
    if (tpl && lab && lab->canvasRoot) {
        plat::Object* obj = tpl->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
        auto* btn = obj ? obj->GetComponentInChildren<plat::Button>() : nullptr;
        if (!btn) {
            if (obj) obj->Destroy();
            return;
        }
        plat::RectTransform* rect = plat::RectTransform::Of(obj);
        if (rect) rect->SetLocalScale(1);
        float w = rect ? rect->width() : 0;
        float h = rect ? rect->height() : 0;
        // Where the button has a MyButton, its own size is used for the placement instead of the
        // rect's.
        if (auto* my = obj->GetComponent<MyButton>()) {
            my->Init();
            w = my->GetWidth();
            h = my->GetHeight();
        }
        // Places the button in the top right corner, measured from the centre of the page. On a
        // 1280 by 720 canvas an 80 by 80 button lands at (600, 320), so with a centred pivot its
        // edges meet the canvas edges.
        if (rect) rect->SetLocalPosition(canvas.x * 0.5f - w * 0.5f, canvas.y * 0.5f - h * 0.5f, 0);
        videoPlayerBackBtn = plat::RefOf(btn);
        btn->onClick.Set(SelfRef(), [this] { VideoPlayerBackBtnClick(); });
    }
}

// Reached from the close button, from the end of the video and at the start of each playback, so
// it has to work with no player open.
void SuvexUiGallery::VideoPlayerBackBtnClick() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    PlayBgMusic();
    if (myVideoPlayer) {
        // Read after the music was restarted, so the log shows whether it really came back.
        SoundMgr* sound = Kelvaro::sound.get();
        const bool music = sound && sound->bgMusic && sound->bgMusic->IsPlaying();
        plat::Log("SuvexUiGallery : " + playVideoName + " closed, music " + (music ? "on" : "off"));
    }
    DestroyPlayer();
}

void SuvexUiGallery::VideoPlayEnd(int64_t frame) {
    (void)frame;
    VideoPlayerBackBtnClick();
}

// Asks before unlocking, with the huiYiUnlock figure from the config put into the text. Nothing is
// sent until OK, and without the config row or the tip no question appears.
void SuvexUiGallery::BuyHy() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!base || !tip) return;
    const std::vector<std::string> values{std::to_string(base->huiYiUnlock)};
    tip->OpenTip1(LanguageSuvex().Gallery(1, &values), true);
    tip->okBtnClickFun.Set(SelfRef(), [this] { BuyHyOkClick(); });
    tip->cancelBtnClickFun = nullptr;
}

void SuvexUiGallery::BuyHyOkClick() {
    // The mask stays up while the command is under way; BuyHyComplete or BuyHyFail has to follow
    // to take it down.
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open("");
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->UnLockHyVideo();
}

void SuvexUiGallery::BuyHyComplete() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    SuvexUiCollectionFetch::Tell(LanguageSuvex().Gallery(2));
}

void SuvexUiGallery::BuyHyFail(int result) {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    CheckBuyHyFail(result);
}

void SuvexUiGallery::CheckBuyHyFail(int result) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->UnLockHyVideoFail(result);
    SceneTip* tip = SuvexUiLinks::Tip();
    // Only -1 turns OK into a way to the shop. The handler is set after the error tip is shown, so
    // it replaces whatever that call put there.
    if (tip && result == -1) tip->okBtnClickFun.Set(SelfRef(), [this] { BuyHyFailTipOkBtnClick(); });
}

void SuvexUiGallery::BuyHyFailTipOkBtnClick() {
    // The page is emptied and hidden before the shop opens, so no player or cards remain behind
    // it.
    Clear();
    Hide();
    OpenShop(true);
}

void SuvexUiGallery::BuyMomeryFail(int result) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->BuyMomeryFial(result);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // Codes -8 and -5 lead to OpenShop(false), -6 and -3 to OpenShop(true). For any other code OK
    // keeps what the error tip gave it, so a result of -1 opens no shop from here.
    if (result == -8 || result == -5)
        tip->okBtnClickFun.Set(SelfRef(), [this] { BuyMomeryFailTipOkBtnClickMoney(); });
    else if (result == -6 || result == -3)
        tip->okBtnClickFun.Set(SelfRef(), [this] { BuyMomeryFailTipOkBtnClickRMB(); });
}

void SuvexUiGallery::BuyMomeryFailTipOkBtnClickRMB() {
    Clear();
    Hide();
    OpenShop(true);
}

void SuvexUiGallery::BuyMomeryFailTipOkBtnClickMoney() {
    Clear();
    Hide();
    OpenShop(false);
}

// Sends the command at once when the file is here. Otherwise the id waits in changeIndexBgID while
// the player is asked and the file is fetched. An empty name is ignored before anything is stored.
void SuvexUiGallery::ChangeIndexBg(int id, const std::string& videoName) {
    if (videoName.empty()) return;
    changeIndexBgID = id;
    playVideoName = videoName;
    const SuvexUiCollectionFetch::List videos{videoName};
    if (SuvexUiCollectionFetch::Decide(&videos, nullptr, *this, [this] { LoadingBg(); }) ==
        SuvexUiCollectionFetch::Need::PLAY)
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->ChangeIndexBg(id);
}

void SuvexUiGallery::LoadingBg() {
    const SuvexUiCollectionFetch::List videos{playVideoName};
    SuvexUiCollectionFetch::Load(
        &videos, nullptr, false, *this, [this] { LoadingBgComplete(); }, [this] { LoadingBgFail(); });
}

// Second half of ChangeIndexBg, run once the download is done; the callback carries no arguments,
// so the id comes from the field.
void SuvexUiGallery::LoadingBgComplete() {
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ChangeIndexBg(changeIndexBgID);
}
