#pragma once

#include <deque>
#include <vector>

#include "orvi/ui/OrviUiRoleInfoChangeTipData.h"
#include "orvi/ui/OrviUiRoleInfoChangeTipItem.h"
#include "platform/core/Object.h"
#include "platform/template/Template.h"

// The floating role-value change tip: queued changes come up one every
// SHOW_TIME seconds, each rising until it is done.
class OrviUiRoleInfoChangeTip : public plat::Component {
public:
    static constexpr float SHOW_TIME = 0.5f;

    // The item template.
    plat::TemplatePtr itemObj;
    std::deque<OrviUiRoleInfoChangeTipData> dataList;
    std::vector<plat::Ref<OrviUiRoleInfoChangeTipItem>> itemList;
    // 0 while idle.
    float startShowTime = 0;

    void Init() { Clear(); }
    // Destroys the items on screen and empties the queue.
    void Clear();
    void AddChange(OrviDataRoleDef::RoleType roleType, int value);
    void Run(float time);
    void CreateItem(const OrviUiRoleInfoChangeTipData* data);
};
