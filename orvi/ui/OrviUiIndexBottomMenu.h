#pragma once

#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The home screen's bottom row of page buttons, chosen and laid out by the
// selected game, with the badges of running chats and new mail.
class OrviUiIndexBottomMenu : public plat::Component {
public:
    static constexpr plat::Vec3 BTN_START_POS{-362, -300, 0};
    static constexpr float BTN_SPACE_X = 50.0f;

    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Button> galleryBtn;
    plat::Ref<plat::Button> shopBtn;
    plat::Ref<plat::Button> bagBtn;
    plat::Ref<plat::Button> messageBtn;
    plat::Ref<plat::Button> barrierBtn;
    plat::Ref<plat::Button> mailBtn;
    plat::Ref<plat::Button> luckDrawBtn;
    plat::Ref<plat::Button> companyBtn;
    plat::Ref<plat::Button> dailyBtn;
    plat::Ref<plat::Button> wardrobeBtn;
    plat::Ref<plat::Text> galleryBtnText;
    plat::Ref<plat::Text> shopBtnText;
    plat::Ref<plat::Text> bagBtnText;
    plat::Ref<plat::Text> messageBtnText;
    plat::Ref<plat::Text> barrierBtnText;
    plat::Ref<plat::Text> mailBtnText;
    plat::Ref<plat::Text> luckDrawBtnText;
    plat::Ref<plat::Text> companyBtnText;
    plat::Ref<plat::Text> dailyBtnText;
    plat::Ref<plat::Text> wardrobeBtnText;
    plat::Ref<plat::Image> messageBtnTip;
    plat::Ref<plat::Image> mailBtnTip;

    void Init();
    void Run(float time) { (void)time; }
    void Clear() {}
    void UpdateUi();
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
    // Shows the buttons and places them from BTN_START_POS along x, each
    // step half the button's own width plus BTN_SPACE_X.
    void InitBtn(const std::vector<plat::Button*>& list);

private:
    void Wire(plat::Ref<plat::Button>& btn, int page, bool stopMusic);
};
