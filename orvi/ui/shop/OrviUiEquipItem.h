#pragma once

#include <cstdint>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/ui/RawImage.h"

// The item icon of every Orvi screen that shows an item.
class OrviUiEquipItem : public plat::Component {
public:
    plat::Ref<plat::RawImage> icon;
    int32_t equipID = 0;
    int32_t equipMode = 0;
    int32_t useType = 0;

    void Init() {}
    // A missing row is ignored; otherwise the row's ids and its icon picture.
    void SetData(const ConfigDefOrvi::OrviEquip* row);
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
};
