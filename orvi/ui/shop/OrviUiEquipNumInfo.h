#pragma once

#include <deque>
#include <vector>

#include "orvi/data/OrviDataBagItem.h"
#include "orvi/ui/shop/OrviUiEquipNumInfoItem.h"
#include "platform/core/Object.h"
#include "platform/template/Template.h"

// The screen root's display of items just received: queued items come up
// as rising rows, one every SHOW_TIME seconds. The rows belong to the page
// that asks for them (SetOwner): they go when it closes, and items that
// arrive while it is closed are not shown.
class OrviUiEquipNumInfo : public plat::Component {
public:
    static constexpr float SHOW_TIME = 0.5f;

    // The row template.
    plat::TemplatePtr itemObj;
    std::vector<plat::Ref<OrviUiEquipNumInfoItem>> itemList;
    std::deque<OrviDataBagItem> equipDataList;
    // When the last row started, or the queue was filled while idle; 0 = idle.
    float startShowTime = 0;

    void Init() { Clear(); }
    void Run(float time);
    void Clear();
    void UpdateUi() {}
    // A null list is ignored.
    void SetData(const std::vector<OrviDataBagItem>* list);
    void CreateItem(int32_t equipID, int32_t num);
    // The page whose replies bring the items; none shows them everywhere.
    void SetOwner(plat::Component* page);

private:
    // The owner was set and is closed or gone.
    bool IsOwnerClosed() const;

    plat::Ref<plat::Component> owner_;
    bool owned_ = false;
};
