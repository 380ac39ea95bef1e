#pragma once

#include <string>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MyRawImgVideoPlayer;
class OrviUiMyInfo;

// The heroine panel of the company: her company level, the experience
// toward the next level, the extra-income range, the level-up cost, her
// outfit video with four voices, and the flower, level-up, roster and
// wardrobe buttons.
class OrviUiCompanyIndex : public plat::Component {
public:
    plat::Ref<MyRawImgVideoPlayer> videoPlayer;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::Text> levelTitleText;
    plat::Ref<plat::Text> levelText;
    plat::Ref<plat::Image> expBar;
    plat::Ref<plat::Text> expText;
    plat::Ref<plat::Text> addTitleText;
    plat::Ref<plat::Text> addText;
    plat::Ref<plat::Text> levelUpMoneyText;
    plat::Ref<plat::Button> levelUpBtn;
    plat::Ref<plat::Button> flowerBtn;
    plat::Ref<plat::Button> girlBtn;
    plat::Ref<plat::Button> wardrobeBtn;
    plat::Ref<plat::Button> audioBtn0;
    plat::Ref<plat::Button> audioBtn1;
    plat::Ref<plat::Button> audioBtn2;
    plat::Ref<plat::Button> audioBtn3;
    // Made by Init.
    plat::Ref<plat::AudioSource> audioSource;

    static constexpr const char* LEVEL_TITLE = "IlvaneLv : ";
    static constexpr const char* ADD_TITLE = "額外收益增加";
    static constexpr const char* NO_FLOWER_TEXT = "妳還沒有永生花，要去商城購買嗎？";

    void Init();
    void Clear();
    void Open();
    void Close();
    void UpdateUi();
    void UpdateRoleInfo();
    void PlayWardrobeVideo(const std::string& videoName);
    void PlayWardrobeAudio(const std::string& audioName);

    void BackBtnClick();
    void FlowerBtnClick();
    void LevelUpBtnClick();
    void GirlBtnClick();
    void WardrobeBtnClick();
    void AudioBtnClick(int index);

    // "a% ~ b%" from a level row's range in tenths of a percent.
    static std::string AddRangeText(int minTotal, int maxTotal);

private:
    void StopVideo();
    // The outfit selected in the heroine wardrobe, or null.
    const ConfigDefOrvi::OrviWardrobe* SelectedItem() const;
};
