/*
 * Runs the home screen: the background video and music, the info bars and menus, and the pop-ups
 * built from templates. Init must come first, as it wires the video player, builds the pop-ups
 * that are not yet linked and chooses the first video. Open then closes leftover pop-ups,
 * refreshes the widgets and starts playback, while Close does the closing and pauses the video.
 * Pop-ups are addressed by call names such as "OrviUiSign.Open"; a name that no linked pop-up
 * takes goes to the OrviUi observer. Parts are optional throughout, so a missing one is skipped or
 * logged rather than stopping the screen.
 */
#include "orvi/ui/OrviUiIndex.h"

#include <set>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiGirlInfo.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexBottomRightMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/gift/OrviUiMoonCard.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/player/OrviUiBindInfo.h"
#include "orvi/ui/player/OrviUiGameSet.h"
#include "orvi/ui/player/OrviUiRoleInfo.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SoundMgr.h"

namespace {

std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

// Logs a missing piece of the content the first time it is seen.
void LogMissingOnce(const std::string& what) {
    // The set is shared by all instances, so a piece missing again at a later Init is not logged
    // twice unless ResetMissing ran in between.
    if (Logged().insert(what).second) plat::Log("OrviUiIndex: no " + what);
}

// Null until both the data and its role exist, so callers check the result each time.
OrviDataRole* Role() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->role ? data->role.get() : nullptr;
}

}  // namespace

void OrviUiIndex::ResetMissing() { Logged().clear(); }

void OrviUiIndex::PopUp(std::string_view call) {
    OrviUi* ui = OrviUiLinks::Ui();
    // The index screen gets the first chance; the observer hears of a call just when no pop-up
    // there has taken it.
    if (ui && ui->index && ui->index->OpenPopUp(call)) return;
    if (auto& observer = OrviUi::Observer()) observer(call);
}

void OrviUiIndex::Init() {
    if (videoPlayer) {
        videoPlayer->Init(MyVideoPlayerBase::SOURCE_URL);
        // The player's loop-point event ends each pass, not a per-frame check.
        videoPlayer->SetIsUpdateCheckEnd(false);
        // Set before InitBgVideoAudio gives the player a file, so that the picture, hidden below,
        // appears as soon as the first video is prepared.
        videoPlayer->prepareFun.Set(SelfRef(), [this](int64_t) { ShowVideoImg(true); });
        videoPlayer->Stop();
    } else {
        LogMissingOnce("background video player");
    }
    ShowVideoImg(false);
    FitVideo();
    if (girlInfo) girlInfo->Init();
    if (myInfo) {
        myInfo->Init();
        using Kind = OrviUiMyInfo::MyInfoItemType;
        myInfo->SetData(Kind::POWER, Kind::MONEY, Kind::DIAMOND);
    }
    if (bottomMenu) bottomMenu->Init();
    if (bottomRightMenu) bottomRightMenu->Init();
    if (topMenu) topMenu->Init();
    if (leftMenu) leftMenu->Init();
    // A pop-up that is already linked is kept, so running Init again does not build a second copy.
    // When the template is missing or fails to build, the member stays empty and the later checks
    // pass over it. The same pattern serves the other pop-ups below.
    if (!sign)
        if (plat::Object* made = BuildPopUp(signObj)) sign = plat::RefOf(made->GetComponent<OrviUiSign>());
    if (!activity)
        if (plat::Object* made = BuildPopUp(activityObj)) activity = plat::RefOf(made->GetComponent<OrviUiActivity>());
    if (sign) sign->Init();
    if (activity) activity->Init();
    if (!rank)
        if (plat::Object* made = BuildPopUp(rankObj)) rank = plat::RefOf(made->GetComponent<OrviUiRank>());
    if (!invitation)
        if (plat::Object* made = BuildPopUp(invitationObj))
            invitation = plat::RefOf(made->GetComponent<OrviUiInvitation>());
    if (!gift)
        if (plat::Object* made = BuildPopUp(giftObj)) gift = plat::RefOf(made->GetComponent<OrviUiGift>());
    if (!moonCard)
        if (plat::Object* made = BuildPopUp(moonCardObj)) moonCard = plat::RefOf(made->GetComponent<OrviUiMoonCard>());
    if (rank) rank->Init();
    if (invitation) invitation->Init();
    if (gift) gift->Init();
    if (moonCard) moonCard->Init();
    if (!gameSet)
        if (plat::Object* made = BuildPopUp(gameSetObj)) gameSet = plat::RefOf(made->GetComponent<OrviUiGameSet>());
    if (!roleInfo)
        if (plat::Object* made = BuildPopUp(roleInfoObj)) roleInfo = plat::RefOf(made->GetComponent<OrviUiRoleInfo>());
    if (!bindAcc)
        if (plat::Object* made = BuildPopUp(bindAccObj)) bindAcc = plat::RefOf(made->GetComponent<OrviUiBindInfo>());
    if (gameSet) gameSet->Init();
    if (roleInfo) roleInfo->Init();
    if (bindAcc) bindAcc->Init();
    // Comes after the player set-up above, since it gives the player its file and starts it.
    InitBgVideoAudio();
}

