/*
 * Shows the settlement popup's items as copies for display and its ok button as a pressable one.
 * Pressing that copy closes the popup, lets the story line finish the settlement if it is on show,
 * and then leaves the step.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionSettlement.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/stroyline/SuvexUiSettlement.h"
#include "suvex/ui/stroyline/SuvexUiSettlementItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"

namespace {

using F = SuvexUiGuideFunctionSettlement;
const F::Entry<F> kTargets[] = {{"SettlementBtn", &F::SettlementBtn}, {"SettlementItem", &F::SettlementItem}};

SuvexUiSettlement* Popup() { return F::UiScreen(&SuvexUi::settlement); }

}  // namespace

bool SuvexUiGuideFunctionSettlement::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionSettlement::SettlementBtn(const Params& params) {
    SuvexUiSettlement* popup = Popup();
    ClickableCopy(popup ? ObjectOf(popup->okBtn) : nullptr, params, [this] { SettlementBtnClick(); });
}

void SuvexUiGuideFunctionSettlement::SettlementItem(const Params& params) {
    SuvexUiSettlement* popup = Popup();
    if (!popup) return;
    // A copy of the list, so that cloning can't disturb the iteration if roleItemList changes
    // meanwhile.
    const auto items = popup->roleItemList;
    for (const auto& item : items) {
        // Empty entries and items that are switched off are passed over, so only what the popup
        // shows is copied.
        if (!item || !item->object()->activeSelf()) continue;
        plat::Object* clone = CloneOver(item->object());
        if (!clone) continue;
        DisplayOnly(clone);
        if (plat::Object* second = SecondImage(clone); second && params && !params->empty())
            Effect((*params)[0], PosOf(second), second->parent());
        TextsWhite(clone);
        Append(clone);
    }
}

void SuvexUiGuideFunctionSettlement::SettlementBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUiSettlement* popup = Popup()) {
        // Emptied and hidden before the story line is told, so SettlementFinish runs with the
        // popup already put away.
        popup->Clear();
        popup->Hide();
    }
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->stroyLine && ui->stroyLine->IsShow()) ui->stroyLine->SettlementFinish();
    Leave();
}
