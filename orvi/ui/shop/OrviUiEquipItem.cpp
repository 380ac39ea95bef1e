/*
 * Copies an item's ids and sets its icon, hiding the icon object when no picture is found; an
 * empty icon name leaves the previous picture.
 */
#include "orvi/ui/shop/OrviUiEquipItem.h"

#include "orvi/ui/shop/OrviUiShopPictures.h"

void OrviUiEquipItem::SetData(const ConfigDefOrvi::OrviEquip* row) {
    if (!row) return;
    equipID = row->id;
    equipMode = row->mode;
    useType = row->useType;
    if (!row->icon.empty() && icon) {
        icon->SetTexture(OrviUiShopPictures::GetBuiltIn(row->icon));
        icon->object()->SetActive(icon->texture() != nullptr);
    }
}
