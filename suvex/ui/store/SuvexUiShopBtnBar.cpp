#include "suvex/ui/store/SuvexUiShopBtnBar.h"

#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiShop.h"

void SuvexUiShopBtnBar::Init() {
    if (rmbBtn) rmbBtn->onClick.Set(SelfRef(), [this] { RmbBtnClick(); });
    if (diamondBtn) diamondBtn->onClick.Set(SelfRef(), [this] { DiamondBtnClick(); });
    if (equipBtn) equipBtn->onClick.Set(SelfRef(), [this] { EquipBtnClick(); });
    Clear();
}

void SuvexUiShopBtnBar::Show(bool rmb, bool diamond, bool equip) {
    if (rmb)
        RmbBtnClick();
    else if (diamond)
        DiamondBtnClick();
    else if (equip)
        EquipBtnClick();
    else
        RmbBtnClick();
}

void SuvexUiShopBtnBar::Clear() { Mark(false, false, false); }

void SuvexUiShopBtnBar::Mark(bool rmb, bool diamond, bool equip) {
    if (rmbSelectImg) rmbSelectImg->object()->SetActive(rmb);
    if (diamondSelectImg) diamondSelectImg->object()->SetActive(diamond);
    if (equipSelectImg) equipSelectImg->object()->SetActive(equip);
}

void SuvexUiShopBtnBar::RmbBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (shop && shop->SelectRmb()) Mark(true, false, false);
}

void SuvexUiShopBtnBar::DiamondBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (shop && shop->SelectDiamond()) Mark(false, true, false);
}

void SuvexUiShopBtnBar::EquipBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (shop && shop->SelectEquip()) Mark(false, false, true);
}

float SuvexUiShopBtnBar::GetBarWidth() const { return barImg ? plat::RectTransform::Of(barImg->object())->width() : 0; }
