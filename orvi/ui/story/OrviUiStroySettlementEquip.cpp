/*
 * Shows one reward item: the name and icon come from the config row found by the item's id, the
 * count from the item itself. Open empties both texts, so it has to come before SetData.
 */
#include "orvi/ui/story/OrviUiStroySettlementEquip.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroyLinePictures.h"

void OrviUiStroySettlementEquip::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiStroySettlementEquip::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiStroySettlementEquip::Clear() {
    countText->SetText("");
    nameText->SetText("");
}

void OrviUiStroySettlementEquip::SetData(const QuonGamePexoDLL::ItemInfo& item) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetEquip(item.itemid) : nullptr;
    if (!row) return;
    countText->SetText(" x " + std::to_string(item.itemcount));
    nameText->SetText(row->name);
    if (icon) {
        plat::TexturePtr picture = OrviUiStroyLinePictures::IconTexture(row->icon);
        icon->SetTexture(picture);
        // Set in both directions, so a row hidden for one item without a picture shows its icon
        // again for the next item that has one.
        icon->object()->SetActive(picture != nullptr);
    }
}
