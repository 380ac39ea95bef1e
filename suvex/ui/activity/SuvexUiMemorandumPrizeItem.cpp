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

void SuvexUiMemorandumPrizeItem::Init() {
    if (prizeText) prizeText->SetText("");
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

void SuvexUiMemorandumPrizeItem::ClearEquipTip() {
    if (equipTip) equipTip->object()->Destroy();
    equipTip = {};
}

void SuvexUiMemorandumPrizeItem::EquipItemClick(SuvexUiEquipItem* item) {
    ClearEquipTip();
    if (owner) owner->ClearPrizeItemEquipTip(this);
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!item || !resources || !resources->equipTip) return;
    plat::Object* obj = resources->equipTip->Instantiate(object(), {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiEquipTip* tip = obj ? obj->GetComponent<SuvexUiEquipTip>() : nullptr;
    if (!tip) {
        if (obj) obj->Destroy();
        return;
    }
    equipTip = plat::RefOf(tip);
    tip->Init();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (const auto* row = config ? config->GetEquip(item->GetEquipItemData().ID) : nullptr) tip->SetDesc(row->des);
    // Left edges together, the tip above the item.
    plat::RectTransform* itemRect = plat::RectTransform::Of(item->object());
    const plat::Vec3 p = itemRect->localPosition();
    const plat::Vec3 s = itemRect->localScale();
    plat::RectTransform* tipRect = plat::RectTransform::Of(tip->tipImg ? tip->tipImg->object() : obj);
    plat::RectTransform::Of(obj)->SetLocalPosition(p.x - item->GetWidth() * s.x / 2 + tipRect->width() / 2,
                                                   p.y + item->GetHeight() * s.y / 2 + tipRect->height() * s.y / 2,
                                                   p.z);
}
