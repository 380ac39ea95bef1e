/*
 * Turns clicks in the left column into pop-up calls passed to OrviUiIndex::PopUp, and stacks the
 * buttons the selected game uses. Init wires and hides before InitBtn shows the chosen ones, so a
 * button left out of the list, such as the ranking in the Suvex game, stays hidden.
 */
#include "orvi/ui/OrviUiIndexLeftMenu.h"

#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataSignDef.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/ui/RectTransform.h"

void OrviUiIndexLeftMenu::Init() {
    struct Wiring {
        plat::Ref<plat::Button>& btn;
        const char* call;
    };
    // The handler copies the call pointer because w is gone after the loop; the string literal it
    // points to lives as long as the program.
    for (const Wiring& w : {Wiring{signBtn, "OrviUiSign.Open"}, Wiring{activityBtn, "OrviUiActivity.Open"},
                            Wiring{rankBtn, "OrviUiRank.Open"}, Wiring{bindBtn, "OrviUiBindInfo.Open"}})
        if (w.btn)
            w.btn->onClick.Set(SelfRef(), [call = w.call] {
                OrviUiLinks::PlayBtnSound();
                OrviUiIndex::PopUp(call);
            });
    // bindBtn is left out here and below, so it keeps its own place and active state.
    for (plat::Button* btn : {signBtn.get(), activityBtn.get(), rankBtn.get()})
        if (btn) btn->object()->SetActive(false);
    for (plat::Image* tipImg : {signBtnTipImg.get(), activityBtnTipImg.get(), rankBtnTipImg.get()})
        if (tipImg) tipImg->object()->SetActive(false);

    std::vector<plat::Button*> list;
    if (OrviUiLinks::IsOrviGame())
        list = {signBtn.get(), activityBtn.get(), rankBtn.get()};
    else if (OrviUiLinks::IsSuvexGame())
        list = {signBtn.get(), activityBtn.get()};
    else
        return;
    InitBtn(list);
}

// With a first button 80 high, the second lands at y = 179 - 40 - 50 = 89.
void OrviUiIndexLeftMenu::InitBtn(const std::vector<plat::Button*>& list) {
    float y = BTN_START_POS.y;
    for (plat::Button* btn : list) {
        if (!btn) continue;
        btn->object()->SetActive(true);
        auto* rect = plat::RectTransform::Of(btn->object());
        rect->SetLocalPosition({BTN_START_POS.x, y, BTN_START_POS.z});
        y -= rect->height() / 2 + BTN_SPACE_Y;
    }
}

void OrviUiIndexLeftMenu::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    bool notSigned = data && data->sign && data->sign->GetType() == OrviDataSignDef::TYPE_NOT_SIGN;
    signBtnTipImg->object()->SetActive(notSigned);
}

// The badge is refreshed on each showing, since signing may have changed while the column was
// hidden.
void OrviUiIndexLeftMenu::Show() {
    object()->SetActive(true);
    UpdateUi();
}
