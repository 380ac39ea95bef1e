/*
 * Runs the wardrobe page: a grid of outfits, the video and voice lines of the selected one, and
 * the request to use an outfit as the index background. Show builds the player and grid and
 * selects an outfit; Run, given the current time, ends the selection lock and the change effect.
 * Selecting or putting on an outfit first checks its files through SuvexUiCollectionFetch and
 * either goes on at once or resumes in a Complete callback. Those callbacks read currentItem,
 * changeIndexBgID and playVideoName, which Clear resets, so a download that ends after the page
 * closed has no effect.
 */
#include "suvex/ui/collection/SuvexUiWardrobe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/template/AssetResolver.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneTip.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/collection/SuvexUiCollectionFetch.h"
#include "suvex/ui/collection/SuvexUiWardrobeListItem.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"
#include "suvex/ui/story/SuvexUiStroyDialogueAudio.h"

namespace {

// A template already held by the resources wins; the lookup by name is used when that one is null,
// and may itself give null.
plat::TemplatePtr TemplateOf(const plat::TemplatePtr& named, const char* fallback) {
    if (named) return named;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(fallback) : nullptr;
}

std::string General(int index) { return Kelvaro::language ? Kelvaro::language->General(index) : std::string(); }

void SendChangeIndexBg(int id) {
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ChangeIndexBg(id);
}

void OpenShop(bool rmb) {
    // The first two arguments are opposites: true gives ShopShow(1, 0, 0), false gives ShopShow(0,
    // 1, 0).
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->ShopShow(rmb ? 1 : 0, rmb ? 0 : 1, 0);
}

// The outfit's voice lines to check or fetch; an empty slot has no file.
std::vector<std::string> Voices(const SuvexUiWardrobeListItem& item) {
    std::vector<std::string> out;
    for (const std::string* name : {&item.GetAudio0(), &item.GetAudio1(), &item.GetAudio2(), &item.GetAudio3()})
        if (!name->empty()) out.push_back(*name);
    // Skipping empty slots shifts the positions: with slots 0 and 2 filled, the list has two
    // entries, at 0 and 1. Use it for file checks, not to find the line of a button; Voice reads
    // the slots directly for that.
    return out;
}

}  // namespace

float SuvexUiWardrobe::Now() {
    // 0 means no lock: a selection at the clock's very start still locks.
    return std::max(plat::FrameLoop::Current().Now(), 1e-6f);
}

// Without a config the interval is 0, so the lock taken by SelectItem ends at the next Run.
float SuvexUiWardrobe::SelectInterval() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    return base ? base->wardrobeSelectInterval : 0;
}

plat::RectTransform* SuvexUiWardrobe::Content() const { return scroll ? scroll->Content() : nullptr; }

