/*
 * Runs the home screen: one video player serves first the first-run video and then the looping
 * background, with a still picture underneath. Init builds the player and widgets. CheckFirstVideo
 * then goes either through PlayFirstVideo or straight to EndFirstVideo, the common point where
 * widgets, background, music and tutorial start. Files reach the player through LoadBg, which
 * hides the picture when the file changes; the player's prepare callback shows it again. Without a
 * player or a file the still picture remains and the screen works on.
 */
#include "suvex/ui/index/SuvexUiIndex.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/index/SuvexUiIndexGiftBag.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/index/SuvexUiIndexWeek.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"

namespace {

// A function-local static shared by all instances. Texts stay in it until ResetMissing, so each
// distinct message is logged once, while a different error text counts as new.
std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

// Logs a missing piece of the content the first time it is seen.
void LogMissingOnce(const std::string& what) {
    if (Logged().insert(what).second) plat::Log("SuvexUiIndex: no " + what);
}

SuvexDataRole* Role() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->role ? data->role.get() : nullptr;
}

ResourcesLab* Lab() { return Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr; }

}  // namespace

void SuvexUiIndex::ResetMissing() { Logged().clear(); }

void SuvexUiIndex::Tell(std::string_view call) {
    if (auto& observer = SuvexUi::Observer()) observer(call);
}

// The six widgets and bgImg are used without a null test, so they must be linked before this runs.
// The video player alone is optional.
void SuvexUiIndex::Init() {
    girlInfo->Init();
    menu->Init();
    myInfo->Init();
    live->Init();
    week->Init();
    giftBag->Init();
    isPlayFirstVideo = false;
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->MovePrizeTip(object(), 0);
        ui->LiveCheckData();
        ui->RearmIndexEffects();
    }
    ResourcesLab* lab = Lab();
    if (lab && lab->myRawImgVideoPlayerObj && lab->canvasRoot) {
        std::string error;
        plat::Object* obj =
            lab->myRawImgVideoPlayerObj->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets(), &error);
        MyRawImgVideoPlayer* player = obj ? obj->GetComponent<MyRawImgVideoPlayer>() : nullptr;
        if (player) {
            // The player takes the first place here and bgImg takes it afterwards, which gives the
            // order bgImg, player, widgets. Swapping the two steps would put the video under the
            // still picture.
            obj->SetAsFirstSibling();
            player->Init(MyVideoPlayerBase::SOURCE_URL);
            // Makes the picture visible only once the player reports that it is prepared; until
            // then the still background is seen.
            player->prepareFun.Set(SelfRef(), [this](int64_t) { ShowVideoImg(true); });
            videoBg = plat::RefOf(player);
        } else {
            LogMissingOnce("background video player: " + error);
        }
    } else {
        LogMissingOnce("background video player template or canvas");
    }
    // The still picture lies under the video.
    bgImg->object()->SetAsFirstSibling();
    ShowVideoImg(false);
    FitBgVideo();
}

// Needs the player's picture, so Init calls it after videoBg is set; without a player it does
// nothing.
void SuvexUiIndex::FitBgVideo() {
    MyRawImgVideoPlayer* player = videoBg.get();
    plat::RawImage* img = player ? player->videoImg.get() : nullptr;
    if (!img) return;
    plat::RectTransform* rect = plat::RectTransform::Of(player->object());
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene()) {
        const plat::Vec3 s = rect->localScale();
        rect->SetLocalScale({s.x, s.y, 1});
        return;
    }
    ResourcesLab* lab = Lab();
    if (!lab || !lab->canvasRoot) return;
    const plat::Vec2 canvas = plat::RectTransform::Of(lab->canvasRoot.get())->size();
    SceneMgr::Check169Scale(plat::Vec3{canvas.x, canvas.y, 0}, img);
}

void SuvexUiIndex::Run(float time) { live->Run(time); }

// Returns an empty string for an empty name, an unknown name or a file no longer on disk, and
// callers take that as "no video".
std::string SuvexUiIndex::VideoPath(const std::string& name) {
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    const std::string* path = load && !name.empty() ? load->GetVideo(name) : nullptr;
    // A cached path whose file went away counts as missing.
    if (!path || path->empty() || !plat::Files::Exists(*path)) {
        LogMissingOnce("video file of " + name);
        return {};
    }
    return *path;
}

// An ID without a row gives an empty path and no log line, since the lookup by name is never
// reached.
std::string SuvexUiIndex::VideoPath(int videoID) {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetVideo(videoID) : nullptr;
    return row ? VideoPath(row->name) : std::string();
}

void SuvexUiIndex::ShowVideoImg(bool show) {
    // Hidden by alpha: the player decodes only a picture that is drawn.
    if (videoBg && videoBg->videoImg) videoBg->videoImg->SetAlpha(show ? 1.0f : 0.0f);
}

