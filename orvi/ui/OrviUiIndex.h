#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"
#include "platform/ui/Image.h"

class MyRawImgVideoPlayer;
class OrviUiActivity;
class OrviUiGift;
class OrviUiBindInfo;
class OrviUiGameSet;
class OrviUiGirlInfo;
class OrviUiInvitation;
class OrviUiRank;
class OrviUiIndexBottomMenu;
class OrviUiIndexBottomRightMenu;
class OrviUiIndexLeftMenu;
class OrviUiIndexTopMenu;
class OrviUiMoonCard;
class OrviUiMyInfo;
class OrviUiSign;
class OrviUiRoleInfo;

// The Orvi home screen, page INDEX of the screen root: the looping
// background video of the role's home scene with the background music, the
// heroine badge, the currency bar and the four menus. It stays shown under
// the other pages; Close only closes its pop-ups and pauses the video.
//
// The sign-in, activities, favour ranking, invitation, gift shelf, moon
// card, settings, role info and account binding are built by Init from
// their templates when not set. The exchange pop-up is reported to
// OrviUi::Observer() when it opens and closes.
class OrviUiIndex : public plat::Component {
public:
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    plat::Ref<OrviUiGirlInfo> girlInfo;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiIndexBottomMenu> bottomMenu;
    plat::Ref<OrviUiIndexBottomRightMenu> bottomRightMenu;
    plat::Ref<OrviUiIndexTopMenu> topMenu;
    plat::Ref<OrviUiIndexLeftMenu> leftMenu;
    // The still picture under the video, seen until a video shows its first
    // frame and when none can be played.
    plat::Ref<plat::Image> bgImg;
    plat::Ref<OrviUiSign> sign;
    plat::Ref<OrviUiActivity> activity;
    plat::Ref<OrviUiRank> rank;
    plat::Ref<OrviUiInvitation> invitation;
    plat::TemplatePtr signObj;
    plat::TemplatePtr activityObj;
    plat::TemplatePtr rankObj;
    plat::TemplatePtr invitationObj;
    // The gift shelf and the moon card, built by Init when not set.
    plat::Ref<OrviUiGift> gift;
    plat::Ref<OrviUiMoonCard> moonCard;
    plat::TemplatePtr giftObj;
    plat::TemplatePtr moonCardObj;
    // The settings, stats and account-binding panels, built like the ranking.
    plat::Ref<OrviUiGameSet> gameSet;
    plat::Ref<OrviUiRoleInfo> roleInfo;
    plat::Ref<OrviUiBindInfo> bindAcc;
    plat::TemplatePtr gameSetObj;
    plat::TemplatePtr roleInfoObj;
    plat::TemplatePtr bindAccObj;

    void Init();
    // Chooses and starts the background video, then the music.
    void InitBgVideoAudio();
    // Switches to the video of that orvi_video row (or the base row's
    // default); plays it only while the home page is the current one.
    void ChangeBgVideo(int bgID);
    void Run(float time) { (void)time; }
    // Closes the home pop-ups (the account binding stays).
    void Clear();
    void UpdateUi();
    void UpdateRoleInfo();
    void Open();
    void Close();

    // The URL the player was last given ("" before any).
    const std::string& BgVideoUrl() const { return bgUrl_; }
    // A call of a home pop-up that is still to come.
    static void PopUp(std::string_view call);
    // Forgets which missing pieces were logged.
    static void ResetMissing();

private:
    void FitVideo();
    // The local file of a video row's name; "" when the row or file is missing.
    std::string VideoPath(int videoID) const;
    std::string FallbackPath();
    void SetBgUrl(const std::string& path);
    plat::Object* BuildPopUp(const plat::TemplatePtr& tpl);
    // Opens a built pop-up named by the call; false when it is not built.
    bool OpenPopUp(std::string_view call);
    void ShowVideoImg(bool show);

    std::string bgUrl_;
};
