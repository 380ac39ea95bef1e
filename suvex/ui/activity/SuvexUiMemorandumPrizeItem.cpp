/*
 * Runs one prize slot: Init empties and hides it, SetData fills and shows it, and a touch on the
 * item opens a tip. The slot holds its own tip and asks the owner screen to close those of the
 * other slots, so one tip is open at a time.
 */
#include "suvex/ui/activity/SuvexUiMemorandumPrizeItem.h"

#include <string>
#include <utility>

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiMemorandum.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"

// Serves as both setup and reset, since the screen calls it on each Clear. The item's own count is
// switched off because prizeText shows it.
void SuvexUiMemorandumPrizeItem::Init() {
    prizeText->SetText("");
    if (equipItem) {
        equipItem->Init();
        equipItem->itemClickFun.Set(SelfRef(), [this](SuvexUiEquipItem* item) { EquipItemClick(item); });
        equipItem->SetIsShowCount(false);
        equipItem->object()->SetActive(false);
    }
    ClearEquipTip();
    object()->SetActive(false);
}

void SuvexUiMemorandumPrizeItem::SetData(int itemID, int count) {
    if (prizeText) {
        std::string text = "x";
        text += std::to_string(count);
        prizeText->SetText(std::move(text));
    }
    if (equipItem) {
        equipItem->object()->SetActive(true);
        SuvexDataEquipItem record;
        record.ID = itemID;
        record.count = count;
        equipItem->SetData(record);
    }
    object()->SetActive(true);
}

// The reference is dropped along with the object, so a second call does nothing.
void SuvexUiMemorandumPrizeItem::ClearEquipTip() {
    if (equipTip) equipTip->object()->Destroy();
    equipTip = {};
}

// Old tips go first, here and in the other slots, even if no new one can be made.
void SuvexUiMemorandumPrizeItem::EquipItemClick(SuvexUiEquipItem* item) {
    ClearEquipTip();
    if (owner) owner->ClearPrizeItemEquipTip(this);
    if (!item) return;
    SuvexUiEquipTip* tip = SuvexUiEquipTip::Make(object(), item->GetEquipItemData().ID);
    if (!tip) return;
    equipTip = plat::RefOf(tip);
    // Left edges together, the tip above the item.
    plat::RectTransform* itemRect = plat::RectTransform::Of(item->object());
    // Positions are taken as centres. An item at x 100, 80 wide at scale 1, with a tip 200 wide
    // puts the tip at 100 - 40 + 100 = 160, so both left edges lie at 60.
    const plat::Vec3 p = itemRect->localPosition();
    const plat::Vec3 s = itemRect->localScale();
    plat::RectTransform::Of(tip->object())
        ->SetLocalPosition(p.x - item->GetWidth() * s.x / 2 + tip->Width() / 2,
                           p.y + item->GetHeight() * s.y / 2 + tip->Height() * s.y / 2, p.z);
}
