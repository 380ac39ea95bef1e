/*
 * Fills one item cell and routes its press. Init wires the button and blanks the cell; SetData
 * then looks up the entry's row in the config and hands it to equipItem, whose ID, mode and use
 * type decide in ItemClick what opens. Init has to come first, since it wipes the texts that
 * SetData writes.
 */
#include "orvi/ui/bag/OrviUiBagItem.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataEquipDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/bag/OrviUiBag.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "platform/ui/RectTransform.h"

namespace {

plat::RectTransform* IconRect(const plat::Ref<OrviUiEquipItem>& item) {
    return item ? plat::RectTransform::Of(item->object()) : nullptr;
}

}  // namespace

void OrviUiBagItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemClick(); });
    selectImg->object()->SetActive(false);
    // No picture until an item row gives one.
    if (equipItem && equipItem->icon) equipItem->icon->object()->SetActive(false);
    nameText->SetText("");
    countText->SetText("");
}

void OrviUiBagItem::SetData(const OrviDataBagItem& entry) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetEquip(entry.equipID) : nullptr;
    // Returning before the first write keeps the cell as Init left it.
    if (!row) return;
    nameText->SetText(row->name);
    std::string count = "x";
    count += std::to_string(entry.count);
    countText->SetText(count);
    equipItem->SetData(row);
}

void OrviUiBagItem::ItemClick() {
    // GetEquipID gives 0 without an equipItem, so such a cell ignores the press, as does an item
    // of another mode.
    if (GetEquipID() == 0 || GetEquipMode() != OrviDataEquipDef::MODE_USE) return;
    OrviUi* ui = OrviUiLinks::Ui();
    // The cell's own bag wins over the screen root's. The root can be null even when the cell has
    // a bag, hence the second check before the rename page opens.
    OrviUiBag* owner = bag ? bag.get() : ui ? ui->bag.get() : nullptr;
    // Only a showing bag can show its dialogs.
    if (!owner || !owner->object()->IsActiveInTree()) return;
    switch (GetEquipUseType()) {
        case OrviDataEquipDef::USE_TYPE_NORMAL:
            owner->BagItemSelect(this);
            break;
        case OrviDataEquipDef::USE_TYPE_WEIXIN:
            owner->BagWeiXinItemSelect(this);
            break;
        case OrviDataEquipDef::USE_TYPE_RENAME:
            if (ui) ui->OpenUi(OrviUi::UI_PAGE::RENAME);
            break;
        default:
            break;
    }
}

void OrviUiBagItem::Select() { selectImg->object()->SetActive(true); }

void OrviUiBagItem::Unselect() { selectImg->object()->SetActive(false); }

int32_t OrviUiBagItem::GetEquipID() const { return equipItem ? equipItem->equipID : 0; }
int32_t OrviUiBagItem::GetEquipMode() const { return equipItem ? equipItem->equipMode : 0; }
int32_t OrviUiBagItem::GetEquipUseType() const { return equipItem ? equipItem->useType : 0; }

float OrviUiBagItem::GetWidth() const {
    // The icon's size stands for the whole cell; OrviUiBagList spaces its grid by it.
    plat::RectTransform* rect = IconRect(equipItem);
    return rect ? rect->width() : 0;
}

float OrviUiBagItem::GetHeight() const {
    plat::RectTransform* rect = IconRect(equipItem);
    return rect ? rect->height() : 0;
}
