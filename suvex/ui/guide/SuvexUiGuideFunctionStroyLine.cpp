/*
 * Puts the story line screen's buttons, its first locked item and its unlock tip into the
 * tutorial. Find maps the step's name to a target method, which clones the widget; a press looks
 * the screen up again and does the real widget's work. Most of that work is handed to the screen's
 * own handlers, but the love button's is done here from the story line data and the run command.
 * The click methods end in Leave whether or not they found anything to do.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionStroyLine.h"

#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataStroyLine.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiStroyLineGirlInfo.h"
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"

namespace {

using F = SuvexUiGuideFunctionStroyLine;
const F::Entry<F> kTargets[] = {
    {"StroyLineLoveBtn", &F::StroyLineLoveBtn},
    {"StroyLineGirlInfo", &F::StroyLineGirlInfo},
    {"StroyLineFirstUnlockItem", &F::StroyLineFirstUnlockItem},
    {"StroyLineBackBtn", &F::StroyLineBackBtn},
    {"StroyLineUnlockTip", &F::StroyLineUnlockTip},
};

SuvexUiStroyLine* Map() { return F::UiScreen(&SuvexUi::stroyLine); }

// Returns the first item in itemList for which IsLock holds, or null if there is none. The copy
// and the click each search anew, so a press acts on whichever item comes first by then.
SuvexUiStroyLineItem* FirstLockItem() {
    SuvexUiStroyLine* map = Map();
    if (!map) return nullptr;
    for (const auto& item : map->itemList)
        if (item && item->IsLock()) return item.get();
    return nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionStroyLine::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionStroyLine::StroyLineLoveBtn(const Params& params) {
    SuvexUiStroyLine* map = Map();
    ClickableCopy(map ? ObjectOf(map->loveBtn) : nullptr, params, [this] { StroyLineLoveBtnClick(); });
}

void SuvexUiGuideFunctionStroyLine::StroyLineGirlInfo(const Params& params) {
    SuvexUiStroyLineGirlInfo* girl = UiScreen(&SuvexUi::stroyLineGirlInfo);
    ClickableCopy(girl ? ObjectOf(girl->faceBtn) : nullptr, params, [this] { StroyLineGirlInfoClick(); });
}

void SuvexUiGuideFunctionStroyLine::StroyLineFirstUnlockItem(const Params& params) {
    SuvexUiStroyLineItem* item = FirstLockItem();
    plat::Object* clone = CloneOver(item ? item->object() : nullptr);
    if (!clone) return;
    auto* node = clone->GetComponent<SuvexUiStroyLineItem>();
    plat::Object* btn = node ? ObjectOf(node->itemBtn) : nullptr;
    // The handler goes on the clone's own item button, or on the whole clone when that button
    // can't be found.
    Click(btn ? btn : clone, [this] { StroyLineFirstUnlockItemClick(); });
    plat::Vec3 at = PosOf(clone);
    // The middle of the item, taking its position as the top left corner; the size is read from
    // the original. A 120 by 60 item at (40, 200) gives (100, 170).
    TwoEffects(params, {at.x + item->GetWidth() * 0.5f, at.y - item->GetHeight() * 0.5f, 0});
    Append(clone);
}

void SuvexUiGuideFunctionStroyLine::StroyLineBackBtn(const Params& params) {
    SuvexUiStroyLine* map = Map();
    ClickableCopy(
        map ? ObjectOf(map->backBtn) : nullptr, params, [this] { StroyLineBackBtnClick(); }, 0, -180);
}

void SuvexUiGuideFunctionStroyLine::StroyLineUnlockTip(const Params& params) {
    SuvexUiStroyLine* map = Map();
    plat::Object* clone = CloneOver(map ? ObjectOf(map->unlockTip) : nullptr);
    if (!clone) return;
    if (params && !params->empty())
        for (size_t i = 0; i < clone->ChildCount(); ++i)
            if (plat::Object* child = clone->Child(i); child && child->name() == "Tip")
                Effect((*params)[0], {0, 0, 0}, child);
    Append(clone);
}

void SuvexUiGuideFunctionStroyLine::StroyLineLoveBtnClick() {
    SuvexData* data = SuvexUiLinks::Data();
    // Without data both values fall back to 0. State 0 would pass the test below, so it is the id
    // of 0 that stops the run.
    const int id = data && data->stroyLine ? data->stroyLine->GetCurrentEventID() : 0;
    const int state = data && data->stroyLine ? data->stroyLine->GetCurrentEventState() : 0;
    if (id != 0 && (state == 0 || state == 1)) {
        // The screen is only tidied if it is there; the story runs without it all the same.
        if (SuvexUiStroyLine* map = Map()) {
            map->HideUnlockTip();
            if (map->loveBtnEffect) map->loveBtnEffect->SetActive(false);
        }
        SuvexUiLinks::PlayBtnSound();
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->StroyRun(id);
    }
    Leave();
}

void SuvexUiGuideFunctionStroyLine::StroyLineGirlInfoClick() {
    SuvexUiLinks::PlayBtnSound();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RoleInfoShow();
    Leave();
}

void SuvexUiGuideFunctionStroyLine::StroyLineFirstUnlockItemClick() {
    // If no item is locked any more, nothing is pressed and the step ends anyway.
    if (SuvexUiStroyLineItem* item = FirstLockItem()) item->ItemClick();
    Leave();
}

void SuvexUiGuideFunctionStroyLine::StroyLineBackBtnClick() {
    if (SuvexUiStroyLine* map = Map()) map->BackBtnClick();
    Leave();
}
