/*
 * Turns clicks on the tab buttons into tab changes in the shop and marks the selected one. The
 * shop decides whether a click changes anything, so a click on the current tab plays the sound and
 * leaves the marks alone. Clear removes only the marks; the shop's own Clear also forgets the
 * selected tab.
 */
#include "suvex/ui/store/SuvexUiShopBtnBar.h"

#include "platform/ui/RectTransform.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiShop.h"

void SuvexUiShopBtnBar::Init() {
    rmbBtn->onClick.Set(SelfRef(), [this] { RmbBtnClick(); });
    diamondBtn->onClick.Set(SelfRef(), [this] { DiamondBtnClick(); });
    equipBtn->onClick.Set(SelfRef(), [this] { EquipBtnClick(); });
    Clear();
}

// The order of the tests settles several requests at once: diamond and equip together open the
// diamond tab. It goes through the click methods, so opening the shop plays the button sound too.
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
    rmbSelectImg->object()->SetActive(rmb);
    diamondSelectImg->object()->SetActive(diamond);
    equipSelectImg->object()->SetActive(equip);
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
