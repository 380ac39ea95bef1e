#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

class MyRawImgVideoPlayer;
class SuvexUiWardrobeListItem;
class SuvexUiWardrobeMyInfo;

// The wardrobe page: the outfits in a grid of three columns; the selected
// outfit's preview plays beside the grid under a change effect, with four
// voice lines; an outfit is bought, or put on, which makes its video the
// home background.
class SuvexUiWardrobe : public plat::Component {
public:
    static constexpr const char* WARDROBE_PAGE = "suvex_ui_wardrobe";
    // Templates used when the resources do not name them.
    static constexpr const char* WARDROBE_LIST_ITEM = "suvex_ui_wardrobe_list_item";
    static constexpr const char* WARDROBE_CHANGE_EFFECT = "suvex_ui_wardrobe_change_effect";
    static constexpr const char* WARDROBE_MY_INFO = "suvex_ui_my_info_wardrobe";
    // An outfit's object is named this, "_" and its id.
    static constexpr const char* OUTFIT_NAME = "SuvexUiWardrobeListItem";
    static constexpr float VIDEO_PLAYER_WIDTH = 405;
    static constexpr float VIDEO_PLAYER_HEIGHT = 720;
    static constexpr int COL = 3;
    static constexpr float CHANGE_EFFECT_TIME = 3;

    plat::Ref<SuvexUiWardrobeMyInfo> myInfo;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<plat::ScrollRect> scroll;
    plat::Ref<plat::Button> audioBtn0;
    plat::Ref<plat::Button> audioBtn1;
    plat::Ref<plat::Button> audioBtn2;
    plat::Ref<plat::Button> audioBtn3;
    float scrollWidth = 0;
    float scrollHeight = 0;
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    plat::Vec3 VIDEO_PLAYER_POS{-438, 0, 0};
    std::vector<plat::Ref<SuvexUiWardrobeListItem>> itemList;
    plat::Ref<SuvexUiWardrobeListItem> currentItem;
    plat::Ref<plat::AudioSource> audioSource;
    int changeIndexBgID = 0;
    std::string playVideoName;
    plat::Ref<plat::Object> changeEffect;
    float startChangeEffectTime = 0;
    float itemSelectInterval = 0;

    void Init();
    void Run(float time);
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void Clear();
    void UpdateUi();
    void BackBtnClick();
    void AudioBtn0Click();
    void AudioBtn1Click();
    void AudioBtn2Click();
    void AudioBtn3Click();
    void PlayAudio(const std::string& audioName);
    void CreateListItem();
    void SelectItem(SuvexUiWardrobeListItem* item);
    void LoadingRes();
    void LoadingResComplete();
    void LoadingResFail();
    void PlayItemVideo(const std::string& videoName);
    void CreateChangeEffect();
    void VideoPlayerPrepare(int64_t frame);
    void ChangeIndexBg(int id, const std::string& videoName);
    void LoadingBg();
    void LoadingBgComplete();
    void LoadingBgFail();
    void ChangeIndexBgAndItemVideo(const std::vector<std::string>& videoList, const std::vector<std::string>& audioList,
                                   int bgIndexID, const std::string& videoName, SuvexUiWardrobeListItem* item);
    void LoadingIndexBgAndItemVideo();
    void LoadingIndexBgAndItemVideoComplete();
    void LoadingIndexBgAndItemVideoFail();
    void UnlockWardrobeFail(int result);
    void UnlockFailTipOkBtnClickRMB();
    void UnlockFailTipOkBtnClickMoney();
    // Putting an outfit on (its use button): which of its preview and voices
    // and of its background video are missing decides what is fetched first.
    void PutOn(SuvexUiWardrobeListItem* item);

    // The content of the grid, null without one.
    plat::RectTransform* Content() const;

private:
    static float Now();
    static float SelectInterval();
    void DestroyItems();
    void Voice(int index);
};