void SuvexUiWardrobe::Init() {
    plat::AudioSource* source = object()->AddComponent<plat::AudioSource>();
    source->SetLoop(false);
    source->SetVolume(SuvexUiStroyDialogueAudio::MusicVol());
    audioSource = plat::RefOf(source);
    if (plat::RectTransform* content = Content()) {
        // The content's original size, kept because CreateListItem may grow it and Clear has to
        // set it back.
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    startChangeEffectTime = 0;
    itemSelectInterval = 0;
    // A stat bar that is already bound is kept, so a second Init does not build another.
    if (!myInfo) {
        // The stat bar is its own template, laid along the top of the page.
        const plat::AssetResolver* assets = SuvexUiLinks::Assets();
        plat::TemplatePtr tpl = assets ? assets->FindTemplate(WARDROBE_MY_INFO) : nullptr;
        plat::Object* made = tpl ? tpl->Instantiate(object(), {250, 320, 0}, assets) : nullptr;
        SuvexUiWardrobeMyInfo* bar = made ? made->GetComponentInChildren<SuvexUiWardrobeMyInfo>() : nullptr;
        // An instance without the expected component is of no use, and would stay on the page if
        // it were not destroyed.
        if (made && !bar) made->Destroy();
        if (bar) myInfo = plat::RefOf(bar);
    }
    if (myInfo) {
        myInfo->Init();
        // Made on first opening, after the player's values came in.
        myInfo->UpdateUi();
        if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->wardrobeMyInfo = myInfo;
    }
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    audioBtn0->onClick.Set(SelfRef(), [this] { AudioBtn0Click(); });
    audioBtn1->onClick.Set(SelfRef(), [this] { AudioBtn1Click(); });
    audioBtn2->onClick.Set(SelfRef(), [this] { AudioBtn2Click(); });
    audioBtn3->onClick.Set(SelfRef(), [this] { AudioBtn3Click(); });
    // Comes after the scroll size was stored, since Clear sizes the content from it; run earlier,
    // it would apply the fields' old values.
    Clear();
    object()->SetActive(false);
}

void SuvexUiWardrobe::Run(float time) {
    // A start time of 0 means no lock. With an interval of 0.5 and a selection at 10.0, the first
    // Run at 10.5 or later frees the grid. The time passed in must come from the same clock as
    // Now.
    if (itemSelectInterval != 0 && time - itemSelectInterval >= SelectInterval()) itemSelectInterval = 0;
    if (startChangeEffectTime != 0 && time - startChangeEffectTime >= CHANGE_EFFECT_TIME) {
        // The effect is removed by time, not by its own end, and the start time goes back to 0 so
        // this runs once per effect.
        if (changeEffect) changeEffect->Destroy();
        changeEffect.reset();
        startChangeEffectTime = 0;
    }
}

void SuvexUiWardrobe::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexUiLinks::MoveWaitMask(object());
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    // Clear destroys the player, so each opening after a close makes a new one; a player still
    // present is reused.
    if (lab && lab->myRawImgVideoPlayerObj && !videoPlayer) {
        plat::Object* obj = lab->myRawImgVideoPlayerObj->Instantiate(object(), VIDEO_PLAYER_POS, lab->assets);
        auto* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
        if (player) {
            obj->SetName("wardrobeVideoPlayer");
            if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
            obj->SetAsFirstSibling();
            player->Init(MyVideoPlayerBase::SOURCE_URL);
            player->prepareFun.Set(SelfRef(), [this](int64_t frame) { VideoPlayerPrepare(frame); });
            // The player stays hidden until PlayItemVideo has an address to show.
            player->Stop();
            player->Hide();
            if (player->videoImg)
                if (plat::RectTransform* img = plat::RectTransform::Of(player->videoImg->object()))
                    img->SetSize(VIDEO_PLAYER_WIDTH, VIDEO_PLAYER_HEIGHT);
            videoPlayer = plat::RefOf(player);
        } else if (obj) {
            // The template made an object without a player component, so it is removed instead of
            // staying under the page.
            obj->Destroy();
        }
    }
    object()->SetActive(true);
    CreateListItem();
    // The lock lets only the first of these through: the outfit worn, else
    // the first one.
    SuvexData* data = SuvexUiLinks::Data();
    const int inUse = data && data->role ? data->role->indexBgID : 0;
    // With video ids 7, 8, 9 and 8 worn, the second pass selects 8 and takes the lock, and the
    // last pass's call for 7 is turned away. With none of them worn, that last call selects 7.
    for (size_t i = 0; i < itemList.size(); ++i) {
        if (itemList[i] && itemList[i]->GetVideoID() == inUse) SelectItem(itemList[i].get());
        if (i + 1 == itemList.size() && itemList.front()) SelectItem(itemList.front().get());
    }
}

void SuvexUiWardrobe::Hide() {
    // Clear comes first so the wardrobe's own video and voice have stopped before the index
    // background plays again.
    Clear();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->IndexVideoBgPlay();
    object()->SetActive(false);
}

void SuvexUiWardrobe::DestroyItems() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    // The references go together with their objects, so no later loop meets a destroyed card.
    itemList.clear();
}

// Returns the page to its state before Show. It may run twice in a row, as it does on the way
// back: what it destroys is checked first and its reference dropped after.
void SuvexUiWardrobe::Clear() {
    if (plat::RectTransform* content = Content()) {
        content->SetLocalPosition(0, 0, 0);
        content->SetSize(scrollWidth, scrollHeight);
    }
    if (videoPlayer) {
        // Taken off before the player stops, so a late prepare report cannot reach
        // VideoPlayerPrepare on a closed page.
        videoPlayer->prepareFun.Clear();
        videoPlayer->Stop();
        videoPlayer->object()->Destroy();
    }
    videoPlayer.reset();
    DestroyItems();
    if (changeEffect) changeEffect->Destroy();
    changeEffect.reset();
    // LoadingResComplete and LoadingIndexBgAndItemVideoComplete stop on an empty currentItem, and
    // LoadingBgComplete on a zero changeIndexBgID. Leaving these set would let a late download act
    // on a closed page.
    currentItem.reset();
    changeIndexBgID = 0;
    startChangeEffectTime = 0;
    playVideoName.clear();
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
    // Frees the lock, or the next Show could not select an outfit.
    itemSelectInterval = 0;
}

