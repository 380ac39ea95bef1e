/*
 * Puts two targets of the luck-draw screen on the overlay: a draw button that is only shown, and
 * the back button, whose click returns to INDEX and calls Next.
 */
#include "orvi/ui/guide/OrviUiGuideFunLuckDraw.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"

namespace {

OrviUiLuckDraw* Draw() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->luckDraw.get() : nullptr;
}

}  // namespace

bool OrviUiGuideFunLuckDraw::RunTarget(const std::string& key, const Params& params) {
    if (key == "GirlOneBtn")
        GirlOneBtn(params);
    else if (key == "BackBtn")
        BackBtn(params);
    else
        return false;
    return true;
}

// Display takes no click handler, so pressing this copy starts no draw from here and does not move
// the tutorial on.
void OrviUiGuideFunLuckDraw::GirlOneBtn(const Params& params) {
    OrviUiLuckDraw* draw = Draw();
    Display(draw ? ObjectOf(draw->girlOneBtn) : nullptr, params);
}

void OrviUiGuideFunLuckDraw::BackBtn(const Params& params) {
    OrviUiLuckDraw* draw = Draw();
    Clickable(draw ? ObjectOf(draw->backBtn) : nullptr, params, [this] { BackBtnClick(); });
}

void OrviUiGuideFunLuckDraw::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(static_cast<int>(OrviUi::UI_PAGE::INDEX), static_cast<int>(OrviUi::UI_PAGE::LUCKDRAW));
    Next();
}
