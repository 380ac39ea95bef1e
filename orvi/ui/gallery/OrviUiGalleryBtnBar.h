#pragma once

#include <cstdint>
#include <vector>

#include "orvi/ui/gallery/OrviUiGalleryBtnBarBtn.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class OrviUiGallery;

// The gallery's tab bar: the first four tabs take HY, FL, Quon and DH in
// template order; the DH tab is hidden while the Suvex story is selected.
class OrviUiGalleryBtnBar : public plat::Component {
public:
    enum class BtnType : int32_t { NULL_ = 0, HY = 1, FL = 2, Quon = 3, DH = 4 };

    plat::Ref<plat::Image> bgImg;
    std::vector<plat::Ref<OrviUiGalleryBtnBarBtn>> btnList;
    // The gallery that holds the bar (set by it).
    plat::Ref<OrviUiGallery> gallery;

    void Init();
    void Clear() {}
    void UpdateUi() {}
    void BtnSelect(BtnType type);
    float GetBarWidth() const;

    // The orvi_video videotype of a tab, 0 for NULL_.
    static int VideoType(BtnType type);
};
