#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One rising row of the item-gain display: sign, "x" and amount, and the
// item's icon. It rises MOVE_SPEED units a frame for STAY_TIME seconds.
class OrviUiEquipNumInfoItem : public plat::Component {
public:
    static constexpr float STAY_TIME = 1.0f;
    static constexpr float MOVE_SPEED = 3.0f;

    plat::Ref<plat::Text> flagText;
    plat::Ref<plat::Text> numText;
    plat::Ref<plat::RawImage> icon;
    float startStayTime = 0;
    bool isDel = false;

    void Init();
    void SetData(int32_t equipID, int32_t num);
    void Run(float time);
    bool IsDel() const { return isDel; }
};
