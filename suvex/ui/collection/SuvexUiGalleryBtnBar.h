#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class SuvexUiGallery;

// The gallery's tabs (main-story, FL and Quon videos) with the highlight of
// the selected one and the marks of tabs with newly unlocked videos.
class SuvexUiGalleryBtnBar : public plat::Component {
public:
    plat::Ref<plat::Image> barImg;
    plat::Ref<plat::Button> hyBtn;
    plat::Ref<plat::Button> flBtn;
    plat::Ref<plat::Button> quonBtn;
    plat::Ref<plat::Image> hySelectImg;
    plat::Ref<plat::Image> flSelectImg;
    plat::Ref<plat::Image> quonSelectImg;
    plat::Ref<plat::Image> hyTipImg;
    plat::Ref<plat::Image> flTipImg;
    plat::Ref<plat::Image> quonTipImg;
    // Set by the gallery before Init.
    plat::Ref<SuvexUiGallery> gallery;

    void Init();
    void Clear();
    void HyBtnClick();
    void FlBtnClick();
    void QuonBtnClick();
    void CheckNewType();
    float GetBarWidth() const;
    void Show();
    void UpdateUi() {}

private:
    void Highlight(plat::Image* on);
};
