#pragma once

#include "orvi/data/OrviDataRoleDef.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One floating change: the attribute icon and the signed amount, rising for
// a second before it is done.
class OrviUiRoleInfoChangeTipItem : public plat::Component {
public:
    static constexpr float STAY_TIME = 1.0f;
    static constexpr float MOVE_SPEED = 3.0f;

    plat::Ref<plat::Image> icon;
    plat::Ref<plat::Text> valueText;
    float startStayTime = 0;
    bool isDel = false;

    void Init();
    // "+3" for a positive value, "0" and "-2" as they are; the stay starts now.
    void SetData(OrviDataRoleDef::RoleType roleType, int value);
    void Run(float time);
    bool IsDel() const { return isDel; }
};
