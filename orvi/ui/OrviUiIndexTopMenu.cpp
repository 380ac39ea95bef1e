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
    if (powerBtn) powerBtn->onClick.Set(SelfRef(), [this] { PowerBtnClick(); });
    if (powerTip) powerTip->SetActive(false);
    if (invitationBtn) invitationBtn->object()->SetActive(false);
}

void OrviUiIndexTopMenu::PowerBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (powerTip) powerTip->SetActive(!powerTip->activeSelf());
}

void OrviUiIndexTopMenu::Clear() {
    if (powerTip) powerTip->SetActive(false);
}

void OrviUiIndexTopMenu::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    bool unlocked = data && data->invitation && data->invitation->IsUnlock();
    if (invitationBtn) invitationBtn->object()->SetActive(unlocked);
}
