/*
 * Drives one character card: picture or looping video, name, level, quality frame, labels, lock
 * mask with piece count, and level-up arrow. SetData stores the character's ID and the display
 * switches, then UpdateUi reads the config row and the player's data and fills the widgets. Init
 * has to run first, since it prepares the video player and records the resting scale that the
 * scaling methods return to. The label methods share two things: the IDs that UpdateUi collected,
 * and the sprites left in the slots, which can be loaded while still hidden.
 */
#include "orvi/ui/OrviUiCard.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesMgr.h"

namespace {

// A loader set in MediaSource takes precedence; otherwise the name goes to the resource manager,
// and a missing manager gives a null texture to Found.
plat::TexturePtr IconTexture(const std::string& name) {
    auto& media = OrviUiCard::MediaSource();
    if (media.iconTexture) return media.iconTexture(name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    return OrviUiIcons::Found(load ? load->GetIconResources(name) : nullptr, "card picture " + name);
}

// An empty result means there is no playable path, and callers fall back to a still picture.
std::string VideoPath(const std::string& name) {
    auto& media = OrviUiCard::MediaSource();
    if (media.videoPath) return media.videoPath(name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    const std::string* path = load ? load->GetVideo(name) : nullptr;
    return path ? *path : std::string();
}

// Without a loading manager the answer is false, so the choice falls to VideoPath, whose empty
// result still leads to the picture.
bool IsVideoMissing(const std::string& name) {
    auto& media = OrviUiCard::MediaSource();
    if (media.isVideoMissing) return media.isVideoMissing(name);
    if (!Kelvaro::loadingMgr || !Kelvaro::loadingMgr->loadingRes) return false;
    LoadingRes::List videos{name};
    return Kelvaro::loadingMgr->loadingRes->IsLoadingRes(&videos, nullptr, nullptr);
}

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

plat::RectTransform* RectOf(const plat::Component* c) {
    return c ? c->object()->GetComponent<plat::RectTransform>() : nullptr;
}

}  // namespace

// One instance serves every card, so a hook set here changes where all of them get pictures and
// videos.
OrviUiCard::Media& OrviUiCard::MediaSource() {
    static Media media;
    return media;
}

void OrviUiCard::Init() {
    cardBtn->onClick.Set(SelfRef(), [this] { CardBtnClick(); });
    SetShown(icon.get(), false);
    SetShown(maskImg.get(), false);
    SetShown(qualityIcon.get(), false);
    videoIcon->Init(MyVideoPlayerBase::SOURCE_URL);
    videoIcon->SetIsUpdateCheckEnd(false);
    videoIcon->Stop();
    videoIcon->Hide();
    videoIcon->SetAutoPlay(true);
    nameText->SetText("");
    levelText->SetText("");
    SetShown(levelUpArrowImg.get(), false);
    SetShown(pieceIcon.get(), false);
    pieceText->SetText("");
    HideLabels();
    // The scale at this moment becomes the floor for ReduceScale and the reference for
    // IsSameScale, so the card must not be enlarged yet.
    if (auto* rect = RectOf(this)) cardScale = rect->localScale();
    isShowLevelUpArrow = true;
    isShowLabelIcon = true;
    isShowQualityIcon = true;
    isShowPieceIcon = true;
    isShowMask = true;
}

void OrviUiCard::CardBtnClick() {
    OrviUiLinks::PlayBtnSound();
    clickFun(this);
}

// A null row becomes ID 0.
void OrviUiCard::SetData(const ConfigDefOrvi::OrviCharacter* row, bool label, bool quality, bool piece, bool mask,
                         bool level, bool arrow) {
    SetData(row ? row->id : 0, label, quality, piece, mask, level, arrow);
}

void OrviUiCard::SetData(int characterID, bool label, bool quality, bool piece, bool mask, bool level, bool arrow) {
    ID = characterID;
    isShowLabelIcon = label;
    isShowQualityIcon = quality;
    isShowPieceIcon = piece;
    isShowMask = mask;
    isShowLevel = level;
    isShowLevelUpArrow = arrow;
    // UpdateUi appends to this list, so it is emptied first to keep the previous character's
    // labels out of later matching.
    labelIDList.clear();
    UpdateUi();
}

void OrviUiCard::ShowPicture(const plat::TexturePtr& texture) {
    if (!icon) return;
    icon->SetTexture(texture);
    SetShown(icon.get(), true);
}

// The picture is hidden before the player check, so picture and video are not shown together.
void OrviUiCard::ShowVideo(const std::string& path) {
    SetShown(icon.get(), false);
    if (!videoIcon) return;
    videoIcon->Show();
    videoIcon->SetUrlFrame(path, true, -1, -1);
    videoIcon->Play();
}

void OrviUiCard::HideVideo() { videoIcon->Hide(); }

void OrviUiCard::HideLabels() {
    for (auto& slot : labelIconList) {
        if (!slot) continue;
        // Dropping the sprite as well as hiding the slot matters: AniLabelIcon would otherwise
        // reveal a stale label.
        slot->SetSprite(nullptr);
        SetShown(slot.get(), false);
    }
}

// The slot index is not checked here; callers keep it below the size of labelIconList. The sprite
// is set even when labels are switched off, which leaves the slot ready for AniLabelIcon to
// reveal.
void OrviUiCard::ShowLabel(size_t slot, int labelID) {
    plat::Image* img = labelIconList[slot].get();
    if (!img) return;
    img->SetSprite(OrviUiIcons::GetLabel(labelID));
    if (img->sprite()) img->SetNativeSize();
    SetShown(img, isShowLabelIcon);
}

void OrviUiCard::UpdateUi() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    OrviData* data = OrviUiLinks::Data();
    const ConfigDefOrvi::OrviCharacter* row = config ? config->GetCharacter(ID) : nullptr;
    OrviDataCharacterItem* owned = data && data->character ? data->character->GetCharacter(ID) : nullptr;
    // Without a config row or a character entry the card keeps what it showed before. Past this
    // point config, data and data->character are known to be non-null, and the lock and arrow
    // steps rely on that.
    if (!row || !owned) return;

    // Picture.
    auto levelOnePicture = [&] {
        for (const auto& up : row->levelUplist)
            if (up.level == 1) return IconTexture(up.icon);
        return plat::TexturePtr();
    };
    // A still skin wins over a video skin. The video is used only when it is not reported missing
    // and has a path; every other case ends at the level 1 picture.
    if (!owned->skin.empty()) {
        ShowPicture(IconTexture(owned->skin));
        HideVideo();
    } else if (owned->videoSkin.empty() || IsVideoMissing(owned->videoSkin)) {
        ShowPicture(levelOnePicture());
        HideVideo();
    } else if (std::string path = VideoPath(owned->videoSkin); !path.empty()) {
        ShowVideo(path);
    } else {
        ShowPicture(levelOnePicture());
        HideVideo();
    }

    // Name, level and quality.
    std::string text;
    if (isShowLevel) text.append("LV :").append(std::to_string(owned->level));
    levelText->SetText(text);
    // These defaults hold for a quality outside 1 to 4: the C frame and piece, no badge, and the
    // error name in place of the character's.
    const plat::TexturePtr* frame = &frameC;
    const plat::TexturePtr* badge = nullptr;
    const plat::TexturePtr* piece = &pieceC;
    switch (row->quality) {
        case 1:
            frame = &frameS, badge = &qualityS, piece = &pieceS;
            break;
        case 2:
            frame = &frameA, badge = &qualityA, piece = &pieceA;
            break;
        case 3:
            frame = &frameB, badge = &qualityB, piece = &pieceB;
            break;
        case 4:
            frame = &frameC, badge = &qualityC, piece = &pieceC;
            break;
        default:
            break;
    }
    nameText->SetText(badge ? row->name : QUALITY_ERROR_NAME);
    frameImg->SetSprite(*frame);
    if (frameImg->sprite()) frameImg->SetNativeSize();
    if (badge) {
        qualityIcon->SetSprite(*badge);
        if (qualityIcon->sprite()) qualityIcon->SetNativeSize();
    }
    SetShown(qualityIcon.get(), badge && isShowQualityIcon);
    pieceIcon->SetSprite(*piece);

    // Labels.
    if (!owned->labelList.empty() && !labelIconList.empty()) {
        HideLabels();
        size_t slot = 0;
        for (int labelID : owned->labelList) {
            // Labels beyond the last slot are not recorded either, so later type matching cannot
            // find them. With three slots and labels 7, 0, 9, 4, 8, the zero takes no slot, 7, 9
            // and 4 are kept, and 8 is dropped.
            if (slot >= labelIconList.size()) break;
            if (labelID == 0) continue;
            labelIDList.push_back(labelID);
            ShowLabel(slot++, labelID);
        }
    } else {
        for (auto& s : labelIconList) SetShown(s.get(), false);
    }

    // Lock.
    if (data->character->IsUnlockCharacter(ID)) {
        SetShown(maskImg.get(), false);
        SetShown(pieceIcon.get(), false);
    } else {
        SetShown(maskImg.get(), isShowMask);
        // The text reads owned over needed: 3 pieces in the bag with 10 required gives "3/10", and
        // a missing bag counts as 0.
        int have = data->bag ? data->bag->GetItemCount(row->broke) : 0;
        pieceText->SetText(std::to_string(have) + "/" + std::to_string(row->number));
        SetShown(pieceIcon.get(), isShowPieceIcon);
    }

    // Level-up arrow.
    if (!isShowLevelUpArrow) {
        SetShown(levelUpArrowImg.get(), false);
        return;
    }
    const ConfigDefOrvi::OrviLevel* levelRow = config->GetLevel(owned->level);
    if (!levelRow) return;
    // Experience gained within the current level. The stored value is a running total, so from
    // level 2 up the total of the level below is subtracted. At level 3 with exp 250, a level 2
    // total of 100 and a level 3 requirement of 120, this is 150, and 150 / 120 = 1.25 shows the
    // arrow. A ratio of exactly 1 does not.
    double into = 0;
    if (owned->level == 1) {
        into = owned->exp;
    } else if (owned->level >= 2 && owned->level <= row->maxlevel - 1) {
        const ConfigDefOrvi::OrviLevel* below = config->GetLevel(owned->level - 1);
        if (!below) {
            SetShown(levelUpArrowImg.get(), false);
            return;
        }
        into = static_cast<double>(owned->exp) - below->allExperience;
    } else {
        return;
    }
    // The ratio in floating point: a row without experience reads as infinite.
    bool canLevelUp = levelRow->experience != 0 ? into / levelRow->experience > 1 : into > 0;
    SetShown(levelUpArrowImg.get(), canLevelUp);
}

void OrviUiCard::SetSkin(const std::string& name) {
    if (name.empty()) return;
    ShowPicture(IconTexture(name));
    HideVideo();
}

// When no path is found, the picture already loaded in the icon comes back instead of the video.
void OrviUiCard::SetVideoSkin(const std::string& name) {
    if (name.empty()) return;
    std::string path = VideoPath(name);
    if (path.empty()) {
        SetShown(icon.get(), true);
        HideVideo();
        return;
    }
    ShowVideo(path);
}

// The active check keeps a card that is showing its still picture from touching the hidden player;
// VideoIconPlay does the same.
void OrviUiCard::VideoIconPause() {
    if (videoIcon && videoIcon->object()->activeSelf()) videoIcon->Pause();
}

void OrviUiCard::VideoIconPlay() {
    if (videoIcon && videoIcon->object()->activeSelf()) videoIcon->Play();
}

void OrviUiCard::VideoIconStopAndClear() { videoIcon->Clear(); }

// Narrows the shown labels to the wanted types, in the order of labelTypes, with the first
// matching label for each. For types 3, 5 and labels 11 (type 5), 12 (type 3), 13 (type 3), slot 0
// gets 12 and slot 1 gets 11. A type without a match uses no slot. The collected IDs stay
// unchanged, so it can be called again with other types.
void OrviUiCard::CheckSameLabelTypeAndSet(const std::vector<int>& labelTypes) {
    if (labelTypes.empty() || labelIDList.empty()) return;
    HideLabels();
    const ConfigOrvi* config = OrviUiLinks::Config();
    size_t slot = 0;
    for (int type : labelTypes) {
        if (slot >= labelIconList.size()) break;
        for (int id : labelIDList) {
            // A label without its row has no type to match.
            const ConfigDefOrvi::OrviLabel* label = config ? config->GetLabel(id) : nullptr;
            if (!label || label->type != type) continue;
            ShowLabel(slot++, id);
            break;
        }
    }
}

void OrviUiCard::AddScale(float v) {
    if (auto* rect = RectOf(this)) {
        plat::Vec3 s = rect->localScale();
        rect->SetLocalScale(plat::Vec3{s.x + v, s.y + v, s.z + v});
    }
}

// Shrinks by one step but not below the resting scale. From 1.05 with a step of 0.1 and a resting
// scale of 1, the result would be 0.95, so the resting scale is set instead.
void OrviUiCard::ReduceScale(float v) {
    auto* rect = RectOf(this);
    if (!rect) return;
    plat::Vec3 s = rect->localScale();
    if (s.x - v < cardScale.x || s.y - v < cardScale.y)
        rect->SetLocalScale(cardScale);
    else
        rect->SetLocalScale(plat::Vec3{s.x - v, s.y - v, s.z - v});
}

bool OrviUiCard::IsSameScale() const {
    auto* rect = RectOf(this);
    if (!rect) return true;
    plat::Vec3 s = rect->localScale();
    // Exact float comparison works because ReduceScale ends by assigning cardScale itself rather
    // than a computed value near it.
    return s.x == cardScale.x && s.y == cardScale.y;
}

// Reveals one prepared but hidden label per call, in slot order, and returns false once none is
// left, so a caller can step through them one at a time. It does not consult isShowLabelIcon.
bool OrviUiCard::AniLabelIcon() {
    for (auto& slot : labelIconList) {
        if (slot && slot->sprite() && !slot->object()->activeSelf()) {
            slot->object()->SetActive(true);
            return true;
        }
    }
    return false;
}

int OrviUiCard::GetQuality() const {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigDefOrvi::OrviCharacter* row = config ? config->GetCharacter(ID) : nullptr;
    // An unknown character counts as quality 4, the value that UpdateUi draws with the C frame.
    return row ? row->quality : 4;
}

// Measured on the picture, not on the card's own rectangle; 0 when the icon or its rectangle is
// absent.
float OrviUiCard::GetWidth() const {
    auto* rect = RectOf(icon.get());
    return rect ? rect->LocalRect().Width() : 0;
}

float OrviUiCard::GetHeight() const {
    auto* rect = RectOf(icon.get());
    return rect ? rect->LocalRect().Height() : 0;
}
