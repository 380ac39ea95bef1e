/*
 * Runs the three tab buttons of the gallery. Init wires each button to its handler and clears the
 * bar; Show then turns on the marks of tabs with new videos and opens the first tab through the
 * same handler a click would use, sound included. A handler asks the gallery to switch and moves
 * the highlight on a true answer, so a refused switch leaves the old tab lit.
 */
#include "suvex/ui/collection/SuvexUiGalleryBtnBar.h"

#include "platform/ui/RectTransform.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataVideo.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/collection/SuvexUiGallery.h"

namespace {

void SetShown(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

}  // namespace

void SuvexUiGalleryBtnBar::Init() {
    hyBtn->onClick.Set(SelfRef(), [this] { HyBtnClick(); });
    flBtn->onClick.Set(SelfRef(), [this] { FlBtnClick(); });
    quonBtn->onClick.Set(SelfRef(), [this] { QuonBtnClick(); });
    Clear();
}

void SuvexUiGalleryBtnBar::Clear() {
    for (plat::Component* c :
         {hySelectImg.get(), flSelectImg.get(), quonSelectImg.get(), hyTipImg.get(), flTipImg.get(), quonTipImg.get()})
        SetShown(c, false);
}

void SuvexUiGalleryBtnBar::Highlight(plat::Image* on) {
    for (plat::Image* img : {hySelectImg.get(), flSelectImg.get(), quonSelectImg.get()}) SetShown(img, img == on);
}

void SuvexUiGalleryBtnBar::HyBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (gallery && gallery->SelectGalleryHY()) Highlight(hySelectImg.get());
}

void SuvexUiGalleryBtnBar::FlBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (gallery && gallery->SelectGalleryFL()) Highlight(flSelectImg.get());
}

void SuvexUiGalleryBtnBar::QuonBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (gallery && gallery->SelectGalleryQuon()) Highlight(quonSelectImg.get());
}

// Turns marks on but not off; Clear is what hides them. Without video data the marks stay as they
// are.
void SuvexUiGalleryBtnBar::CheckNewType() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataVideo* video = data && data->viedo ? data->viedo.get() : nullptr;
    if (!video) return;
    if (video->IsNewType(1)) SetShown(hyTipImg.get(), true);
    if (video->IsNewType(2)) SetShown(flTipImg.get(), true);
    if (video->IsNewType(4)) SetShown(quonTipImg.get(), true);
}

// Gives 0 when no bar image is bound.
float SuvexUiGalleryBtnBar::GetBarWidth() const {
    return barImg ? plat::RectTransform::Of(barImg->object())->width() : 0;
}

void SuvexUiGalleryBtnBar::Show() {
    CheckNewType();
    HyBtnClick();
}
