#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiWardrobe;

// One outfit of the wardrobe grid: its picture and title, and either its
// price on the buy button, its use button, or the mark of the outfit worn.
class SuvexUiWardrobeListItem : public plat::Component {
public:
    using Row = ConfigDefSuvex::SuvexWardrobe;
    enum class BuyType : int { NULL_ = 0, MONEY = 1, DIAMOND = 2, EQUIP = 3 };

    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Button> useBtn;
    plat::Ref<plat::Image> usingImg;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Image> buyBtnEquipIcon;
    plat::Ref<plat::Image> buyBtnMoneyIcon;
    plat::Ref<plat::Image> buyBtnDiamondIcon;
    plat::Ref<plat::Text> buyBtnText;
    int videoID = 0;
    std::string videoName;
    std::string playVideoName;
    std::string audio0;
    std::string audio1;
    std::string audio2;
    std::string audio3;
    BuyType buyType = BuyType::NULL_;
    // The wardrobe the outfit belongs to, set before Init.
    plat::Ref<SuvexUiWardrobe> wardrobe;

    void Init();
    void Clear();
    void SetData(const Row& row);
    void UpdateUi();
    void Run(float time) { (void)time; }
    void ItemBtnClick();
    void UseBtnClick();
    void BuyBtnClick();
    float GetHeight() const;
    float GetWidth() const;
    int GetVideoID() const { return videoID; }
    const std::string& GetVideoName() const { return videoName; }
    const std::string& GetPlayVideoName() const { return playVideoName; }
    const std::string& GetAudio0() const { return audio0; }
    const std::string& GetAudio1() const { return audio1; }
    const std::string& GetAudio2() const { return audio2; }
    const std::string& GetAudio3() const { return audio3; }
};
