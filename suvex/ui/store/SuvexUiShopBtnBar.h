#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class SuvexUiShop;

// The shop's three tab buttons and the marks of the selected tab.
class SuvexUiShopBtnBar : public plat::Component {
public:
    // Its width is the bar's.
    plat::Ref<plat::Image> barImg;
    plat::Ref<plat::Button> rmbBtn;
    plat::Ref<plat::Button> diamondBtn;
    plat::Ref<plat::Button> equipBtn;
    plat::Ref<plat::Image> rmbSelectImg;
    plat::Ref<plat::Image> diamondSelectImg;
    plat::Ref<plat::Image> equipSelectImg;
    plat::Ref<SuvexUiShop> shop;

    void Init();
    // Opens the first tab asked for; none: the real-money tab.
    void Show(bool rmb, bool diamond, bool equip);
    void Clear();
    void RmbBtnClick();
    void DiamondBtnClick();
    void EquipBtnClick();
    void UpdateUi() {}
    float GetBarWidth() const;

private:
    void Mark(bool rmb, bool diamond, bool equip);
};
