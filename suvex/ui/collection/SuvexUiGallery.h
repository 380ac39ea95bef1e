#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class MyRawImgVideoPlayer;
class SuvexUiGalleryBtnBar;
class SuvexUiGalleryBuyPage;
class SuvexUiGalleryItem;
class SuvexUiGalleryMyInfo;

// The gallery page: one strip of overlapping video cards per tab, a selected
// card enlarged with its play button, full-screen playback in a player made
// for it, and the ways to unlock a video (the one-time main-video unlock,
// diamonds or money, items).
class SuvexUiGallery : public plat::Component {
public:
    enum class GalleryVideoType : int { NULL_ = 0, HY = 1, FL = 2, Quon = 3 };
    static constexpr const char* GALLERY_PAGE = "suvex_ui_gallery";
    // Card and close-button templates used when the resources do not name them.
    static constexpr const char* GALLERY_ITEM = "suvex_ui_gallery_item";
    static constexpr const char* GALLERY_BACK_BTN = "suvex_ui_gallery_back_btn";
    static constexpr const char* GALLERY_MY_INFO = "suvex_ui_my_info_gallery";
    // A card's object is named this, "_" and its video id.
    static constexpr const char* GALLERY_CARD_NAME = "SuvexUiGalleryItem";
    // Neighbouring cards overlap by this much.
    static constexpr float ITEM_OVERLAP = 100;

    plat::Ref<plat::Button> backBtn;
    plat::Ref<SuvexUiGalleryMyInfo> myInfo;
    plat::Ref<SuvexUiGalleryBuyPage> buyPage;
    plat::Ref<SuvexUiGalleryBtnBar> btnBar;
    plat::Ref<plat::ScrollRect> videoScroll;
    float scrollWidth = 0;
    float scrollHeight = 0;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollCurrentWidth = 0;
    GalleryVideoType galleryVideoType = GalleryVideoType::NULL_;
    plat::Ref<MyRawImgVideoPlayer> myVideoPlayer;
    plat::Ref<plat::Button> videoPlayerBackBtn;
    std::string playVideoName;
    int changeIndexBgID = 0;
    std::vector<plat::Ref<SuvexUiGalleryItem>> itemList;

    // The video type of a tab (0 for none).
    static int VideoTypeOf(GalleryVideoType tab);

    void Init();
    void Run(float time) { (void)time; }
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Clear();
    void UpdateUi();
    void BackBtnClick();
    void CreateVideoList();
    void SelectItem(SuvexUiGalleryItem* item);
    void UnSelectItem(SuvexUiGalleryItem* item);
    bool SelectGalleryHY() { return SelectTab(GalleryVideoType::HY); }
    bool SelectGalleryFL() { return SelectTab(GalleryVideoType::FL); }
    bool SelectGalleryQuon() { return SelectTab(GalleryVideoType::Quon); }

    void VideoPlay(const std::string& videoName);
    void VideoPlay();
    void LoadingRes();
    void LoadingResComplete();
    void LoadingResFail();
    void VideoPlayerBackBtnClick();
    void VideoPlayEnd(int64_t frame);

    void BuyHy();
    void BuyHyOkClick();
    void BuyHyComplete();
    void BuyHyFail(int result);
    void CheckBuyHyFail(int result);
    void BuyHyFailTipOkBtnClick();

    void BuyMomeryFail(int result);
    void BuyMomeryFailTipOkBtnClickRMB();
    void BuyMomeryFailTipOkBtnClickMoney();

    void ChangeIndexBg(int id, const std::string& videoName);
    void LoadingBg();
    void LoadingBgComplete();
    void LoadingBgFail() {}

    // The content of the strip, null without one.
    plat::RectTransform* Content() const;

private:
    bool SelectTab(GalleryVideoType tab);
    void DestroyItems();
    void DestroyPlayer();
    void ResetContent(float width);
    // A download was started and is still wanted.
    bool loadPending_ = false;
};
