/*
 * Shows one value change and lifts it step by step until its stay is over. SetData stamps the
 * start time; Run measures against it and raises isDel, and the list that holds the item does the
 * destroying. Init must come before SetData, since it blanks the text and the stamp.
 */
#include "orvi/ui/OrviUiRoleInfoChangeTipItem.h"

#include <string>

#include "orvi/ui/OrviUiIcons.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"

void OrviUiRoleInfoChangeTipItem::Init() {
    if (icon) icon->SetSprite(nullptr);
    valueText->SetText("");
    startStayTime = 0;
    isDel = false;
}

void OrviUiRoleInfoChangeTipItem::SetData(OrviDataRoleDef::RoleType roleType, int value) {
    if (icon) {
        int type = static_cast<int>(roleType);
        // A type outside FAVOR..GHEART skips the icon lookup and shows the amount alone.
        bool known = type >= static_cast<int>(OrviDataRoleDef::RoleType::FAVOR) &&
                     type <= static_cast<int>(OrviDataRoleDef::RoleType::GHEART);
        icon->SetSprite(known ? OrviUiIcons::GetRoleIcon(type) : nullptr);
        if (icon->sprite()) icon->SetNativeSize();
        // A missing picture would draw as a white square.
        icon->object()->SetActive(icon->sprite() != nullptr);
    }
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    valueText->SetText(text);
    startStayTime = plat::FrameLoop::Current().Now();
}

void OrviUiRoleInfoChangeTipItem::Run(float time) {
    if (!isDel && time - startStayTime >= STAY_TIME) {
        isDel = true;
        return;
    }
    if (auto* rect = object()->GetComponent<plat::RectTransform>()) {
        plat::Vec3 p = rect->localPosition();
        // MOVE_SPEED is added per call, not per second: ten calls lift the item by 30.
        rect->SetLocalY(p.y + MOVE_SPEED);
    }
}
