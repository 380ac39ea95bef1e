/*
 * Switches one tab between its two looks and, on selection, asks the gallery's list for the cards
 * of its category. A click does not select the tab directly but goes through the bar, so that the
 * other tabs are unselected in the same pass.
 */
#include "orvi/ui/gallery/OrviUiGalleryBtnBarBtn.h"

#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gallery/OrviUiGalleryBtnBar.h"
#include "orvi/ui/gallery/OrviUiGalleryVideoList.h"

namespace {

void SetShown(const plat::Ref<plat::Image>& image, bool on) {
    if (image) image->object()->SetActive(on);
}

}  // namespace

void OrviUiGalleryBtnBarBtn::Init() {
    btn->onClick.Set(SelfRef(), [this] { BtnClick(); });
    Unselect();
    btnType = 0;
}

void OrviUiGalleryBtnBarBtn::Select() {
    SetShown(unselectImg, false);
    SetShown(selectImg, true);
    const int videoType = OrviUiGalleryBtnBar::VideoType(static_cast<OrviUiGalleryBtnBar::BtnType>(btnType));
    // Type 0 has no category; the look has changed by now, but the list keeps its present cards.
    if (videoType == 0) return;
    OrviUiGallery* gallery = bar ? bar->gallery.get() : nullptr;
    if (gallery && gallery->videoList) gallery->videoList->Create(videoType);
}

void OrviUiGalleryBtnBarBtn::Unselect() {
    SetShown(unselectImg, true);
    SetShown(selectImg, false);
}

void OrviUiGalleryBtnBarBtn::BtnClick() {
    if (bar) bar->BtnSelect(static_cast<OrviUiGalleryBtnBar::BtnType>(btnType));
}
