#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Object.h"

// The root of every Suvex screen, a component of the game scene's template.
// The replies and the game root reach the screens through it: each screen
// operation below goes to its screen once that screen is built; until then
// the call is only reported to the observer ("SuvexUiIndex.CheckFirstVideo";
// arguments follow after a space each: "SuvexUiErrorTip.EventRunFail -3").
class SuvexUi : public plat::Component {
public:
    void Init();
    void Run(float time);
    // Refreshes every stat panel after the player's values changed.
    void UpdateRoleInfo();

    // Screens still to come: every Suvex screen; their calls are reported.
    void GameSetUpdateUi();
    void IndexCheckFirstVideo();
    void GuideEndGuide();

    // Tests and automation watch the screen calls here.
    static std::function<void(std::string_view)>& Observer();

protected:
    static void Report(std::string_view call);
};
