#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class SuvexUiShopEquipListItem;

// The shop's item tab: one row per item of the shop table in a sideways
// scrolling list.
class SuvexUiShopEquipListPage : public plat::Component {
public:
    plat::Ref<plat::ScrollRect> equipList;
    float scrollWidth = 0;
    float scrollHeight = 0;
    // The content's rest position.
    plat::Vec3 scrollPos{0, 0, 0};
    std::vector<plat::Ref<SuvexUiShopEquipListItem>> equipItemList;
    // The shop's tab bar, whose width widens a long list.
    float barWidth = 0;

    void Init();
    void Clear();
    void UpdateUi();
    void SetShopType(int type);
};
