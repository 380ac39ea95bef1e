/*
 * Builds the list of activity rows and shows the info page of the selected one. Open clears,
 * rebuilds the rows and selects the first; SelectItem moves the selection and refreshes through
 * UpdateUi. Init must run first, as it records the scroll content's original position and size,
 * which DestroyRows puts back before each rebuild.
 */
#include "orvi/ui/activity/OrviUiActivity.h"

#include <string>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiActivityInfoPage.h"
#include "orvi/ui/activity/OrviUiActivityTitleItem.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void OrviUiActivity::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { Close(); });
    if (plat::RectTransform* content = titleList ? titleList->Content() : nullptr) {
        scrollPos = content->localPosition();
        scrollWidth = content->width();
        scrollHeight = content->height();
    }
    infoPage->Init();
    // Close leads to DestroyRows, which writes the recorded geometry back, so the recording above
    // has to come first; otherwise the content would be set to zero size.
    Close();
}

void OrviUiActivity::Open() {
    Clear();
    UpdateList();
    object()->SetActive(true);
    if (!titleItemList.empty()) SelectItem(titleItemList.front().get());
}

void OrviUiActivity::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiActivity::DestroyRows() {
    if (plat::RectTransform* content = titleList ? titleList->Content() : nullptr) {
        content->SetLocalPosition(scrollPos);
        // UpdateList only enlarges the content, so without this a short list would keep the height
        // of a longer one.
        content->SetSize(scrollWidth, scrollHeight);
    }
    currentTitleItem.reset();
    for (auto& row : titleItemList)
        if (row) row->object()->Destroy();
    titleItemList.clear();
}

void OrviUiActivity::Clear() {
    DestroyRows();
    infoPage->Clear();
    infoPage->Close();
}

void OrviUiActivity::UpdateList() {
    DestroyRows();
    OrviData* data = OrviUiLinks::Data();
    plat::RectTransform* content = titleList ? titleList->Content() : nullptr;
    if (!data || !data->activity || !itemObj || !content) return;
    std::vector<OrviDataActivityItem>& list = data->activity->GetList();
    float height = 0;
    float y = -ROW_SPACE;
    for (OrviDataActivityItem& record : list) {
        std::string error;
        plat::Object* made =
            itemObj->Instantiate(content->object(), {scrollWidth, y, 0}, OrviUiLinks::Assets(), &error);
        OrviUiActivityTitleItem* row = made ? made->GetComponent<OrviUiActivityTitleItem>() : nullptr;
        if (!row) {
            plat::Log("OrviUiActivity : no row: " + error);
            if (made) made->Destroy();
            // The rows made so far stay, and the total below counts only them.
            break;
        }
        // Named by activity id, for scripts and tests.
        made->SetName("title" + std::to_string(record.ID));
        // The first row's height stands for all: at 50, rows sit at y -10, -70 and -130, and three
        // need 10 + 3 * 60 = 190.
        if (height == 0) height = row->GetHeight();
        plat::RectTransform::Of(made)->SetLocalScale(1);
        plat::RectTransform::Of(made)->SetLocalPosition({scrollWidth, y, 0});
        row->Init();
        // record is a reference, so this is the address of the entry in the activity data, not of
        // a loop copy.
        row->SetData(&record);
        row->Unselect();
        titleItemList.push_back(plat::RefOf(row));
        y -= height + ROW_SPACE;
    }
    const float total = ROW_SPACE + static_cast<float>(titleItemList.size()) * (height + ROW_SPACE);
    if (total > content->height()) content->SetSize(scrollWidth, total);
}

void OrviUiActivity::UpdateUi() {
    for (auto& row : titleItemList)
        if (row) row->UpdateUi();
    if (!currentTitleItem || !infoPage) return;
    infoPage->Open();
    infoPage->UpdateUi(currentTitleItem->GetData());
}

void OrviUiActivity::SelectItem(OrviUiActivityTitleItem* item) {
    if (!item) return;
    // Picking the selected row again does nothing, not even a refresh.
    if (currentTitleItem && currentTitleItem.get() == item) return;
    if (currentTitleItem) currentTitleItem->Unselect();
    currentTitleItem = plat::RefOf(item);
    item->Select();
    UpdateUi();
}
