/*
 * Feeds queued role-value changes onto the screen one at a time. AddChange only fills dataList;
 * Run moves the items, destroys those that report IsDel and turns the next due entry into an item.
 * startShowTime is set from the frame loop's Now() and compared with Run's time, so both must be
 * on the same clock.
 */
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"

#include "orvi/ui/OrviUiLinks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

void OrviUiRoleInfoChangeTip::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
    dataList.clear();
}

void OrviUiRoleInfoChangeTip::AddChange(OrviDataRoleDef::RoleType roleType, int value) {
    dataList.push_back({roleType, value});
    if (startShowTime == 0) startShowTime = plat::FrameLoop::Current().Now();
}

void OrviUiRoleInfoChangeTip::Run(float time) {
    // Walks backwards because erase shifts the later elements down; the indexes still to be
    // visited stay valid.
    for (size_t i = itemList.size(); i-- > 0;) {
        plat::Ref<OrviUiRoleInfoChangeTipItem> item = itemList[i];
        if (item) item->Run(time);
        if (!item || item->IsDel()) {
            if (item) item->object()->Destroy();
            itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (dataList.empty()) {
        startShowTime = 0;
        return;
    }
    // Two changes added at 10.0 to an idle tip come up at about 10.5 and 11.0. The entry leaves
    // the queue even if CreateItem can't build its item.
    if (time - startShowTime >= SHOW_TIME) {
        OrviUiRoleInfoChangeTipData data = dataList.front();
        dataList.pop_front();
        CreateItem(&data);
        startShowTime = time;
    }
}

void OrviUiRoleInfoChangeTip::CreateItem(const OrviUiRoleInfoChangeTipData* data) {
    if (!data || !itemObj) return;
    plat::Object* obj = itemObj->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets());
    if (!obj) return;
    auto* item = obj->GetComponentInChildren<OrviUiRoleInfoChangeTipItem>();
    if (!item) {
        plat::Log("OrviUiRoleInfoChangeTip: template " + itemObj->name() + " has no change item");
        obj->Destroy();
        return;
    }
    item->Init();
    item->SetData(data->roleType, data->value);
    itemList.push_back(plat::RefOf(item));
}
