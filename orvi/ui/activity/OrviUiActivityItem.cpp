/*
 * Keeps the id and description of one reward and, on a press, hands them to the info page, which
 * opens or closes the bubble. Init must run before SetData, as it forgets the item.
 */
#include "orvi/ui/activity/OrviUiActivityItem.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiActivityInfoPage.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"

void OrviUiActivityItem::Init() {
    // A reference set beforehand, as the info page does, is kept.
    if (!equipItem) equipItem = plat::RefOf(object()->GetComponent<OrviUiEquipItem>());
    if (!itemBtn) itemBtn = plat::RefOf(object()->GetComponent<plat::Button>());
    if (itemBtn) itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    equipID = 0;
    equipTip.clear();
    object()->SetActive(false);
}

void OrviUiActivityItem::SetData(int32_t itemID) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetEquip(itemID) : nullptr;
    if (!row) return;
    equipID = row->id;
    equipTip = row->des;
}

void OrviUiActivityItem::ItemBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiActivity* activity = ui && ui->index ? ui->index->activity.get() : nullptr;
    // The page is looked up at each press, so the cell holds no pointer to it; with any link
    // absent the press just makes its sound.
    if (activity && activity->infoPage) activity->infoPage->OpenEquipTip(this, equipID, equipTip);
}
