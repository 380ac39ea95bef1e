#pragma once

#include <string_view>
#include <vector>

#include "orvi/data/OrviDataDailyDef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiDaily;

// One routine button of the daily screen: the kind's picture, stat icon and
// gain, and its progress while the routine runs. The kind's picture is the
// one of bgSpriteList named for the kind; without one, and without the
// content's stat icon, the pictures the template gave the button show.
class OrviUiDailyBtn : public plat::Component {
public:
    std::vector<plat::TexturePtr> bgSpriteList;
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> bgImg;
    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Text> valueText;
    plat::Ref<plat::Object> progressBg;
    plat::Ref<plat::Text> progressText;
    plat::Ref<plat::Image> progressBar;
    plat::Ref<plat::Image> selectImg;
    OrviDataDailyDef::DailyType btnType = OrviDataDailyDef::DailyType::NULL_;
    int dailyType = 0;
    int power = 0;
    bool isStart = false;
    float startTime = 0;
    float dailyTime = 0;

    // The screen the clicks and the finished progress go to.
    void Init(OrviUiDaily* owner);
    void SetData(OrviDataDailyDef::DailyType kind);
    // Ends the progress display.
    void Open();
    void Run(float time);
    void Select();
    void Unselect();
    // Starts the progress at `now` for that many seconds.
    void StartDaily(float now, float seconds);
    void EndDaily();
    int GetDailyType() const { return dailyType; }
    OrviDataDailyDef::DailyType GetBtnType() const { return btnType; }
    int GetPower() const { return power; }
    // The first picture of bgSpriteList of that name, or null.
    plat::TexturePtr GetBgSprite(std::string_view name) const;

private:
    void Click();
    void ShowProgress(float ratio);

    plat::Ref<OrviUiDaily> owner_;
    plat::TexturePtr templateBg_;
    plat::TexturePtr templateIcon_;
};
