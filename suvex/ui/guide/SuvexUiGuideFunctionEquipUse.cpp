/*
 * Offers the use button of the bag's item-use page as a tutorial target and passes the press on to
 * that page, which is looked up again at that moment.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionEquipUse.h"

#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiEquipUsePage.h"

namespace {

using F = SuvexUiGuideFunctionEquipUse;
const F::Entry<F> kTargets[] = {{"EquipUseBtn", &F::EquipUseBtn}};

// The page is reached through the bag, so both the ui and the bag are checked first; callers must
// still test the result for null.
SuvexUiEquipUsePage* UsePage() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    return ui && ui->bag ? ui->bag->GetEquipUsePage() : nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionEquipUse::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionEquipUse::EquipUseBtn(const Params& params) {
    SuvexUiEquipUsePage* page = UsePage();
    ClickableCopy(page ? ObjectOf(page->useBtn) : nullptr, params, [this] { EquipUseBtnClick(); });
}

void SuvexUiGuideFunctionEquipUse::EquipUseBtnClick() {
    SuvexUiEquipUsePage* page = UsePage();
    // The use page went under the copy: the step stays.
    if (!page) return;
    page->UseBtnClick();
    Leave();
}
