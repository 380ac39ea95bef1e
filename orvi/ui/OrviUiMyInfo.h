#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

class OrviUiMyInfoItem;

// The currency bar: three counters of the player's diamonds, gold, stamina,
// favour or items, each with a '+' that leads to where more is got.
class OrviUiMyInfo : public plat::Component {
public:
    enum class MyInfoItemType : int32_t {
        NULL_ = 0,
        DIAMOND = 1,
        MONEY = 2,
        POWER = 3,
        EQUIP = 4,
        PIECE = 5,
        FAVOR = 6
    };

    std::vector<plat::Ref<OrviUiMyInfoItem>> itemList;

    void Init();
    // Only a bar of exactly three counters takes the kinds.
    void SetData(MyInfoItemType kind1, MyInfoItemType kind2, MyInfoItemType kind3);
    void UpdateUi();
    void Show();
    void Hide();
    void Run(float time) { (void)time; }
    void Clear() {}
};