void SuvexUiWardrobe::UpdateUi() {
    if (myInfo) myInfo->UpdateUi();
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

void SuvexUiWardrobe::BackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    Clear();
    Hide();
    if (ui) ui->BackToIndex();
}

void SuvexUiWardrobe::Voice(int index) {
    if (!currentItem) return;
    const SuvexUiWardrobeListItem& item = *currentItem;
    const std::string* names[] = {&item.GetAudio0(), &item.GetAudio1(), &item.GetAudio2(), &item.GetAudio3()};
    // The index is not checked: it must be 0 to 3, as the four button handlers pass it.
    PlayAudio(*names[index]);
}

void SuvexUiWardrobe::AudioBtn0Click() { Voice(0); }
void SuvexUiWardrobe::AudioBtn1Click() { Voice(1); }
void SuvexUiWardrobe::AudioBtn2Click() { Voice(2); }
void SuvexUiWardrobe::AudioBtn3Click() { Voice(3); }

void SuvexUiWardrobe::PlayAudio(const std::string& audioName) {
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::BundlePtr bundle = load && !audioName.empty() ? load->GetResources(audioName) : nullptr;
    // Leaves before the Stop below, so a line whose file is not there lets the one now playing go
    // on.
    if (!bundle || !audioSource) return;
    if (audioSource->IsPlaying()) audioSource->Stop();
    audioSource->SetClip(bundle->GetAudioClip(audioName));
    // Read again for each line, so a volume changed since Init applies from the next line played.
    audioSource->SetVolume(SuvexUiStroyDialogueAudio::MusicVol());
    audioSource->Play();
}

void SuvexUiWardrobe::CreateListItem() {
    // A second opening without a close in between builds the grid once.
    DestroyItems();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    SuvexResources* resources = SuvexUiLinks::Resources();
    plat::TemplatePtr tpl = TemplateOf(resources ? resources->wardrobeListItem : nullptr, WARDROBE_LIST_ITEM);
    plat::RectTransform* content = Content();
    // If the config, outfits, template or scroll content is missing, the grid stays empty, and
    // Show then has nothing to select.
    if (!config || !config->GetWardrobeList() || config->GetWardrobeList()->empty() || !tpl || !content) return;
    const std::vector<ConfigDefSuvex::SuvexWardrobe> rows = *config->GetWardrobeList();
    // Cards fill a row from left to right with gaps of 40. For cards 200 wide and 300 high, the
    // second stands at x = 50 + 240 = 290, and the next row starts at x = 50, y = -340. The height
    // h begins at 300 and becomes 640 when the first row is full.
    float x = 50;
    float y = 0;
    int col = 0;
    float h = 0;
    for (const auto& row : rows) {
        plat::Object* obj = tpl->Instantiate(content->object(), {x, y, 0}, SuvexUiLinks::Assets());
        auto* item = obj ? obj->GetComponentInChildren<SuvexUiWardrobeListItem>() : nullptr;
        if (!item) {
            plat::Log("SuvexUiWardrobe: template " + tpl->name() + " has no outfit");
            if (obj) obj->Destroy();
            // Every row uses the same template, so the loop ends here instead of failing again for
            // each outfit.
            return;
        }
        // Named after the outfit, so automation can tell them apart.
        obj->SetName(std::string(OUTFIT_NAME) + "_" + std::to_string(row.id));
        if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
        item->wardrobe = plat::RefOf(this);
        item->Init();
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        const float height = item->GetHeight();
        if (h == 0) h = height;
        if (++col > COL - 1) {
            col = 0;
            h += height + 40;
            y -= height + 40;
            x = 50;
        } else {
            x += item->GetWidth() + 40;
        }
    }
    // Grows the scroll area but does not shrink it; a short list keeps the current size.
    if (h > content->height()) content->SetSize(scrollWidth, h);
}

void SuvexUiWardrobe::SelectItem(SuvexUiWardrobeListItem* item) {
    // While the lock holds, a further selection is dropped, not queued, which keeps quick clicks
    // from starting one video after another.
    if (itemSelectInterval != 0 || !item) return;
    // The lock is taken before the check for the same card, so clicking the current outfit also
    // blocks the others for the interval.
    itemSelectInterval = Now();
    if (currentItem.get() == item) return;
    // Must be set before Decide, because LoadingRes builds its file list from it.
    currentItem = plat::RefOf(item);
    const std::vector<std::string> videos{item->GetPlayVideoName()};
    const std::vector<std::string> voices = Voices(*item);
    // PLAY starts the video here; otherwise it starts from LoadingResComplete, after LoadingRes
    // has loaded the files.
    if (SuvexUiCollectionFetch::Decide(&videos, &voices, *this, [this] { LoadingRes(); }) ==
        SuvexUiCollectionFetch::Need::PLAY)
        PlayItemVideo(item->GetPlayVideoName());
}

