/*
 * Passes the clicks of four buttons to OrviUiIndex::PopUp as named calls, while the power button
 * only toggles a tip inside this group. The invitation button starts hidden, and UpdateUi shows it
 * once the player data reports the unlock.
 */
#include "orvi/ui/OrviUiIndexTopMenu.h"

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiIndexTopMenu::Init() {
    struct Wiring {
        plat::Ref<plat::Button>& btn;
        const char* call;
    };
    for (const Wiring& w : {Wiring{setBtn, "OrviUiGameSet.Open"}, Wiring{giftBtn, "OrviUiGift.Open"},
                            Wiring{moonCardBtn, "OrviUiMoonCard.Open"}, Wiring{invitationBtn, "OrviUiInvitation.Open"}})
        if (w.btn)
            w.btn->onClick.Set(SelfRef(), [call = w.call] {
                OrviUiLinks::PlayBtnSound();
                OrviUiIndex::PopUp(call);
            });
    powerBtn->onClick.Set(SelfRef(), [this] { PowerBtnClick(); });
    powerTip->SetActive(false);
    invitationBtn->object()->SetActive(false);
}

void OrviUiIndexTopMenu::PowerBtnClick() {
    OrviUiLinks::PlayBtnSound();
    powerTip->SetActive(!powerTip->activeSelf());
}

// Close runs this before hiding the group, so the tip does not come back with the next Open.
void OrviUiIndexTopMenu::Clear() { powerTip->SetActive(false); }

// Without player data the button is hidden, the same as when locked.
void OrviUiIndexTopMenu::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    bool unlocked = data && data->invitation && data->invitation->IsUnlock();
    invitationBtn->object()->SetActive(unlocked);
}