// Scales the video picture to the canvas. The lab's canvas root is preferred, then the canvas this
// object belongs to; with neither, the size is left as it is.
void OrviUiIndex::FitVideo() {
    plat::RawImage* img = videoPlayer ? videoPlayer->videoImg.get() : nullptr;
    if (!img) return;
    // A 4:3 screen keeps the template's size.
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->Is43Scene()) return;
    plat::Vec2 canvas{0, 0};
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (lab && lab->canvasRoot)
        canvas = plat::RectTransform::Of(lab->canvasRoot.get())->size();
    else if (plat::Canvas* c = plat::Canvas::Of(object()))
        canvas = c->size();
    else
        return;
    SceneMgr::Check169Scale(plat::Vec3{canvas.x, canvas.y, 0}, img);
}

// Turns a video id into a file path through the config row's name. An empty result means no row,
// which is not logged, or no usable file, which is logged once per name; callers test for empty
// and move on to the fallback.
std::string OrviUiIndex::VideoPath(int videoID) const {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetVideo(videoID) : nullptr;
    if (!row) return {};
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    const std::string* path = load ? load->GetVideo(row->name) : nullptr;
    // A cached path whose file went away counts as missing.
    if (!path || path->empty() || !plat::Files::Exists(*path)) {
        LogMissingOnce("video file of " + row->name);
        return {};
    }
    return *path;
}

// The base row's default video: writes its id into the role when the row
// has a video row (as the old id had none), then gives its file.
std::string OrviUiIndex::FallbackPath() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    // Checked before the role is touched, so a default without a video row leaves the role's id
    // alone.
    if (!base || !config->GetVideo(base->bgvideo)) return {};
    // Written before the file is looked up, so the id changes even if the returned path turns out
    // empty.
    if (OrviDataRole* role = Role()) role->indexBgID = base->bgvideo;
    return VideoPath(base->bgvideo);
}

// Switches the player to a new file without starting it; the callers decide whether to play. The
// old picture is hidden first so that its last frame does not stand in for the new video, and the
// prepare callback shows it again.
void OrviUiIndex::SetBgUrl(const std::string& path) {
    if (!videoPlayer) return;
    videoPlayer->Stop();
    ShowVideoImg(false);
    // Remembered so that Open can tell whether there is anything to play.
    bgUrl_ = path;
    videoPlayer->SetUrlFrame(path, true, -1, -1);
}

void OrviUiIndex::ShowVideoImg(bool show) {
    if (videoPlayer && videoPlayer->videoImg) videoPlayer->videoImg->object()->SetActive(show);
}

// Tries the role's chosen video, then the base row's default. Without a role the path starts out
// empty and goes straight to the default.
void OrviUiIndex::InitBgVideoAudio() {
    OrviDataRole* role = Role();
    std::string path = role ? VideoPath(role->indexBgID) : std::string();
    if (path.empty()) path = FallbackPath();
    if (!path.empty()) {
        SetBgUrl(path);
        if (videoPlayer) videoPlayer->Play();
    } else {
        LogMissingOnce("background video; the still background shows");
    }
    Orvi* orvi = Orvi::Current();
    plat::AudioClipPtr music = orvi && orvi->resources ? orvi->resources->bgMusic : nullptr;
    if (!music) LogMissingOnce("background music");
    if (Kelvaro::sound) {
        Kelvaro::sound->SetBgMusic(music);
        Kelvaro::sound->PlayBgMusic();
    }
}

// Changes the background while the game runs. When bgID has a usable file the role's indexBgID is
// not written here; the fallback is what may write it.
void OrviUiIndex::ChangeBgVideo(int bgID) {
    std::string path = VideoPath(bgID);
    // No row or no file: the base row's default; with neither the current
    // video goes on.
    if (path.empty()) path = FallbackPath();
    if (path.empty()) return;
    SetBgUrl(path);
    OrviUi* ui = OrviUiLinks::Ui();
    // On another page the new file is just loaded, and the next Open starts it because bgUrl_ is
    // set.
    if (ui && ui->IsPageIndex() && videoPlayer) videoPlayer->Play();
}

