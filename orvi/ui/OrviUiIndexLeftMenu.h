#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

// The home screen's left column: sign-in, activities, ranking (chosen and
// laid out by the selected game) and the account binding.
class OrviUiIndexLeftMenu : public plat::Component {
public:
    static constexpr plat::Vec3 BTN_START_POS{-558, 179, 0};
    static constexpr float BTN_SPACE_Y = 50.0f;

    plat::Ref<plat::Button> signBtn;
    plat::Ref<plat::Button> activityBtn;
    plat::Ref<plat::Button> rankBtn;
    plat::Ref<plat::Button> bindBtn;
    plat::Ref<plat::Image> signBtnTipImg;
    plat::Ref<plat::Image> activityBtnTipImg;
    plat::Ref<plat::Image> rankBtnTipImg;

    void Init();
    void Run(float time) { (void)time; }
    void Clear() {}
    // The sign-in badge shows while today is not signed.
    void UpdateUi();
    void Show();
    void Hide() { object()->SetActive(false); }
    // Shows the buttons and places them from BTN_START_POS down y, each step
    // half the button's own height plus BTN_SPACE_Y.
    void InitBtn(const std::vector<plat::Button*>& list);
};
