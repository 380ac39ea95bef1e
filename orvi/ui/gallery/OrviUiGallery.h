#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class OrviUiMyInfo;
class OrviUiGalleryBtnBar;
class OrviUiGalleryVideoList;
class OrviUiGalleryVideoPlay;

// The video gallery (pages GALLERY and GALLERY_PHONE): a tab per video
// category, the cards of the selected one, and the player panel.
class OrviUiGallery : public plat::Component {
public:
    static constexpr const char* UNLOCK_HY_TEXT = "回忆解锁成功";

    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<OrviUiGalleryVideoPlay> videoPlay;
    plat::Ref<OrviUiGalleryBtnBar> btnBar;
    plat::Ref<OrviUiGalleryVideoList> videoList;

    void Init();
    void Run(float time) { (void)time; }
    // On the HY tab.
    void Open();
    // On the DH tab (also while the DH tab button is hidden).
    void OpenPhone();
    void Close();
    void Clear();
    void UpdateUi();
    void UpdateRoleInfo();
    bool IsOpen() const;

    void UnlockHYComplete();
    void UnlockHYFail(int result);
    void BuyMomeryFail(int result);

    void BackBtnClick();

private:
    void OpenTab(int btnType);
};
