/*
 * Shows one activity's title as a row and passes a press on to the activity pop-up, which does the
 * selecting. The row keeps the record's id beside the pointer and finds the record again through
 * it.
 */
#include "orvi/ui/activity/OrviUiActivityTitleItem.h"

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "platform/ui/RectTransform.h"

void OrviUiActivityTitleItem::Init() {
    itemBtn->onClick.Set(SelfRef(), [this] {
        OrviUi* ui = OrviUiLinks::Ui();
        if (ui && ui->index && ui->index->activity) ui->index->activity->SelectItem(this);
    });
    nameText->SetText("");
}

void OrviUiActivityTitleItem::SetData(OrviDataActivityItem* data) {
    if (!data) return;
    activityData = data;
    // The id outlives the record itself, so later lookups need not touch the old pointer.
    id_ = data->ID;
    nameText->SetText(data->title);
}

void OrviUiActivityTitleItem::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    activityData = data && data->activity ? data->activity->GetItem(id_) : nullptr;
}

OrviDataActivityItem* OrviUiActivityTitleItem::GetData() const {
    // The kept pointer is tested for null but never followed here, because its record may be gone;
    // what is returned comes from a fresh lookup.
    if (!activityData) return nullptr;
    OrviData* data = OrviUiLinks::Data();
    return data && data->activity ? data->activity->GetItem(id_) : nullptr;
}

void OrviUiActivityTitleItem::Select() { itemImg->SetSprite(selectSprite); }

void OrviUiActivityTitleItem::Unselect() { itemImg->SetSprite(normalSprite); }

float OrviUiActivityTitleItem::GetHeight() const {
    // Without a background the row counts as 0 high.
    plat::RectTransform* rect = itemImg ? plat::RectTransform::Of(itemImg->object()) : nullptr;
    return rect ? rect->height() : 0;
}

void OrviUiActivityTitleItem::Clear() { nameText->SetText(""); }
