/*
 * Puts copies of the daily screen's start, back and routine buttons into the tutorial and does
 * each button's work when its copy is pressed. Find looks a step's name up in kTargets; the target
 * method then makes the copy and binds a Click method to it. The screen is looked up again at the
 * press, so no pointer to it is held between the two. The click methods end in Leave even when the
 * screen has gone.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionDaily.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"

namespace {

using F = SuvexUiGuideFunctionDaily;
const F::Entry<F> kTargets[] = {
    {"DailyStartBtn", &F::DailyStartBtn},
    {"DailyBackBtn", &F::DailyBackBtn},
    {"DailySelectBtn", &F::DailySelectBtn},
};

SuvexUiDaily* Daily() { return F::UiScreen(&SuvexUi::daily); }

SuvexUiDailySelectPage* SelectPage() {
    SuvexUiDaily* daily = Daily();
    return daily ? daily->selectPage.get() : nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionDaily::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionDaily::DailyStartBtn(const Params& params) {
    SuvexUiDaily* daily = Daily();
    ClickableCopy(daily ? ObjectOf(daily->startBtn) : nullptr, params, [this] { DailyStartBtnClick(); });
}

void SuvexUiGuideFunctionDaily::DailyBackBtn(const Params& params) {
    SuvexUiDaily* daily = Daily();
    ClickableCopy(
        daily ? ObjectOf(daily->backBtn) : nullptr, params, [this] { DailyBackBtnClick(); }, -180, -180);
}

void SuvexUiGuideFunctionDaily::DailySelectBtn(const Params& params) {
    // With no parameters, or a first one that Id can't turn into a number, nothing is copied and
    // dailyType keeps its earlier value.
    if (!params || params->empty()) return;
    const std::optional<int> type = Id((*params)[0]);
    if (!type) return;
    // Stored before the page is looked up, so it changes even when no button is found for the
    // type.
    dailyType = *type;
    SuvexUiDailySelectPage* page = SelectPage();
    SuvexUiDailySelectBtn* btn = page ? page->GetSelectBtn(dailyType) : nullptr;
    plat::Object* clone = CloneOver(btn ? btn->object() : nullptr, true);
    if (!clone) return;
    // The button is taken from the component on the clone, not from the page's own, so that the
    // handler lands on the copy.
    auto* copy = clone->GetComponent<SuvexUiDailySelectBtn>();
    plat::Object* pressed = copy ? ObjectOf(copy->btn) : nullptr;
    if (pressed) Click(pressed, [this] { DailySelectBtnClick(); });
    if (params->size() >= 2) Effect((*params)[1], PosOf(clone), Page(), -180);
    Append(clone);
}

void SuvexUiGuideFunctionDaily::DailyStartBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    SuvexUiDailySelectPage* page = SelectPage();
    CommandSuvex* command = SuvexUiLinks::Command();
    // If the config, page or command is missing, or dailyRunType is neither value below, no
    // routine runs but the step still ends.
    if (base && page && command) {
        if (base->dailyRunType == SuvexUiDaily::RUN_STROY)
            command->DailyRun(page->GetDailyType());
        else if (base->dailyRunType == SuvexUiDaily::RUN_FAST)
            command->DailyFastRun(page->GetDailyType());
    }
    Leave();
}

void SuvexUiGuideFunctionDaily::DailyBackBtnClick() {
    if (SuvexUiDaily* daily = Daily()) daily->BackBtnClick();
    Leave();
}

void SuvexUiGuideFunctionDaily::DailySelectBtnClick() {
    SuvexUiDailySelectPage* page = SelectPage();
    // Found again through dailyType, since the page may have changed since the copy was made.
    if (SuvexUiDailySelectBtn* btn = page ? page->GetSelectBtn(dailyType) : nullptr) {
        SuvexUiLinks::PlayBtnSound();
        page->SelectBtnClick(btn);
    }
    Leave();
}
