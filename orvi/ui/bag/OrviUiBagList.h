#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiBag;
class OrviUiBagItem;

// The bag's grid: one cell per bag entry, four to a row, in a vertical list.
class OrviUiBagList : public plat::Component {
public:
    static constexpr int COL = 4;

    // The cell every grid cell is copied from.
    plat::TemplatePtr itemObj;
    plat::Ref<plat::ScrollRect> equipScroll;
    plat::Ref<OrviUiBag> bag;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiBagItem>> itemList;

    void Init();
    // Destroys the cells.
    void Clear();
    // Destroys the cells and builds them again from the bag.
    void UpdateUi();
    void Run(float time) { (void)time; }

    // Where cell `index` of cells w x h goes in content `width` wide (its
    // left top corner), and the height `count` cells need.
    static plat::Vec3 CellPosition(size_t index, float w, float h, float width);
    static float NeededHeight(size_t count, float h);
};
