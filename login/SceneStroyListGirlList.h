#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"

class SceneStroyListGirlListItem;

// The carousel of game cards: one card shows at a time in the mask's
// window; the arrows slide the next card in, wrapping at both ends.
class SceneStroyListGirlList : public plat::Component {
public:
    plat::Ref<plat::Object> maskImg;
    plat::Ref<plat::Button> rightBtn;
    plat::Ref<plat::Button> leftBtn;
    std::vector<plat::Ref<SceneStroyListGirlListItem>> itemList;
    int32_t currentIndex = 0;
    int32_t maxIndex = 0;
    plat::Vec3 GIRL_ITEM_POS{0, 0, 0};
    bool isMoving = false;

    void Init();
    void Run(float time);
    void RightBtnClick();
    void LeftBtnClick();
    void UpdateUi() {}

private:
    // Slides the current card out and the card of newIndex in; `right` is
    // the direction of travel.
    void Slide(int32_t newIndex, bool right);
};
