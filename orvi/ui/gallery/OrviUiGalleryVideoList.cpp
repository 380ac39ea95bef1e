/*
 * Builds and lays out the row of video cards. Init records the content's starting position and
 * size, Create fills the row for one category from those values, and SelectItem and UnselectItem
 * shift cards to make room for an enlarged one and put them back. Each card remembers its own
 * resting place, and currentScrollWidth holds the content width to return to. Init has to run
 * before Create, or the saved position and height are still at their defaults.
 */
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

namespace {

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

}  // namespace

void OrviUiGalleryVideoList::Init() {
    plat::RectTransform* view = RectOf(videoScroll.get());
    plat::RectTransform* content = videoScroll ? videoScroll->Content() : nullptr;
    if (!view || !content) return;
    // The view's own width is the last resort; the shared canvas root is preferred, then the
    // canvas that holds this object.
    float canvasWidth = view->width();
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (lab && lab->canvasRoot)
        canvasWidth = plat::RectTransform::Of(lab->canvasRoot.get())->width();
    else if (plat::Canvas* canvas = plat::Canvas::Of(object()))
        canvasWidth = canvas->size().x;
    view->SetSize(canvasWidth, content->height());
    // These are read after the view is resized, so they describe the layout that Create starts
    // from.
    scrollPos = content->localPosition();
    scrollWidth = content->width();
    scrollHeight = content->height();
}

void OrviUiGalleryVideoList::Clear() {
    for (auto& item : itemList)
        if (item) item->object()->Destroy();
    itemList.clear();
}

void OrviUiGalleryVideoList::Create(int videoType) {
    // The old cards go before the checks, so a missing config, content, category or template
    // leaves an empty list and not the previous category.
    Clear();
    const ConfigOrvi* config = OrviUiLinks::Config();
    plat::RectTransform* content = videoScroll ? videoScroll->Content() : nullptr;
    if (!config || !content) return;
    const auto rows = config->GetVideoList(videoType);
    if (!rows || !itemObj) return;
    content->SetLocalPosition(scrollPos);
    content->SetSize(0, scrollHeight);
    currentScrollWidth = 0;
    float x = 0;
    for (const ConfigDefOrvi::OrviVideo* row : *rows) {
        std::string error;
        plat::Object* obj = itemObj->Instantiate(content->object(), {x, 0, 0}, OrviUiLinks::Assets(), &error);
        auto* item = obj ? obj->GetComponent<OrviUiGalleryVideoListItem>() : nullptr;
        if (!item) {
            if (obj) obj->Destroy();
            plat::Log("OrviUiGalleryVideoList: no card from " + itemObj->name() + ": " + error);
            // One failed card ends the loop, since each card comes from the same template. Cards
            // already made stay, and the content is still sized for them.
            break;
        }
        // Named by the video, so a script can find a card.
        obj->SetName("videoItem_" + std::to_string(row->id));
        if (plat::RectTransform* rect = plat::RectTransform::Of(obj)) {
            // The place must be set before Init, which saves it as the position that Unselect
            // returns to.
            rect->SetLocalScale(1);
            rect->SetLocalPosition(x, 0, 0);
        }
        item->list = plat::RefOf(this);
        item->Init();
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        // Cards 400 wide sit at 0, 300 and 600, and x ends at 900, which is OVERLAP short of the
        // last card's right edge at 1000.
        x += item->GetItemWidth() - OVERLAP;
    }
    if (x > content->width()) content->SetSize(x, scrollHeight);
    const float bar = gallery && gallery->btnBar ? gallery->btnBar->GetBarWidth() : 0;
    // Content that does not fit beside the tab bar gets the bar's width and the missing OVERLAP
    // added. With scrollWidth 1000, a bar of 200 and content of 900, 900 > 800 gives 200 + 900 +
    // 100 = 1200.
    if (content->width() > scrollWidth - bar) content->SetSize(bar + content->width() + OVERLAP, scrollHeight);
    currentScrollWidth = content->width();
}

void OrviUiGalleryVideoList::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

void OrviUiGalleryVideoList::UnselectItem() {
    for (auto& item : itemList)
        if (item) item->Unselect();
    // This takes back the width that SelectItem added.
    if (plat::RectTransform* content = videoScroll ? videoScroll->Content() : nullptr)
        content->SetSize(currentScrollWidth, scrollHeight);
}

// Moves are added to the current positions, so UnselectItem must run first or the shifts pile up.
// For a card 400 wide and a scale of 1.1, grown is 40: the chosen card moves right by 8, later
// ones by 28, and the content widens by 28.
void OrviUiGalleryVideoList::SelectItem(OrviUiGalleryVideoListItem* chosen) {
    float grown = 0;
    for (auto& ref : itemList) {
        OrviUiGalleryVideoListItem* item = ref.get();
        if (!item) continue;
        plat::RectTransform* rect = plat::RectTransform::Of(item->object());
        if (item == chosen) {
            const float w = item->GetItemWidth();
            grown = w * item->GetSelectScale().x - w;
            item->Select();
            if (rect) rect->SetLocalPosition(rect->localPosition() + plat::Vec3{grown * 0.2f, 0, 0});
        } else if (grown != 0 && rect) {
            // grown is still 0 until the chosen card is reached, so the cards before it stay where
            // they are.
            rect->SetLocalPosition(rect->localPosition() + plat::Vec3{grown * 0.7f, 0, 0});
        }
    }
    if (plat::RectTransform* content = videoScroll ? videoScroll->Content() : nullptr)
        content->SetSize(content->width() + grown * 0.7f, scrollHeight);
}