void SuvexUiWardrobe::LoadingRes() {
    if (!currentItem) return;
    // Built from the outfit current at this moment, not from the one selected when the question of
    // loading came up.
    const std::vector<std::string> videos{currentItem->GetPlayVideoName()};
    const std::vector<std::string> voices = Voices(*currentItem);
    SuvexUiCollectionFetch::Load(
        &videos, &voices, true, *this, [this] { LoadingResComplete(); }, [this] { LoadingResFail(); });
}

void SuvexUiWardrobe::LoadingResComplete() {
    // A wardrobe left while the files came in has no outfit to show.
    if (currentItem) PlayItemVideo(currentItem->GetPlayVideoName());
}

void SuvexUiWardrobe::LoadingResFail() { SuvexUiCollectionFetch::Tell(General(15)); }

void SuvexUiWardrobe::CreateChangeEffect() {
    // At most one effect is kept: a quick change of outfit replaces the running one and starts its
    // time anew.
    if (changeEffect) changeEffect->Destroy();
    changeEffect.reset();
    SuvexResources* resources = SuvexUiLinks::Resources();
    plat::TemplatePtr tpl = TemplateOf(resources ? resources->wardrobeChangeEffect : nullptr, WARDROBE_CHANGE_EFFECT);
    if (!tpl) return;
    startChangeEffectTime = Now();
    if (plat::Object* obj = tpl->Instantiate(object(), VIDEO_PLAYER_POS, SuvexUiLinks::Assets())) {
        if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
        changeEffect = obj->SelfRef();
    }
}

void SuvexUiWardrobe::PlayItemVideo(const std::string& videoName) {
    // The effect starts before the address is looked up, so it shows even when no video can be
    // played.
    CreateChangeEffect();
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    const std::string* url = load && !videoName.empty() ? load->GetVideo(videoName) : nullptr;
    if (!url || url->empty() || !videoPlayer) return;
    const std::string path = *url;
    videoPlayer->Show();
    // The address is already loaded, so Play is enough and the video need not be set up again.
    if (videoPlayer->IsSameUrl(path)) {
        videoPlayer->Play();
        return;
    }
    // For a new address the old video stops first; VideoPlayerPrepare calls Play once the player
    // reports that it is ready.
    videoPlayer->Stop();
    videoPlayer->SetUrlTime(path, true, -1, -1);
}

void SuvexUiWardrobe::VideoPlayerPrepare(int64_t frame) {
    (void)frame;
    // Show made the player the first child. Moving bgImg to the front of the order now places the
    // player after it.
    bgImg->object()->SetAsFirstSibling();
    if (videoPlayer) videoPlayer->Play();
}

// Puts an outfit on: shows its video and asks for the matching index background. The two may need
// different files, so each is checked by itself and what is already there need not wait for the
// other. Without a config row for the video nothing happens.
void SuvexUiWardrobe::PutOn(SuvexUiWardrobeListItem* item) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* found = item && config ? config->GetVideo(item->GetVideoID()) : nullptr;
    if (!found) return;
    const ConfigDefSuvex::SuvexVideo bg = *found;
    const std::vector<std::string> outfitVideos{item->GetPlayVideoName()};
    const std::vector<std::string> voices = Voices(*item);
    const std::vector<std::string> bgVideos{bg.name};
    const bool outfitMissing = SuvexUiCollectionFetch::IsMissing(&outfitVideos, &voices);
    const bool bgMissing = SuvexUiCollectionFetch::IsMissing(&bgVideos, nullptr);
    // Only the background is missing: the outfit plays now, and ChangeIndexBg sends the request
    // when its file is there.
    if (bgMissing && !outfitMissing) {
        PlayItemVideo(item->GetPlayVideoName());
        ChangeIndexBg(bg.id, bg.name);
    } else if (outfitMissing && !bgMissing) {
        // Only the outfit's files are missing: SelectItem gets them, while the background request
        // goes out at once, even if the selection lock turns SelectItem away.
        SelectItem(item);
        SendChangeIndexBg(item->GetVideoID());
    } else {
        // Both are there or both are missing, so one check and, if needed, one download cover the
        // two.
        ChangeIndexBgAndItemVideo({item->GetPlayVideoName(), bg.name}, voices, bg.id, bg.name, item);
    }
}

