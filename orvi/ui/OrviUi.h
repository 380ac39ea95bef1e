#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Object.h"

// The root of every Orvi screen, a component of the game scene's template.
// The replies and the game root reach the screens through it: each screen
// operation below goes to its screen once that screen is built; until then
// the call is only reported.
class OrviUi : public plat::Component {
public:
    void Init();
    void Run(float time);
    // Refreshes the role values of every screen that shows them.
    void UpdateRoleInfo();

    // Screen operations, named after the screen and the operation.
    void IndexChangeBgVideo(int bgID);
    void IndexBottomMenuUpdateUi();
    void CompanyWardrobeUpdateUi();
    void WardrobeUpdateUi();
    void GuideStartGuide();
    bool GuideIsGuideNow();
    void ActivityOpen();
    void EffectClear();

    // Tests and automation watch the screen calls here ("OrviUiBag.UpdateUi").
    static std::function<void(std::string_view)>& Observer();

private:
    static void Report(std::string_view call);
};
