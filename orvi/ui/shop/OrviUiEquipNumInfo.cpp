/*
 * Turns lists of received items into rows that appear one after another. SetData appends to a
 * queue, and Run advances the live rows, removes finished ones and then starts at most one new row
 * per call. startShowTime paces this and marks the idle state with 0. Once a set owner page is
 * closed or gone, rows and queue are dropped.
 */
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"

#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void OrviUiEquipNumInfo::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    equipDataList.clear();
    startShowTime = 0;
}

void OrviUiEquipNumInfo::SetOwner(plat::Component* page) {
    owned_ = page != nullptr;
    owner_ = plat::RefOf(page);
}

// owned_ tells a display that never had an owner, which shows everywhere, from one whose owner has
// gone.
bool OrviUiEquipNumInfo::IsOwnerClosed() const { return owned_ && (!owner_ || !owner_->object()->IsActiveInTree()); }

void OrviUiEquipNumInfo::SetData(const std::vector<OrviDataBagItem>* list) {
    if (!list || IsOwnerClosed()) return;
    equipDataList.insert(equipDataList.end(), list->begin(), list->end());
    // Only an idle display starts the clock; a list added to a running queue keeps the rhythm.
    // Three items queued at 10.0 appear at about 10.5, 11.0 and 11.5.
    if (startShowTime == 0) startShowTime = plat::FrameLoop::Current().Now();
}

void OrviUiEquipNumInfo::Run(float time) {
    if (IsOwnerClosed()) {
        if (!itemList.empty() || !equipDataList.empty()) Clear();
        return;
    }
    // Goes backwards so that erasing a row does not shift those still to be visited.
    for (size_t i = itemList.size(); i-- > 0;) {
        OrviUiEquipNumInfoItem* item = itemList[i].get();
        if (item) item->Run(time);
        if (!item || item->IsDel()) {
            if (item) item->object()->Destroy();
            itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (equipDataList.empty()) {
        startShowTime = 0;
        return;
    }
    if (time - startShowTime >= SHOW_TIME) {
        // Copied, because pop_front destroys the queue's element.
        const OrviDataBagItem next = equipDataList.front();
        equipDataList.pop_front();
        CreateItem(next.equipID, next.count);
        startShowTime = time;
    }
}

void OrviUiEquipNumInfo::CreateItem(int32_t equipID, int32_t num) {
    if (!itemObj) return;
    plat::Object* obj = itemObj->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets());
    if (!obj) return;
    auto* item = obj->GetComponentInChildren<OrviUiEquipNumInfoItem>();
    if (!item) {
        plat::Log("OrviUiEquipNumInfo: template " + itemObj->name() + " has no row");
        // Without a row component nothing would ever move or remove this object, so it is
        // destroyed at once.
        obj->Destroy();
        return;
    }
    if (auto* rect = plat::RectTransform::Of(obj)) rect->SetLocalScale(1);
    item->Init();
    item->SetData(equipID, num);
    itemList.push_back(plat::RefOf(item));
}
