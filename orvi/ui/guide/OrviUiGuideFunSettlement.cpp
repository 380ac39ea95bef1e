/*
 * Puts the story reward popup's OK button on the overlay; its click closes the popup and calls
 * Next.
 */
#include "orvi/ui/guide/OrviUiGuideFunSettlement.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"

namespace {

OrviUiStroySettlement* Popup() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->stroySettlement.get() : nullptr;
}

}  // namespace

bool OrviUiGuideFunSettlement::RunTarget(const std::string& key, const Params& params) {
    if (key != "OkBtn") return false;
    OkBtn(params);
    return true;
}

void OrviUiGuideFunSettlement::OkBtn(const Params& params) {
    OrviUiStroySettlement* popup = Popup();
    Clickable(popup ? ObjectOf(popup->okBtn) : nullptr, params, [this] { OkBtnClick(); });
}

void OrviUiGuideFunSettlement::OkBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // Looked up again at click time, since the popup may have gone since the target was shown;
    // Next runs either way.
    if (OrviUiStroySettlement* popup = Popup()) popup->Close();
    Next();
}