// Expects a path that has been checked already. The player is paused before the switch, and
// playing is left to the caller.
void SuvexUiIndex::LoadBg(const std::string& path, bool loop) {
    if (!videoBg) return;
    videoBg->Pause();
    // Compared before the new file is set. Another file hides the picture so the old frame does
    // not linger; the same file keeps it visible.
    if (!videoBg->IsSameUrl(path)) ShowVideoImg(false);
    bgUrl_ = path;
    videoBg->SetUrlFrame(path, loop, -1, -1);
}

// Covers four widgets only. The live notice and the gift bag are handled by the callers, as the
// bag's button depends on the role's data.
void SuvexUiIndex::ShowWidgets(bool show) {
    if (girlInfo) show ? girlInfo->Show() : girlInfo->Hide();
    if (myInfo) show ? myInfo->Show() : myInfo->Hide();
    if (menu) show ? menu->Show() : menu->Hide();
    if (week) show ? week->Show() : week->Hide();
}

void SuvexUiIndex::CheckFirstVideo() {
    SuvexDataRole* role = Role();
    // A firstVideoID of -1 means there is no first-run video; missing role data is treated the
    // same way.
    if (!role || role->firstVideoID == -1)
        EndFirstVideo(0);
    else
        PlayFirstVideo();
}

// Hides everything first and looks for the video afterwards. If no row, setting, file or player is
// found, EndFirstVideo brings the widgets back in the same call.
void SuvexUiIndex::PlayFirstVideo() {
    isPlayFirstVideo = true;
    ShowWidgets(false);
    live->Hide();
    giftBag->Hide();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    SuvexDataRole* role = Role();
    const auto* row = config && role ? config->GetVideo(role->firstVideoID) : nullptr;
    const auto* base = config ? config->GetBase(SuvexUiLinks::StroyID()) : nullptr;
    // Three things must agree: the role's video has a row, the base row allows a first video, and
    // the file exists.
    const std::string path = row && base && base->isPlayFirstVideo ? VideoPath(row->name) : std::string();
    if (path.empty() || !videoBg) {
        EndFirstVideo(0);
        return;
    }
    // End checking is on for this one run, because the first video does not loop and its end has
    // to call EndFirstVideo.
    videoBg->SetIsUpdateCheckEnd(true);
    videoBg->endFun.Set(SelfRef(), [this](int64_t frame) { EndFirstVideo(frame); });
    LoadBg(path, false);
    videoBg->Play();
}

// Also called directly with frame 0 when no first video plays, so it must not assume that one was
// loaded.
void SuvexUiIndex::EndFirstVideo(int64_t frame) {
    (void)frame;
    isPlayFirstVideo = false;
    ShowWidgets(true);
    // The bag was hidden apart from the other widgets, and UpdateUi shows its button again only if
    // the role still qualifies.
    giftBag->UpdateUi();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) {
        ui->LiveCheckData();
        ui->RearmIndexEffects();
    }
    if (videoBg) {
        // The callback and the end check belong to the first-run video. Both come off before the
        // looping background is loaded, so it cannot trigger this method again.
        videoBg->endFun.Clear();
        videoBg->SetIsUpdateCheckEnd(false);
        SuvexDataRole* role = Role();
        const ConfigSuvex* config = SuvexUiLinks::Config();
        const auto* row = config && role ? config->GetVideo(role->indexBgID) : nullptr;
        // The default name stands in only when the role's background has no row. A row whose file
        // is missing gives an empty path and leads to the still picture.
        const std::string path = VideoPath(row ? row->name : std::string(DEFAULT_BG_VIDEO));
        if (!path.empty()) {
            LoadBg(path, true);
            videoBg->Play();
        } else {
            // The still picture shows, not the first-run video's last frame.
            videoBg->Stop();
            ShowVideoImg(false);
            LogMissingOnce("background video; the still background shows");
        }
    }
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
    // Comes last, when the widgets are visible again for the tutorial to point at.
    if (ui) ui->GuideStartGuide();
}

// Uses no default, unlike EndFirstVideo: without a valid file the current background and bgUrl_
// stay as they are.
void SuvexUiIndex::ChangeBgVideo() {
    if (!videoBg) return;
    SuvexDataRole* role = Role();
    const std::string path = role ? VideoPath(role->indexBgID) : std::string();
    if (path.empty()) return;
    LoadBg(path, true);
    // Holds the new file still after loading; a later Play has to start it.
    videoBg->Pause();
}

// Refreshes the prize tip, live data and effects before the screen becomes active. It does not
// start the video.
void SuvexUiIndex::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->MovePrizeTip(object(), 0);
        ui->LiveCheckData();
        ui->RearmIndexEffects();
    }
    object()->SetActive(true);
}

void SuvexUiIndex::Hide() { object()->SetActive(false); }

void SuvexUiIndex::UpdateUi() {
    girlInfo->UpdateUi();
    myInfo->UpdateUi();
    week->UpdateUi();
    giftBag->UpdateUi();
}

void SuvexUiIndex::LiveHideTip(bool immediately) {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->IndexLiveHideTip(immediately);
}
