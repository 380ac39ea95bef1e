#pragma once

#include <cstdint>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiEquipItem;

// One day of the sign-in week: its reward, and a mark once received. A
// press signs in for today while today is not signed, whichever day it is.
class OrviUiSignItem : public plat::Component {
public:
    plat::TexturePtr normalSprite, prizeSprite;
    plat::Ref<plat::Button> itemBtn;
    plat::Ref<plat::Image> itemImg;
    plat::Ref<plat::Image> prizeIcon;
    plat::Ref<OrviUiEquipItem> equipItem;
    plat::Ref<plat::Text> dayText;
    plat::Ref<plat::Text> nameText;
    // The day number from the first day (1); 0 when empty.
    int32_t day = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    // A missing row, or one whose item has no row, leaves the cell empty.
    void SetData(const ConfigDefOrvi::OrviSign* row);
    void UpdateUi() {}
    void ItemBtnClick();

    // Whether the day is received with d days signed.
    static bool IsReceived(int signedDays, int dayNumber) { return signedDays > 0 && signedDays >= dayNumber; }
};
