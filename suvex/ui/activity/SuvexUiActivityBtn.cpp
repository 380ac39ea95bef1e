/*
 * Shows one activity's title and passes clicks to the owning screen, which decides the selection
 * and calls Select and UnSelect back. The button works on its own copy of the record, so changes
 * to the stored list appear here only after UpdateData.
 */
#include "suvex/ui/activity/SuvexUiActivityBtn.h"

#include "platform/ui/RectTransform.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataActivity.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiActivity.h"

void SuvexUiActivityBtn::Init() {
    btnText->SetText("");
    btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    UnSelect();
}

void SuvexUiActivityBtn::SetData(const SuvexDataActivityItem* item) {
    if (!item) return;
    activityData = *item;
    btnText->SetText(LanguageSuvex().Activity(item->descID));
}

void SuvexUiActivityBtn::BtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (owner) owner->SelectBtn(this);
}

void SuvexUiActivityBtn::Select() { btnImg->SetSprite(selectSprite); }

void SuvexUiActivityBtn::UnSelect() { btnImg->SetSprite(unSelectSprite); }

// Looks the record up by id and replaces the copy. If the id or the data is gone the copy is
// emptied, and pointers taken from GetActivityData must not be used any more.
void SuvexUiActivityBtn::UpdateData() {
    if (!activityData) return;
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataActivityItem* stored =
        data && data->activity ? data->activity->GetActivity(activityData->ID) : nullptr;
    if (stored)
        activityData = *stored;
    else
        activityData.reset();
}

float SuvexUiActivityBtn::GetBtnWidth() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->width() : 0;
}

// Without a background the height is 0, so the button takes no room in the column.
float SuvexUiActivityBtn::GetBtnHeight() const {
    return btnImg ? plat::RectTransform::Of(btnImg->object())->height() : 0;
}
