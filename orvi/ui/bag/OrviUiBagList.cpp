/*
 * Builds the bag's grid from scratch on each refresh. Init widens the scroll view to the canvas
 * and records the content's resting position and size; UpdateUi destroys the old cells, goes back
 * to that resting state, copies one cell per entry and grows the content if the rows need it. Init
 * must run before UpdateUi, or the recorded size is still 0.
 */
#include "orvi/ui/bag/OrviUiBagList.h"

#include <string>

#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

// Centres four columns with gaps of 50. The 2 is half of COL and the 25 half a gap, so they change
// together with COL. With w = h = 150 and width 1000, the first column starts at 500 - 375 = 125
// and the fourth ends at 875; index 5 (column 1, row 1) lands at (325, -250).
plat::Vec3 OrviUiBagList::CellPosition(size_t index, float w, float h, float width) {
    const size_t col = index % COL;
    const size_t row = index / COL;
    const float x = width * 0.5f - (2 * (w + 50) - 25) + static_cast<float>(col) * (w + 50);
    const float y = -50 - static_cast<float>(row) * (h + 50);
    return {x, y, 0};
}

// Leaves 50 above the first row, between rows and below the last. With h = 150, four cells need
// 200 + 50 = 250 and five need 200 + 250 = 450.
float OrviUiBagList::NeededHeight(size_t count, float h) {
    const size_t full = count / COL;
    float needed = static_cast<float>(full) * (h + 50);
    needed += count % COL != 0 ? h + 100 : 50;
    return needed;
}

void OrviUiBagList::Init() {
    plat::RectTransform* view = equipScroll ? plat::RectTransform::Of(equipScroll->object()) : nullptr;
    plat::RectTransform* content = equipScroll ? equipScroll->Content() : nullptr;
    if (!view || !content) return;
    float canvasWidth = view->width();
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (lab && lab->canvasRoot)
        canvasWidth = plat::RectTransform::Of(lab->canvasRoot.get())->width();
    else if (plat::Canvas* canvas = plat::Canvas::Of(object()))
        canvasWidth = canvas->size().x;
    view->SetSize(canvasWidth, view->height());
    content->SetSize(view->width(), content->height());
    scrollPos = content->localPosition();
    scrollWidth = content->width();
    scrollHeight = content->height();
}

void OrviUiBagList::Clear() {
    for (auto& cell : itemList)
        if (cell) cell->object()->Destroy();
    itemList.clear();
}

void OrviUiBagList::UpdateUi() {
    Clear();
    plat::RectTransform* content = equipScroll ? equipScroll->Content() : nullptr;
    if (!itemObj || !content) return;
    content->SetLocalPosition(scrollPos);
    content->SetSize(scrollWidth, scrollHeight);
    OrviData* data = OrviUiLinks::Data();
    if (!data || !data->bag) return;
    const auto& entries = data->bag->GetItemList();
    if (entries.empty()) return;
    float w = 0;
    float h = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string error;
        plat::Object* obj = itemObj->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
        OrviUiBagItem* cell = obj ? obj->GetComponent<OrviUiBagItem>() : nullptr;
        if (!cell) {
            plat::Log("OrviUiBagList: no cell: " + (obj ? itemObj->name() + " has no OrviUiBagItem" : error));
            // The object is not in itemList yet, so Clear would not find it.
            if (obj) obj->Destroy();
            return;
        }
        // The first cell's size sets the spacing for the whole grid.
        if (i == 0) {
            w = cell->GetWidth();
            h = cell->GetHeight();
        }
        // Named by the item, so a script can find a cell.
        obj->SetName("bagItem" + std::to_string(entries[i].equipID));
        if (auto* rect = plat::RectTransform::Of(obj)) {
            rect->SetLocalScale(1);
            rect->SetLocalPosition(CellPosition(i, w, h, scrollWidth));
        }
        cell->bag = bag;
        // Init blanks the texts and hides the icon, so it goes before SetData.
        cell->Init();
        cell->SetData(entries[i]);
        itemList.push_back(plat::RefOf(cell));
    }
    // The height was reset to scrollHeight above, so a short bag keeps the resting height.
    const float needed = NeededHeight(entries.size(), h);
    if (needed > content->height()) content->SetSize(scrollWidth, needed);
}
