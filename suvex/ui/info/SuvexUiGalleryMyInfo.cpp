/*
 * Extends the shared stat bar with the owned count of one item, BUY_EQUIP_ID. Init starts the
 * count at 0 and UpdateUi refreshes it after the base's own numbers; missing data or an item not
 * found shows as 0.
 */
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"

#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiGalleryMyInfo::Init() {
    SuvexUiMyInfo::Init();
    SetNumber(equipText, 0);
    if (equipBtn) {
        equipBtn->onClick.Set(SelfRef(), [this] { EquipBtnClick(); });
        equipBtn->object()->SetActive(false);
    }
}

void SuvexUiGalleryMyInfo::UpdateUi() {
    SuvexUiMyInfo::UpdateUi();
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataEquipItem* item = data && data->equip ? data->equip->GetEquip(BUY_EQUIP_ID) : nullptr;
    SetNumber(equipText, item ? item->count : 0);
}

void SuvexUiGalleryMyInfo::EquipBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    OpenShop(0, 0, 1);
}
