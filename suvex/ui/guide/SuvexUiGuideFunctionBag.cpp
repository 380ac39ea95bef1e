/*
 * Places pressable copies of the bag's first item and back button on the guide page. The base
 * class finds the operation by name and runs it, and the copy's click then does the work on the
 * real bag before Leave moves the tutorial on.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionBag.h"

#include "suvex/data/SuvexDataEquip.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiBag.h"
#include "suvex/ui/store/SuvexUiBagGrid.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

namespace {

using F = SuvexUiGuideFunctionBag;
const F::Entry<F> kTargets[] = {
    {"BagFirstEquip", &F::BagFirstEquip},
    {"BagBackBtn", &F::BagBackBtn},
};

SuvexUiBag* Bag() { return F::UiScreen(&SuvexUi::bag); }

SuvexUiEquipItem* FirstItem() {
    SuvexUiBag* bag = Bag();
    SuvexUiBagGrid* grid = bag ? bag->GetFirstGrid() : nullptr;
    return grid ? grid->GetEquipItem() : nullptr;
}

}  // namespace

bool SuvexUiGuideFunctionBag::Find(const std::string& name, Operation& out) {
    return FindIn(this, kTargets, name, out);
}

void SuvexUiGuideFunctionBag::BagFirstEquip(const Params& params) {
    SuvexUiEquipItem* source = FirstItem();
    plat::Object* clone = CloneOver(source ? source->object() : nullptr);
    if (!clone) return;
    auto* copy = clone->GetComponent<SuvexUiEquipItem>();
    if (copy) {
        copy->Init();
        const SuvexDataEquipItem& from = source->GetEquipItemData();
        // Only count, ID and type are carried over; the other fields of the copy's record keep
        // their defaults.
        SuvexDataEquipItem record;
        record.count = from.count;
        record.ID = from.ID;
        record.type = from.type;
        copy->SetData(record);
        copy->itemClickFun.Set(SelfRef(), [this](SuvexUiEquipItem* item) { BagFirstEquipClick(item); });
        // The item reports presses through itemClickFun and not through Click, so the way off the
        // page has to be counted by hand.
        CountWayOff(clone, ObjectOf(copy->itemBtn));
    }
    TwoEffects(params, PosOf(clone));
    Append(clone);
}

void SuvexUiGuideFunctionBag::BagBackBtn(const Params& params) {
    SuvexUiBag* bag = Bag();
    ClickableCopy(
        bag ? ObjectOf(bag->backBtn) : nullptr, params, [this] { BagBackBtnClick(); }, 0, -180);
}

void SuvexUiGuideFunctionBag::BagFirstEquipClick(SuvexUiEquipItem*) {
    SuvexUiBag* bag = Bag();
    // The real item is looked up again at the moment of the click, not remembered from when the
    // copy was made.
    if (SuvexUiBagGrid* grid = bag ? bag->GetFirstGrid() : nullptr) grid->EquipItemClick(grid->GetEquipItem());
    Leave();
}

// The bag must be hidden before Leave: NextGuide checks the next step's screen at once, and an
// open bag counts as covering the home.
void SuvexUiGuideFunctionBag::BagBackBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    if (SuvexUiBag* bag = Bag()) {
        bag->Hide();
        bag->Clear();
    }
    if (ui) {
        ui->LiveCheckData();
        ui->RearmIndexEffects();
    }
    Leave();
}
