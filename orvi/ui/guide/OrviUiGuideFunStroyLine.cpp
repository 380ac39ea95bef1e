/*
 * Puts the story-line screen's tutorial targets on the overlay. LoveBtn and BackBtn can be clicked
 * and end in Next, while the other three are only displayed. The two targets on the second story
 * item go through SecondItem, which holds them back until the screen reports itself ready.
 */
#include "orvi/ui/guide/OrviUiGuideFunStroyLine.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiGirlInfo.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"

namespace {

OrviUiStroyLine* Line() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->stroyLine.get() : nullptr;
}

}  // namespace

bool OrviUiGuideFunStroyLine::RunTarget(const std::string& key, const Params& params) {
    if (key == "LoveBtn")
        LoveBtn(params);
    else if (key == "BackBtn")
        BackBtn(params);
    else if (key == "SecondStroyHeartIcon")
        SecondStroyHeartIcon(params);
    else if (key == "FavorNumber")
        FavorNumber(params);
    else if (key == "SecondStroyItem")
        SecondStroyItem(params);
    else
        return false;
    return true;
}

OrviUiStroyLineItem* OrviUiGuideFunStroyLine::SecondItem() {
    OrviUiStroyLine* line = Line();
    // The size test guards the [1] below; a timeline with one item gives null, as does a screen
    // that is not ready yet.
    if (!line || !line->IsGuideReady() || line->GetItemList().size() < 2) return nullptr;
    return line->GetItemList()[1].get();
}

void OrviUiGuideFunStroyLine::LoveBtn(const Params& params) {
    OrviUiStroyLine* line = Line();
    Clickable(line ? ObjectOf(line->loveBtn) : nullptr, params, [this] { LoveBtnClick(); });
}

void OrviUiGuideFunStroyLine::BackBtn(const Params& params) {
    OrviUiStroyLine* line = Line();
    Clickable(line ? ObjectOf(line->backBtn) : nullptr, params, [this] { BackBtnClick(); });
}

void OrviUiGuideFunStroyLine::SecondStroyHeartIcon(const Params& params) {
    OrviUiStroyLineItem* item = SecondItem();
    // With no item or no unlock icons nothing is displayed, though RunTarget still returns true.
    if (!item || item->unlockIconList.empty()) return;
    Display(ObjectOf(item->unlockIconList[0]), params);
}

void OrviUiGuideFunStroyLine::FavorNumber(const Params& params) {
    OrviUiStroyLine* line = Line();
    OrviUiGirlInfo* badge = line ? line->girlInfo.get() : nullptr;
    Display(badge ? ObjectOf(badge->favorText) : nullptr, params);
}

// The offset runs right and down from the item's origin: an item 300 wide and 120 high gets its
// marker at (150, -60).
void OrviUiGuideFunStroyLine::SecondStroyItem(const Params& params) {
    OrviUiStroyLineItem* item = SecondItem();
    if (!item) return;
    // The marker sits at the item's centre.
    Display(item->object(), params, {item->GetWidth() * 0.5f, -item->GetHeight() * 0.5f, 0});
}

void OrviUiGuideFunStroyLine::LoveBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviData* data = OrviUiLinks::Data();
    CommandOrvi* command = OrviUiLinks::Command();
    // Runs the event that is current at the moment of the click, not when the target was shown. If
    // the data or the command object is missing, only Next happens.
    if (data && data->stroyLine && command) command->StroyLineRun(data->stroyLine->GetCurrentEventID());
    Next();
}

void OrviUiGuideFunStroyLine::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(static_cast<int>(OrviUi::UI_PAGE::INDEX), static_cast<int>(OrviUi::UI_PAGE::STROY_LINE));
    Next();
}
