/*
 * Fills one result cell from a reward. Equipment shows its icon, frame and name, while a gold
 * amount above zero shows the money picture and the number instead. Open must come before SetData,
 * since it hides the parts that SetData then shows as needed.
 */
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPageItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataEquipDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"

namespace {

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

}  // namespace

void OrviUiLuckDrawEquipTenPageItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDrawEquipTenPageItem::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiLuckDrawEquipTenPageItem::Clear() {
    if (icon) icon->SetTexture(nullptr);
    SetShown(icon.get(), false);
    SetShown(frameImg.get(), false);
    SetShown(otherIcon.get(), false);
    SetShown(otherText.get(), false);
    for (plat::Text* text : {nameText.get(), otherText.get()})
        if (text) text->SetText("");
    equipID = money = girlEquipID = 0;
}

void OrviUiLuckDrawEquipTenPageItem::SetData(const QuonGamePexoDLL::RewardItem& item) {
    equipID = item.itemid;
    money = item.gold;
    girlEquipID = 0;
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (const auto* row = config ? config->GetEquip(equipID) : nullptr) {
        // Two lookups lead to the picture: the item id finds this row, and its typevalue is the
        // key of the character equipment row that names the icon. For other types girlEquipID
        // stays 0 and no icon is shown.
        if (row->type == OrviDataEquipDef::TYPE_EQUIP) girlEquipID = row->typevalue;
        nameText->SetText(row->name);
    }
    if (girlEquipID != 0) {
        SetShown(icon.get(), true);
        SetShown(frameImg.get(), true);
        if (const auto* equip = config ? config->GetGirlEquip(girlEquipID) : nullptr; equip && icon) {
            icon->SetTexture(OrviUiLuckDraw::IconTexture(equip->icon));
            icon->SetNativeSize();
        }
    } else {
        SetShown(icon.get(), false);
    }
    // Decided last, so gold wins over equipment: a reward with both an equipment id and 500 gold
    // ends up as "x500" with the icon and frame hidden and the name replaced.
    if (money > 0) {
        otherText->SetText(OrviUiLuckDraw::Times(money));
        otherText->object()->SetActive(true);
        // The money picture belongs to the draw page, so a cell outside one gets no picture but
        // still shows the number.
        const OrviUiLuckDraw* draw = OrviUiLuckDraw::Of(object());
        otherIcon->SetSprite(draw ? draw->moneyIconSprite : nullptr);
        otherIcon->SetNativeSize();
        otherIcon->object()->SetActive(true);
        SetShown(icon.get(), false);
        SetShown(frameImg.get(), false);
        nameText->SetText("金币");
    } else {
        SetShown(otherText.get(), false);
        SetShown(otherIcon.get(), false);
    }
}
