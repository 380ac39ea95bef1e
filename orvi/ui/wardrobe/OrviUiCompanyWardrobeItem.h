#pragma once

#include <cstdint>
#include <string>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiCompanyWardrobe;

// One outfit of the heroine's wardrobe: its name, its lock or its price, and
// the buttons to preview, unlock and wear it. Reports to the wardrobe that
// built it.
class OrviUiCompanyWardrobeItem : public plat::Component {
public:
    // The small icons of the three costs.
    static constexpr const char* ICON_FLOWER = "小花花";
    static constexpr const char* ICON_DIAMOND = "水晶";
    static constexpr const char* ICON_GOLD = "金币";
    // Added to the row picture's height for the grid's line height.
    static constexpr float HEIGHT_EXTRA = 65;

    // The row's own cost icons, shown when the game's small icons lack one.
    plat::TexturePtr flowerSprite, diamondSprite, goldSprite;
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> lockText;
    plat::Ref<plat::Button> buyBtn;
    plat::Ref<plat::Image> buyBtnIcon;
    plat::Ref<plat::Text> buyBtnText;
    plat::Ref<plat::Object> usingIcon;
    plat::Ref<plat::Button> useBtn;

    int32_t videoID = 0;
    std::string wardrobeVideoName;
    int32_t price = 0;
    int32_t money = 0;
    int32_t equipID = 0;
    int32_t equipNum = 0;
    int32_t unlockLevel = 0;
    std::string audio0, audio1, audio2, audio3;

    // The wardrobe the buttons report to, set when the row is built.
    plat::Ref<OrviUiCompanyWardrobe> wardrobe;

    void Init();
    void SetData(const ConfigDefOrvi::OrviWardrobe* row);
    void Clear();
    void UpdateUi();

    void ItemBtnClick();
    void BuyBtnClick();
    void UseBtnClick();

    int32_t GetVideoID() const { return videoID; }
    const std::string& GetWardrobeVideoName() const { return wardrobeVideoName; }
    const std::string& GetAudio0() const { return audio0; }
    const std::string& GetAudio1() const { return audio1; }
    const std::string& GetAudio2() const { return audio2; }
    const std::string& GetAudio3() const { return audio3; }
    // Voice 0 to 3; empty for any other number.
    const std::string& GetAudio(int index) const;
    float GetWidth() const;
    float GetHeight() const;

    // "女主等级达到" + level + "级解锁".
    static std::string LockText(int level);

private:
    void ShowBuy(const char* iconName, const plat::TexturePtr& fallback, int amount);
};
