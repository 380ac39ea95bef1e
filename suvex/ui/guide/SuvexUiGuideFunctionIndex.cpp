/*
 * Copies the home menu's buttons and the girl info's tip into the tutorial, and opens the matching
 * page when a copied button is pressed. Find resolves the step's name, the target method clones
 * the menu button and binds its Click method, and that method goes through LeaveHome, opens the
 * page and ends the step. The menu is needed only for making the copy: the press works through
 * SuvexUi alone. If there is no ui by then, no page opens but the step is still left.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionIndex.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/index/SuvexUiIndexMenu.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"

namespace {

using F = SuvexUiGuideFunctionIndex;
// Find searches this table alone, so a new target method needs a row here before a step can name
// it.
const F::Entry<F> kTargets[] = {
    {"IndexCalendarBtn", &F::IndexCalendarBtn}, {"IndexCalendarBtn1", &F::IndexCalendarBtn1},
    {"IndexLoveBtn", &F::IndexLoveBtn},         {"IndexLoveBtn1", &F::IndexLoveBtn1},
    {"IndexDailyBtn", &F::IndexDailyBtn},       {"IndexWardrobeBtn", &F::IndexWardrobeBtn},
    {"IndexBagBtn", &F::IndexBagBtn},           {"IndexStroyTarget", &F::IndexStroyTarget},
};

SuvexUiIndexMenu* Menu() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    return ui && ui->index ? ui->index->menu.get() : nullptr;
}

// The home's own steps before a page opens from its menu.
SuvexUi* LeaveHome() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    // The sound has already played at this point, ui or not; a null return tells the caller to
    // skip opening its page.
    if (ui) ui->IndexVideoBgPause();
    return ui;
}

}  // namespace

bool SuvexUiGuideFunctionIndex::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

// The home never shows its calendar button: the tutorial's copy of it is
// shown all the same, as the way to the calendar.
#define SUVEX_GUIDE_MENU_TARGET(TARGET, BTN, CLICK, SHOWN)                     \
    void SuvexUiGuideFunctionIndex::TARGET(const Params& params) {             \
        SuvexUiIndexMenu* menu = Menu();                                       \
        plat::Object* clone = CloneOver(menu ? ObjectOf(menu->BTN) : nullptr); \
        if (!clone) return;                                                    \
        if (SHOWN) clone->SetActive(true);                                     \
        Click(clone, [this] { CLICK(); });                                     \
        TwoEffects(params, PosOf(clone));                                      \
        Append(clone);                                                         \
    }

// Each line makes one target method. The methods ending in 1 copy the same button as their
// namesakes and differ only in the click they bind. With false as the last argument the clone
// keeps the active state it came with.
SUVEX_GUIDE_MENU_TARGET(IndexCalendarBtn, calendarBtn, IndexCalendarBtnClick, true)
SUVEX_GUIDE_MENU_TARGET(IndexCalendarBtn1, calendarBtn, IndexCalendarBtn1Click, true)
SUVEX_GUIDE_MENU_TARGET(IndexLoveBtn, loveBtn, IndexLoveBtnClick, false)
SUVEX_GUIDE_MENU_TARGET(IndexLoveBtn1, loveBtn, IndexLoveBtnClick1, false)
SUVEX_GUIDE_MENU_TARGET(IndexDailyBtn, dailyBtn, IndexDailyBtnClick, false)
SUVEX_GUIDE_MENU_TARGET(IndexWardrobeBtn, wardrobeBtn, IndexWardrobeBtnClick, false)
SUVEX_GUIDE_MENU_TARGET(IndexBagBtn, bagBtn, IndexBagBtnClick, false)

#undef SUVEX_GUIDE_MENU_TARGET

void SuvexUiGuideFunctionIndex::IndexStroyTarget(const Params& params) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiIndexGirlInfo* girl = ui && ui->index ? ui->index->girlInfo.get() : nullptr;
    plat::Object* clone = CloneOver(girl ? ObjectOf(girl->tipBg) : nullptr);
    if (!clone) return;
    // The tip is there to be looked at, so it gets no click handler and nothing here ends the
    // step.
    DisplayOnly(clone);
    OneEffect(params, PosOf(clone));
    Append(clone);
}

void SuvexUiGuideFunctionIndex::IndexCalendarBtnClick() {
    if (SuvexUi* ui = LeaveHome()) {
        // The page is opened before IndexLiveHideTip is called; the other click methods below keep
        // the same order.
        ui->CalendarOpen();
        ui->IndexLiveHideTip(true);
    }
    Leave();
}

// Does the same work as IndexCalendarBtnClick but ends in LeaveToCheck instead of Leave, which is
// why the two need separate targets.
void SuvexUiGuideFunctionIndex::IndexCalendarBtn1Click() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->CalendarOpen();
        ui->IndexLiveHideTip(true);
    }
    LeaveToCheck();
}

void SuvexUiGuideFunctionIndex::IndexLoveBtnClick() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->StroyLineShow();
        ui->IndexLiveHideTip(true);
    }
    Leave();
}

// The counterpart of IndexLoveBtnClick that ends in LeaveToCheck; a change to how the story line
// opens has to be made in both.
void SuvexUiGuideFunctionIndex::IndexLoveBtnClick1() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->StroyLineShow();
        ui->IndexLiveHideTip(true);
    }
    LeaveToCheck();
}

void SuvexUiGuideFunctionIndex::IndexDailyBtnClick() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->DailyShow();
        ui->IndexLiveHideTip(true);
    }
    Leave();
}

void SuvexUiGuideFunctionIndex::IndexWardrobeBtnClick() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->WardrobeShow();
        ui->IndexLiveHideTip(true);
    }
    Leave();
}

void SuvexUiGuideFunctionIndex::IndexBagBtnClick() {
    if (SuvexUi* ui = LeaveHome()) {
        ui->BagShow();
        ui->IndexLiveHideTip(true);
    }
    Leave();
}
