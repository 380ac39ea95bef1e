/*
 * Drives one row of the item display: Init blanks it, SetData fills it and starts its clock, and
 * Run lifts it until its time is up. The row then only sets isDel; destroying the object is left
 * to its holder.
 */
#include "orvi/ui/shop/OrviUiEquipNumInfoItem.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"

void OrviUiEquipNumInfoItem::Init() {
    flagText->SetText("");
    numText->SetText("");
    icon->SetTexture(nullptr);
    startStayTime = 0;
    isDel = false;
}

void OrviUiEquipNumInfoItem::SetData(int32_t equipID, int32_t num) {
    flagText->SetText(num > 0 ? "+" : num < 0 ? "-" : "");
    std::string text = "x";
    text += std::to_string(num);
    numText->SetText(std::move(text));
    const ConfigOrvi* config = OrviUiLinks::Config();
    const ConfigOrvi::D::OrviEquip* row = config ? config->GetEquip(equipID) : nullptr;
    icon->SetTexture(row ? OrviUiShopPictures::GetBuiltIn(row->icon) : nullptr);
    // An item without a config row or picture shows its amount alone.
    icon->object()->SetActive(icon->texture() != nullptr);
    startStayTime = plat::FrameLoop::Current().Now();
}

void OrviUiEquipNumInfoItem::Run(float time) {
    if (isDel) return;
    if (time - startStayTime >= STAY_TIME) {
        isDel = true;
        return;
    }
    // The step is per call and not scaled by time, so 60 calls within the second lift the row by
    // about 180 units.
    if (auto* rect = plat::RectTransform::Of(object())) rect->SetLocalY(rect->localPosition().y + MOVE_SPEED);
}