// Closes the pop-ups in a fixed order, with sign and activity cleared before they are closed. A
// call whose pop-up is not linked goes on to PopUp, and since OpenPopUp answers to no Close or
// Clear name, it ends at the observer. "OrviUiExchange.Close" has no branch here and takes that
// way every time.
void OrviUiIndex::Clear() {
    for (const char* call : {"OrviUiSign.Clear", "OrviUiSign.Close", "OrviUiActivity.Clear", "OrviUiActivity.Close",
                             "OrviUiExchange.Close", "OrviUiRank.Close", "OrviUiGameSet.Close", "OrviUiGift.Close",
                             "OrviUiInvitation.Close", "OrviUiMoonCard.Close", "OrviUiRoleInfo.Close"}) {
        // The view makes == compare the text; comparing call with a literal directly would compare
        // addresses.
        std::string_view name(call);
        if (sign && name == "OrviUiSign.Clear")
            sign->Clear();
        else if (sign && name == "OrviUiSign.Close")
            sign->Close();
        else if (activity && name == "OrviUiActivity.Clear")
            activity->Clear();
        else if (activity && name == "OrviUiActivity.Close")
            activity->Close();
        else if (rank && name == "OrviUiRank.Close")
            rank->Close();
        else if (invitation && name == "OrviUiInvitation.Close")
            invitation->Close();
        else if (gift && name == "OrviUiGift.Close")
            gift->Close();
        else if (moonCard && name == "OrviUiMoonCard.Close")
            moonCard->Close();
        else if (gameSet && name == "OrviUiGameSet.Close")
            gameSet->Close();
        else if (roleInfo && name == "OrviUiRoleInfo.Close")
            roleInfo->Close();
        else
            PopUp(call);
    }
}

// Gives null without a log line for an empty template, which counts as a pop-up that is not
// provided, and logs the reason when building fails.
plat::Object* OrviUiIndex::BuildPopUp(const plat::TemplatePtr& tpl) {
    if (!tpl) return nullptr;
    std::string error;
    plat::Object* made = tpl->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
    if (!made) plat::Log("OrviUiIndex: pop-up " + tpl->name() + " not built: " + error);
    return made;
}

// Opens the linked pop-up that the name belongs to. False means the name is unknown here or its
// pop-up is empty, and PopUp relies on that to pass the call on.
bool OrviUiIndex::OpenPopUp(std::string_view call) {
    if (sign && call == "OrviUiSign.Open") {
        sign->Open();
        return true;
    }
    if (activity && call == "OrviUiActivity.Open") {
        activity->Open();
        return true;
    }
    if (rank && call == "OrviUiRank.Open") {
        rank->Open();
        return true;
    }
    if (invitation && call == "OrviUiInvitation.Open") {
        invitation->Open();
        return true;
    }
    if (gift && call == "OrviUiGift.Open") {
        gift->Open();
        return true;
    }
    if (moonCard && call == "OrviUiMoonCard.Open") {
        moonCard->Open();
        return true;
    }
    if (gameSet && call == "OrviUiGameSet.Open") {
        gameSet->Open();
        return true;
    }
    if (bindAcc && call == "OrviUiBindInfo.Open") {
        bindAcc->Open();
        return true;
    }
    return false;
}

// Refreshes just the widgets that show role data, so a change to the role need not redraw the
// menus and the other pop-ups.
void OrviUiIndex::UpdateRoleInfo() {
    if (girlInfo) girlInfo->UpdateUi();
    if (myInfo) myInfo->UpdateUi();
    if (topMenu) topMenu->UpdateUi();
    if (roleInfo) roleInfo->UpdateUi();
    if (gameSet) gameSet->UpdateUi();
}

void OrviUiIndex::UpdateUi() {
    // Also covers the role panel and the settings, which is why they are not in the list below.
    UpdateRoleInfo();
    if (bottomMenu) bottomMenu->UpdateUi();
    if (topMenu) topMenu->UpdateUi();
    if (leftMenu) leftMenu->UpdateUi();
    if (sign) sign->UpdateUi();
    if (activity) activity->UpdateUi();
    if (rank) rank->UpdateUi();
    if (invitation) invitation->UpdateUi();
    if (gift) gift->UpdateUi();
    if (moonCard) moonCard->UpdateUi();
}

void OrviUiIndex::Open() {
    // Closing comes first so that a pop-up left open does not reappear with the page.
    Clear();
    UpdateUi();
    if (videoPlayer && !bgUrl_.empty()) videoPlayer->Play();
    if (Kelvaro::sound) Kelvaro::sound->PlayBgMusic();
}

void OrviUiIndex::Close() {
    Clear();
    // Paused rather than stopped, and bgUrl_ stays set, so the next Open plays without loading the
    // file again.
    if (videoPlayer) videoPlayer->Pause();
}
