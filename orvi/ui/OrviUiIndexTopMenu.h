#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The home screen's top group: settings, gifts, moon card, the stamina tip
// and the invitation (shown while invitations are unlocked).
class OrviUiIndexTopMenu : public plat::Component {
public:
    plat::Ref<plat::Button> setBtn;
    plat::Ref<plat::Button> giftBtn;
    plat::Ref<plat::Button> moonCardBtn;
    plat::Ref<plat::Button> powerBtn;
    plat::Ref<plat::Button> invitationBtn;
    plat::Ref<plat::Object> powerTip;

    void Init();
    void Run(float time) { (void)time; }
    // Hides the stamina tip.
    void Clear();
    void UpdateUi();
    void Open() { object()->SetActive(true); }
    void Close() {
        Clear();
        object()->SetActive(false);
    }
    void PowerBtnClick();
};
