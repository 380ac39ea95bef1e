#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class OrviUiGalleryBtnBar;

// One tab of the gallery's tab bar, with its selected and unselected looks.
class OrviUiGalleryBtnBarBtn : public plat::Component {
public:
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> unselectImg;
    plat::Ref<plat::Image> selectImg;
    // OrviUiGalleryBtnBar::BtnType.
    int32_t btnType = 0;
    // The bar that holds the tab (set by it).
    plat::Ref<OrviUiGalleryBtnBar> bar;

    void Init();
    void SetData(int32_t type) { btnType = type; }
    int32_t GetBtnType() const { return btnType; }
    // Shows the selected look and builds the cards of the tab's category.
    void Select();
    void Unselect();
    // No click sound for a tab.
    void BtnClick();
};
