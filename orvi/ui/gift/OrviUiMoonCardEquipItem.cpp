/*
 * Fills one moon-card item cell from the equip table and passes a press, with the item's id and
 * description, to the owning OrviUiMoonCard, which decides whether a bubble opens or closes.
 */
#include "orvi/ui/gift/OrviUiMoonCardEquipItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gift/OrviUiMoonCard.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"

void OrviUiMoonCardEquipItem::Init() {
    equipItem->Init();
    equipText->SetText("");
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    equipID = 0;
    equipTip.clear();
    // Hidden until SetData finds a row, so a cell that gets no item stays invisible.
    object()->SetActive(false);
}

void OrviUiMoonCardEquipItem::SetData(int32_t id, int32_t count) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetEquip(id) : nullptr;
    if (!row) {
        object()->SetActive(false);
        return;
    }
    equipID = row->id;
    equipTip = row->des;
    equipItem->SetData(row);
    equipText->SetText(row->name + " x" + std::to_string(count));
    object()->SetActive(true);
}

void OrviUiMoonCardEquipItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (moonCard) moonCard->OpenEquipTip(this, equipID, equipTip);
}
