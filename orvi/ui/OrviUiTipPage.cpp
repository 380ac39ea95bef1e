/*
 * Forwards the two button clicks to the owning tip, or to the main UI's tip when no owner is set.
 * The page doesn't close itself; the tip decides that.
 */
#include "orvi/ui/OrviUiTipPage.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"

namespace {

OrviUiTip* TipOf(const plat::Ref<OrviUiTip>& owner) {
    if (owner) return owner.get();
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->tip ? ui->tip.get() : nullptr;
}

}  // namespace

void OrviUiTipPage::Init() {
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    if (cancelBtn) cancelBtn->onClick.Set(SelfRef(), [this] { CancelBtnClick(); });
    // OpenPage writes the message after Init, so this doesn't wipe it.
    tipText->SetText("");
}

void OrviUiTipPage::SetData(const std::string& text) { tipText->SetText(text); }

void OrviUiTipPage::OkBtnClick() {
    if (OrviUiTip* tip = TipOf(owner)) tip->PageOkBtnClick();
}

void OrviUiTipPage::CancelBtnClick() {
    if (OrviUiTip* tip = TipOf(owner)) tip->PageCancelBtnClick();
}
