#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexUiDailySelectPage;

// One routine button of the daily screen: picture, attribute icon and name,
// turned into a progress bar while its fast run counts down on the frame
// clock. When the time is up it sends the run's finish request once.
class SuvexUiDailySelectBtn : public plat::Component {
public:
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::RawImage> btnImg;
    plat::Ref<plat::Text> btnText;
    plat::Ref<plat::Image> iconImg;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Image> timeBar;
    plat::Ref<plat::Image> timeBarImg;
    plat::Ref<plat::Text> timeBarText;
    int dailyType = 0;
    bool isStartFast = false;
    float startFastTime = 0;
    int fastTime = 0;
    int fastStroyID = 0;
    // The page whose selection a click changes; set by the page.
    plat::Ref<SuvexUiDailySelectPage> page;

    void Init();
    void BtnClick();
    // Advances the countdown to the frame time; finishes when it is due.
    void Run(float time);
    void Show();
    void Hide();
    bool IsShow() const { return object()->activeSelf(); }
    void SetDailyType(const ConfigDefSuvex::SuvexDaily& row);
    // Starts the countdown at frame time `now`.
    void StartFast(int second, int stroyID, float now);
    void EndFast();
    // Sends the finish request of a running countdown, then resets.
    void FinishFast();
    int GetDailyType() const { return dailyType; }
    void SetSelected(bool selected);

    // The progress text and ratio after t of T seconds (ratio capped at 1).
    static float Ratio(float t, int total);
    static std::string PercentText(float ratio);
    // A routine picture by name: the game's assets, then the icon bundle.
    static plat::TexturePtr IconTexture(const std::string& name);

private:
    float BarWidth() const;
    void SetFill(float width);
};
