#pragma once

#include <cstdint>
#include <optional>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class OrviUiGift;

// One pack of the gift shelf. A pack whose lifetime buy limit is reached is
// marked sold out and stays so for the rest of the game.
class OrviUiGiftItem : public plat::Component {
public:
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Image> overIcon;
    plat::Ref<plat::Text> nameText;
    // The entry's own copy: only shopid, icon and type are kept.
    std::optional<ConfigDefOrvi::OrviGift> data;
    int32_t allBuyCount = 0;
    bool isCanClick = true;
    // The shelf whose pages the entry opens.
    plat::Ref<OrviUiGift> gift;

    void Init();
    // A missing row is ignored.
    void SetData(const ConfigDefOrvi::OrviGift* row);
    void UpdateUi();
    void ItemBtnClick();
    // The width the shelf steps by: the picture's rectangle.
    float GetWidth() const;
};
