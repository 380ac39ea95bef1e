#pragma once

#include <cstdint>
#include <vector>

#include "orvi/ui/shop/OrviUiShopBtnBarBtn.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

class OrviUiShop;

// The shop's tab bar: the tabs take the kinds RMB, MONEY, EQUIP and
// CHARACTER_EQUIP in template order; the character tab is hidden while the
// Suvex story is selected.
class OrviUiShopBtnBar : public plat::Component {
public:
    enum class BtnType : int32_t { NULL_ = 0, RMB = 1, MONEY = 2, EQUIP = 3, CHARACTER_EQUIP = 4 };

    plat::Ref<plat::Image> bgImg;
    std::vector<plat::Ref<OrviUiShopBtnBarBtn>> btnList;
    // The shop that holds the bar (set by it).
    plat::Ref<OrviUiShop> shop;

    void Init();
    void Clear() {}
    void UpdateUi() {}
    void BtnSelect(BtnType type);
    float GetWidth() const;
};