void SuvexUiWardrobe::ChangeIndexBg(int id, const std::string& videoName) {
    if (videoName.empty()) return;
    // Stored before Decide because the loading steps take no arguments: LoadingBg reads the name
    // and LoadingBgComplete the id.
    changeIndexBgID = id;
    playVideoName = videoName;
    const std::vector<std::string> videos{videoName};
    if (SuvexUiCollectionFetch::Decide(&videos, nullptr, *this, [this] { LoadingBg(); }) ==
        SuvexUiCollectionFetch::Need::PLAY)
        SendChangeIndexBg(id);
}

void SuvexUiWardrobe::LoadingBg() {
    if (playVideoName.empty()) return;
    const std::vector<std::string> videos{playVideoName};
    SuvexUiCollectionFetch::Load(
        &videos, nullptr, false, *this, [this] { LoadingBgComplete(); }, [this] { LoadingBgFail(); });
}

void SuvexUiWardrobe::LoadingBgComplete() {
    // A wardrobe left while the file came in asks for nothing.
    if (changeIndexBgID != 0) SendChangeIndexBg(changeIndexBgID);
}

void SuvexUiWardrobe::LoadingBgFail() { SuvexUiCollectionFetch::Tell(General(15)); }

void SuvexUiWardrobe::ChangeIndexBgAndItemVideo(const std::vector<std::string>& videoList,
                                                const std::vector<std::string>& audioList, int bgIndexID,
                                                const std::string& videoName, SuvexUiWardrobeListItem* item) {
    // Sets the outfit directly, past the lock in SelectItem, so putting one on works right after a
    // selection. A null item empties currentItem, and the steps below then do nothing.
    currentItem = item ? plat::RefOf(item) : plat::Ref<SuvexUiWardrobeListItem>();
    changeIndexBgID = bgIndexID;
    playVideoName = videoName;
    // With all files there, the same Complete step is called directly, so both ways end alike.
    if (SuvexUiCollectionFetch::Decide(&videoList, &audioList, *this, [this] { LoadingIndexBgAndItemVideo(); }) ==
        SuvexUiCollectionFetch::Need::PLAY)
        LoadingIndexBgAndItemVideoComplete();
}

void SuvexUiWardrobe::LoadingIndexBgAndItemVideo() {
    if (!currentItem) return;
    // Rebuilt from the stored fields, since videoList and audioList belong to the call that led
    // here.
    const std::vector<std::string> videos{currentItem->GetPlayVideoName(), playVideoName};
    const std::vector<std::string> voices = Voices(*currentItem);
    SuvexUiCollectionFetch::Load(
        &videos, &voices, false, *this, [this] { LoadingIndexBgAndItemVideoComplete(); },
        [this] { LoadingIndexBgAndItemVideoFail(); });
}

void SuvexUiWardrobe::LoadingIndexBgAndItemVideoComplete() {
    // Both values are needed, and Clear resets both, so a page closed during the download sends no
    // request and plays nothing.
    if (!currentItem || changeIndexBgID == 0) return;
    SendChangeIndexBg(changeIndexBgID);
    PlayItemVideo(currentItem->GetPlayVideoName());
}

void SuvexUiWardrobe::LoadingIndexBgAndItemVideoFail() { SuvexUiCollectionFetch::Tell(General(15)); }

void SuvexUiWardrobe::UnlockWardrobeFail(int result) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->UnlockWardrobeFail(result);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    // Picks what the tip's OK button does: -6 and -3 lead to UnlockFailTipOkBtnClickRMB, -5 to
    // UnlockFailTipOkBtnClickMoney. For other results the button's handler is left as it is.
    if (result == -6 || result == -3)
        tip->okBtnClickFun.Set(SelfRef(), [this] { UnlockFailTipOkBtnClickRMB(); });
    else if (result == -5)
        tip->okBtnClickFun.Set(SelfRef(), [this] { UnlockFailTipOkBtnClickMoney(); });
}

// The wardrobe closes before the shop opens, so its video and voice do not play on behind it.
void SuvexUiWardrobe::UnlockFailTipOkBtnClickRMB() {
    Clear();
    Hide();
    OpenShop(true);
}

void SuvexUiWardrobe::UnlockFailTipOkBtnClickMoney() {
    Clear();
    Hide();
    OpenShop(false);
}
