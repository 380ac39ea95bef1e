/*
 * Shows one sign-in day with its reward and sends the sign command when pressed. Open and Close
 * both clear the cell, so SetData has to follow Open.
 */
#include "orvi/ui/activity/OrviUiSignItem.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataSignDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"

void OrviUiSignItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] { ItemBtnClick(); });
    equipItem->Init();
    Clear();
    Close();
}

void OrviUiSignItem::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiSignItem::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiSignItem::Clear() {
    prizeIcon->object()->SetActive(false);
    equipItem->Hide();
    dayText->SetText("");
    nameText->SetText("");
    day = 0;
}

void OrviUiSignItem::SetData(const ConfigDefOrvi::OrviSign* row) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* item = row && config ? config->GetEquip(row->item) : nullptr;
    if (!item) return;
    // Week and day count from 0 in the row, the result from 1: week 1, day 2 gives 1 * 7 + 2 + 1 =
    // 10.
    day = row->week * OrviUiSign::WEEK_DAY + row->day + 1;
    equipItem->SetData(item);
    equipItem->Show();
    nameText->SetText(item->name + " x" + std::to_string(row->num));
    // The label counts within the week, so that same row reads "第3天".
    dayText->SetText("第" + std::to_string(row->day + 1) + "天");
    OrviData* data = OrviUiLinks::Data();
    // Without sign data 0 days count as signed, and no day is marked received.
    const bool received = IsReceived(data && data->sign ? data->sign->GetDay() : 0, day);
    itemImg->SetSprite(received ? prizeSprite : normalSprite);
    prizeIcon->object()->SetActive(received);
}

void OrviUiSignItem::ItemBtnClick() {
    OrviData* data = OrviUiLinks::Data();
    // The cell's own day is not looked at or sent; the data's state alone decides whether the
    // command goes out.
    if (!data || !data->sign || data->sign->GetType() != OrviDataSignDef::TYPE_NOT_SIGN) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->Sign();
}
