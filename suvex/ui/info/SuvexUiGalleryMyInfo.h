#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "suvex/ui/info/SuvexUiMyInfo.h"

// The gallery's stat bar: the owned count of the item the gallery sells in
// place of stamina, then money and diamonds. Its item button (to the shop's
// item tab) is wired but hidden.
class SuvexUiGalleryMyInfo : public SuvexUiMyInfo {
public:
    static constexpr int BUY_EQUIP_ID = 603001;

    plat::Ref<plat::Text> equipText;
    plat::Ref<plat::Button> equipBtn;

    void Init() override;
    void UpdateUi() override;
    void EquipBtnClick();
};
